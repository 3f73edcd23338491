/*
 * Fills one cost line in one of five ways: a plain price, a blueprint, its fragments, or the money
 * or material of an enhancement. Each setter shows the line, works out the held and needed
 * amounts, records whether they are covered and then writes text and icons. Comparisons are made
 * on the numbers, never on the formatted texts. Setters raise their own kind flag but clear no
 * other, so a line used for a second kind keeps the flag of the first.
 */
#include "equipment/Consume.h"

#include "data/StringUtils.h"
#include "data/config/ConfigText.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/EquipmentPurse.h"
#include "equipment/PanelImages.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/ResourceData.h"
#include "equipment/TableRows.h"

namespace gg {
namespace {

using DataCollection::StringUtils;

std::string Sprite(int id) {
    const ProductionPlatformManager* platform = ProductionPlatformManager::Instance();
    return platform ? platform->GetSprite(id) : std::string();
}

std::string EquipmentSprite(const Equipment& equipment) {
    const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance();
    return sprites ? sprites->GetEquipmentSprite(equipment) : std::string();
}

// A hidden image keeps its old sprite. For a shown one the sprite is assigned before the resize,
// since the native size is that of the sprite just set.
void Show(const engine::Ref<engine::Image>& image, bool shown, const std::string& sprite = {}) {
    engine::Image* target = image.Get();
    if (!target) return;
    target->gameObject()->SetActive(shown);
    if (!shown) return;
    target->sprite = sprite;
    SetPanelImageNativeSize(*target);
}

// Levels past the end of the table share its top row, because the id is capped: level 4 reads row
// 2305, while a level whose id exceeds kTopStrengthenId reads that last row. The result may be
// null, and callers then count the cost as 0.
std::shared_ptr<EquipmentStrengthen> StrengthenRow(int enhancementLevel) {
    const int id = Consume::kFirstStrengthenRow + enhancementLevel;
    auto row = RowOf<EquipmentStrengthenConfig, &EquipmentStrengthen::ID>(
        id < EquipmentStrengthenConfig::kTopStrengthenId ? id : EquipmentStrengthenConfig::kTopStrengthenId);
    if (!row) engine::Log::Error("Consume: no enhancement row {}", id);
    return row;
}

std::string Plain(int amount) {
    return std::to_string(amount);
}
std::string Currency(int amount) {
    return StringUtils::FormatCurrency(amount, 1);
}

}  // namespace

void Consume::ShowLine() {
    gameObject()->SetActive(true);
}

// Switches the other three images off, since the same line may have shown a blueprint or fragments
// before.
void Consume::ShowGoodsIcon(const std::string& sprite) {
    Show(iconGoods, true, sprite);
    Show(icon, false);
    Show(iconEquipment, false);
    Show(iconEquipmentFragment, false);
}

// Takes `covered` from the caller because both amounts arrive as finished text and can no longer
// be compared reliably.
void Consume::WriteAmount(const std::string& held, const std::string& needed, bool covered) {
    if (engine::Text* text = text_Amount.Get()) text->text = EquipmentPurse::CostText(held, needed, covered);
}

void Consume::SetConsume(int id, const std::string& iconSprite, int amount) {
    ShowLine();
    typeId = id;
    ShowGoodsIcon(iconSprite);
    count = amount;
    const int held = EquipmentPurse::Held(id);
    const bool covered = held >= amount;
    const bool plain = id >= EquipmentPurse::kFirstBlueprint;  // blueprints and fragments count in plain digits
    WriteAmount(plain ? Plain(held) : Currency(held), plain ? Plain(amount) : Currency(amount), covered);
    // Only ever raises the flag. With 30 held and 50 needed isCanMake keeps the value it had, so
    // an earlier true survives.
    if (covered) isCanMake = true;
}

void Consume::SetBluePrintConsume(const EquipmentBlueprint& blueprint, const Equipment& equipment) {
    ShowLine();
    isBluePrint = true;
    typeId = blueprint.ID;
    const ResourceData* store = ResourceData::Instance();
    const int held = store && store->CheckBluePrintData(blueprint.ID) ? 1 : 0;
    // Unlike SetConsume, this assigns the flag both ways, so a missing blueprint clears an earlier
    // true.
    isCanMake = held == 1;
    WriteAmount(Plain(held), Plain(1), isCanMake);
    Show(icon, true, Sprite(1));
    Show(iconGoods, false);
    Show(iconEquipmentFragment, false);
    Show(iconEquipment, true, EquipmentSprite(equipment));
    const auto ids = config_text::Split(blueprint.Prize, '|');
    const auto amounts = config_text::Split(blueprint.Amount, '|');
    // Prize and Amount are parallel lists, walked to the end of the shorter one. If money is the
    // second prize and Amount is "5|300", count becomes 300. Without a money entry, or with an
    // unreadable amount, count keeps its previous value.
    for (std::size_t i = 0; i < ids.size() && i < amounts.size(); ++i)
        if (config_text::ParseInt(ids[i]) == EquipmentPurse::kMoney)
            if (const auto amount = config_text::ParseInt(amounts[i])) count = *amount;
}

void Consume::SetBluePrintFragmentConsume(const EquipmentBlueprint& blueprint, const Equipment& equipment,
                                          int enhancementLevel) {
    ShowLine();
    isBluePrintFragment = true;
    typeId = blueprint.ID;
    const auto row = StrengthenRow(enhancementLevel);
    const int needed = row ? row->FragmentConsumption : 0;
    const ResourceData* store = ResourceData::Instance();
    // The stock is looked up by blueprint.Fragment, although typeId holds the blueprint's own ID.
    // The count is requested only once the entry is known to exist.
    const int held = store && store->CheckBluePrintFragmentData(blueprint.Fragment)
                         ? store->GetBluePrintFragmentDataCount(blueprint.Fragment)
                         : 0;
    isCanEnhancement = held >= needed;
    WriteAmount(Plain(held), Plain(needed), isCanEnhancement);
    Show(icon, true, Sprite(0));
    Show(iconGoods, false);
    Show(iconEquipment, false);
    Show(iconEquipmentFragment, true, EquipmentSprite(equipment));
}

void Consume::SetMoneyConsume(int enhancementLevel, int qualityID) {
    ShowLine();
    typeId = EquipmentPurse::kMoney;
    isMoney = true;
    ShowGoodsIcon(Sprite(EquipmentPurse::kMoney));
    const auto row = StrengthenRow(enhancementLevel);
    const auto quality = RowOf<EquipmentQualityConfig, &EquipmentQuality::ID>(qualityID);
    // A missing quality or row makes the product 0. Otherwise a coefficient of 1.5 and 125 coins
    // give 187.5, which is cut to 187; that same whole number is then shown and compared with the
    // holding.
    const float coins = (quality ? quality->EnhancementCoefficient : 0.0f) * (row ? row->CoinConsumption : 0);
    count = static_cast<int>(coins);  // toward zero
    const int held = EquipmentPurse::Held(EquipmentPurse::kMoney);
    isCanEnhancement = held >= count;
    WriteAmount(Currency(held), Currency(count), isCanEnhancement);
}

void Consume::SetMaterialConsume(int enhancementLevel) {
    ShowLine();
    isMaterial = true;
    const auto row = StrengthenRow(enhancementLevel);
    const std::string material = row ? row->MaterialConsumption : std::string();
    // "7|20" gives goods 7 and count 20; a part that is missing or unreadable becomes 0. typeId
    // must be set before the icon and the holding below, as both are looked up by it.
    typeId = config_text::IntPart(material, 0).value_or(0);
    count = config_text::IntPart(material, 1).value_or(0);
    ShowGoodsIcon(Sprite(typeId));
    const ResourceData* store = ResourceData::Instance();
    const int held = store ? store->GetRewardDataCount(typeId) : 0;
    isCanEnhancement = held >= count;
    WriteAmount(Currency(held), Currency(count), isCanEnhancement);
}

}  // namespace gg
