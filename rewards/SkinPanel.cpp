/*
 * Fills the skin window and moves its selection. Opening starts from the worn skin in SkinSave,
 * and ChangedSkin moves the selection to another one; both go through SelectedSkin, which redraws
 * scales, preview and bonus lines. The selection lives in two places that have to agree: the
 * panel's selectedSkin, and each item's isSelect flag, marker image and toggle. Toggles are set
 * without notification, so updating them here does not set off their change handlers.
 */
#include "rewards/SkinPanel.h"

#include "data/MultilingualConfig.h"
#include "data/PlayerInfo.h"
#include "data/save/SkinSave.h"
#include "engine/tween/DOTween.h"
#include "rewards/SkinManager.h"
#include "rewards/SkinsManager.h"

namespace gg {
namespace {

// A zero bonus hides the line and leaves its old text. std::to_string writes only the minus sign,
// so the plus is added here: 5 gives "+5", -3 gives "-3".
void Line(const engine::Ref<engine::GameObject>& line, const engine::Ref<engine::Text>& text, int value) {
    if (engine::GameObject* go = line.Get()) go->SetActive(value != 0);
    if (engine::Text* t = text.Get(); t && value != 0) t->text = (value > 0 ? "+" : "") + std::to_string(value);
}

}  // namespace

// The argument picks only the name; scales, preview, bonuses and the selected item follow the
// saved skin, or skin 0 when there is no save.
void SkinPanel::OpenSkinPanel(int skinIndex) {
    ChangeSkinName(skinIndex);
    gameObject()->SetActive(true);
    const int worn = SkinSave::Instance() ? SkinSave::Instance()->skinSaveIndex : 0;
    SelectedSkin(worn);
    // Two passes: the first clears the marks and opens each item with its panel pointer already
    // set. The second runs after all Open calls, so the marks it sets are the final ones.
    for (const auto& ref : skinItemList) {
        SkinItem* item = ref.Get();
        if (!item) continue;
        item->skinPanel = this;
        item->isSelect = false;
        if (item->img_Selected) item->img_Selected->SetActive(false);
        item->Open();
    }
    for (const auto& ref : skinItemList) {
        SkinItem* item = ref.Get();
        if (!item) continue;
        const bool wornOne = item->index == worn;
        item->isSelect = wornOne;
        if (item->img_Selected) item->img_Selected->SetActive(wornOne);
        if (engine::Toggle* toggle = item->toggle_Buy.Get()) toggle->SetIsOnWithoutNotify(wornOne);
    }
}

void SkinPanel::SelectedSkin(int index) {
    selectedSkin = index;
    const SkinItem* front = nullptr;
    for (const auto& ref : skinItemList) {
        SkinItem* item = ref.Get();
        if (!item) continue;
        engine::Transform* t = item->transform();
        // Items are matched by their own index, so their order in the list does not matter. The
        // others jump to normalScale at once; only the match is tweened, and the link ends its
        // tween with the object.
        if (item->index != index) {
            t->SetLocalScale(normalScale);
            continue;
        }
        front = item;
        engine::DOScale(t, selectedScale, kSelectSeconds).SetLink(item->gameObject());
    }
    for (std::size_t i = 0; i < skinList.size(); ++i)
        if (engine::GameObject* preview = skinList[i].Get()) preview->SetActive(static_cast<int>(i) == index);
    // With no matching item, a default record stands in, so the lines below need no null check.
    const SkinItemDetails none;
    const SkinItemDetails& d = front ? front->skinItemDetails : none;
    Line(obj_Speed_Player, text_Speed_Player, d.playerSpeed);
    // The record's customer fields feed the staff lines.
    Line(obj_Speed_Staff, text_Speed_Staff, d.customerSpeed);
    Line(obj_Capacity_Staff, text_Capacity_Staff, d.customerCapacity);
    Line(obj_Count_Staff, text_Count, d.customerCount);
    Line(obj_Capacity_Player, text_Capacity_Player, d.playerCapacity);
    Line(obj_Price, text_Price, d.burgerPrice);
    Line(obj_PackagePrice, text_PackagePrice, d.packagePrice);
}

void SkinPanel::ChangeSkinName(int index) {
    // Keys are 1001 plus the index, and the prefix keeps them four digits long: index 8 gives
    // "100" + "9", index 9 gives "10" + "10".
    skinNameKey = (index < 9 ? "100" : "10") + std::to_string(index + 1);
    if (MultilingualConfig* name = text_Name.Get()) name->ChangeKey(skinNameKey, name->languageTableName);
}

// The item with this index is skipped when the marks are cleared, so its own flag, image and
// toggle stay as they were before the call.
void SkinPanel::ChangedSkin(int index) {
    // The others let go of the selection, hidden toggles too (a hidden toggle is outside its group).
    for (const auto& ref : skinItemList) {
        SkinItem* item = ref.Get();
        if (!item || item->index == index) continue;
        item->isSelect = false;
        if (item->img_Selected) item->img_Selected->SetActive(false);
        if (engine::Toggle* toggle = item->toggle_Buy.Get()) toggle->SetIsOnWithoutNotify(false);
    }
    SelectedSkin(index);
    if (engine::ScrollRect* view = scrollRect.Get()) view->SetNormalizedPosition(SkinManager::GetPosition(index));
    ChangeSkinName(index);
    PlayerInfo* info = PlayerInfo::Instance();
    // Without player info the skeleton is null, which ChangeSkinWithIndex accepts; the window
    // still shows the new selection.
    if (SkinsManager* registry = SkinsManager::Instance())
        registry->ChangeSkinWithIndex(info ? info->playerSkeleton.Get() : nullptr, SkinsManager::kPlayerList, index);
}

void SkinPanel::RefreshSkinPanel() {
    for (const auto& item : skinItemList)
        if (item) item->Refresh();
}

void SkinPanel::ShowFire() {
    engine::GameObject* fire = particle_Fire.Get();
    if (!fire) return;
    fire->SetActive(true);
    engine::Ref<engine::GameObject> ref = fire;
    // The timer keeps the Ref, not the raw pointer, and looks the effect up again when it fires.
    engine::DOVirtual::DelayedCall(kFireSeconds, [ref] {
        if (engine::GameObject* go = ref.Get()) go->SetActive(false);
    }).SetLink(gameObject());
}

}  // namespace gg
