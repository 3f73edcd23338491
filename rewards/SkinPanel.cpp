#include "rewards/SkinPanel.h"

#include "data/MultilingualConfig.h"
#include "data/PlayerInfo.h"
#include "data/save/SkinSave.h"
#include "restaurant/DailyResourceManager.h"
#include "rewards/SkinsManager.h"

namespace gg {

void SkinPanel::OpenSkinPanel(int skinIndex) {
    ChangeSkinName(skinIndex);
    gameObject()->SetActive(true);
    const int worn = SkinSave::Instance() ? SkinSave::Instance()->skinSaveIndex : 0;
    SelectedSkin(worn);
    for (const auto& ref : skinItemList) {
        SkinItem* item = ref.Get();
        if (!item) continue;
        item->skinPanel = this;
        if (item->img_Selected) item->img_Selected->SetActive(false);
        item->Open();
    }
    for (const auto& ref : skinItemList) {
        SkinItem* item = ref.Get();
        if (!item || item->index != worn) continue;
        item->isSelect = true;
        if (item->img_Selected) item->img_Selected->SetActive(true);
        if (engine::Toggle* toggle = item->toggle_Buy.Get()) toggle->SetIsOnWithoutNotify(true);
    }
}

void SkinPanel::SelectedSkin(int index) {
    selectedSkin = index;
}

void SkinPanel::ChangeSkinName(int index) {
    skinNameKey = (index < 9 ? "100" : "10") + std::to_string(index + 1);
    if (MultilingualConfig* name = text_Name.Get()) name->ChangeKey(skinNameKey, name->languageTableName);
}

void SkinPanel::ChangedSkin(int index) {
    SelectedSkin(index);
    ChangeSkinName(index);
    PlayerInfo* info = PlayerInfo::Instance();
    if (SkinsManager* registry = SkinsManager::Instance())
        registry->ChangeSkinWithIndex(info ? info->playerSkeleton.Get() : nullptr, 0, index);
    if (DailyResourceManager* daily = DailyResourceManager::Instance())
        daily->AfterChangeSkinReSetBurgerPointPosition();
}

void SkinPanel::RefreshSkinPanel() {
    for (const auto& item : skinItemList)
        if (item) item->Refresh();
}

}  // namespace gg
