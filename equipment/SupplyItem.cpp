/*
 * Draws one granted result into a cell: name, type mark, quality frame, picture, amount and a
 * short effect. SetSupply serves the normal cells and SetSpecialShow the full-screen one, and both
 * rely on ShowMarks for the images and Flash for the effects. The cell only reads the result, so
 * filling it again changes no owned goods.
 */
#include "equipment/SupplyItem.h"

#include <string>

#include "data/MultilingualConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/PanelImages.h"

namespace gg {
namespace {

constexpr int kHighQuality = 2104;

// The native size is applied after the sprite is set, because it depends on the new picture;
// ShowMarks then scales on top of it.
void SetImage(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* target = image.Get()) {
        target->sprite = sprite;
        SetPanelImageNativeSize(*target);
    }
}

int BlueprintOf(const SupplyResult& result) {
    return result.isFragment ? result.goodsId - 1000 : result.goodsId;
}

}  // namespace

// The effect is held through a Ref and looked up again after the second has passed, so an object
// destroyed in the meantime is skipped.
void SupplyItem::Flash(const engine::Ref<engine::GameObject>& effect) {
    engine::GameObject* shown = effect.Get();
    if (!shown) return;
    shown->SetActive(true);
    engine::Ref<engine::GameObject> target(shown);
    engine::ActionKit::Delay(1.0f, [target] {
        if (engine::GameObject* object = target.Get()) object->SetActive(false);
    }).Start(this);
}

// `fragmentMark` is separate from `result.isFragment` because a blueprint turned into fragments is
// drawn with the fragment mark although its goods id is still the blueprint's.
void SupplyItem::ShowMarks(const SupplyResult& result, bool fragmentMark, engine::Vector3 scale, float angle) {
    const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance();
    if (!sprites) return;
    SetImage(iconDraw, sprites->GetBluePrintTypeSprite(fragmentMark ? 0 : 1));
    if (!result.equipment) return;
    // Qualities start at 2101 for sprite index 0, so 2104 gives 4 - 1 = 3 and 2106 gives 5.
    SetImage(cellGrade, sprites->GetBluePrintQualitySprite(result.equipment->Quality % 2100 - 1));
    SetImage(iconEquipment, sprites->GetEquipmentSprite(*result.equipment));
    if (engine::Image* picture = iconEquipment.Get()) {
        picture->transform()->SetLocalScale(scale);
        picture->transform()->SetLocalEulerAngles({0, 0, angle});
    }
}

// A fragment shows its amount even when it is 1, tilts the picture by 10 degrees and flashes
// nothing. A blueprint hides an amount of 1 and flashes by quality.
void SupplyItem::SetSupply(const SupplyResult& result, engine::Vector3 iconEquipmentScale,
                           engine::Vector3 iconEquipmentFragmentScale) {
    gameObject()->SetActive(true);
    gameObject()->SetName(std::to_string(result.goodsId));
    if (MultilingualConfig* name = multilingualConfig.Get())
        name->ChangeKey(std::to_string(BlueprintOf(result)), "GoodsTable");
    engine::Text* amount = amountText.Get();
    const auto showAmount = [amount](int value, bool shown) {
        if (!amount) return;
        amount->text = "X" + std::to_string(value);
        amount->gameObject()->SetActive(shown);
    };
    if (result.isFragment) {
        ShowMarks(result, true, iconEquipmentFragmentScale, 10);
        showAmount(result.amount, true);
        return;
    }
    showAmount(result.amount, result.amount != 1);
    ShowMarks(result, false, iconEquipmentScale, 0);
    const bool high = result.equipment && result.equipment->Quality >= kHighQuality;
    Flash(high ? effect_Senior : effect_Normal);
    // The blueprint look set above is replaced within the same call, so a blueprint turned into 5
    // fragments ends up tilted, with the fragment mark and "X5", while both effects play together.
    if (!result.turnedIntoFragments) return;
    if (engine::GameObject* notice = tip.Get()) notice->SetActive(true);
    Flash(high ? effect_SeniorChange : effect_NormalChange);
    ShowMarks(result, true, iconEquipmentFragmentScale, 10);
    showAmount(result.fragments, result.fragments != 1);
}

// The goods id is used directly as the name key, which fits because a special result is never a
// fragment.
void SupplyItem::SetSpecialShow(const SupplyResult& result) {
    if (MultilingualConfig* name = multilingualConfig.Get())
        name->ChangeKey(std::to_string(result.goodsId), "GoodsTable");
    if (engine::Text* amount = amountText.Get()) amount->gameObject()->SetActive(false);
    ShowMarks(result, false, {1, 1, 1}, 0);
    Flash(effect_Senior);
}

}  // namespace gg
