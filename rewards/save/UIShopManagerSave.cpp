/*
 * Passes the shop panel's record to and from a save-slot dictionary under the id from GUID(),
 * which must therefore be the same when saving and restoring.
 */
#include "rewards/save/UIShopManagerSave.h"

#include "data/save/DataGUID.h"

namespace gg {

void UIShopManagerSave::Start() {
    RegisterSaveable();
}

std::string UIShopManagerSave::GUID() const {
    const DataGUID* guid = GetComponent<DataGUID>();
    return guid ? guid->guid : std::string();
}

GameSaveData UIShopManagerSave::GenerateSaveData() {
    GameSaveData data;
    const ShopManager* shop = shopManager.Get();
    const ShopPanel* panel = shop ? shop->shopPanel.Get() : nullptr;
    // Without a panel the dictionary stays unset, and RestoreData takes an unset dictionary as
    // nothing to apply.
    if (!panel) return data;
    data.ShopManagerDataDict.emplace();
    data.ShopManagerDataDict->emplace(GUID(), panel->Record());
    return data;
}

void UIShopManagerSave::RestoreData(const GameSaveData& saveData) {
    ShopManager* shop = shopManager.Get();
    ShopPanel* panel = shop ? shop->shopPanel.Get() : nullptr;
    if (!panel || !saveData.ShopManagerDataDict) return;
    auto it = saveData.ShopManagerDataDict->find(GUID());
    if (it != saveData.ShopManagerDataDict->end()) panel->Apply(it->second);
}

}  // namespace gg
