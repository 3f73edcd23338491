/*
 * Moves the counter upgrade panel's flags and chosen look into the save data and back. RestoreData
 * also settles a cashier that was still owed when the game was saved, using the cashier manager
 * found through AllObjectManager.
 */
#include "progression/save/UICounterUpgradeManagerSave.h"

#include "actors/CasherManager.h"
#include "actors/save/CasherSave.h"
#include "data/save/DataGUID.h"
#include "engine/platform/Log.h"
#include "progression/AllObjectManager.h"
#include "progression/CounterUpgradeManager.h"

namespace gg {

void UICounterUpgradeManagerSave::Start() {
    RegisterSaveable();
}

std::string UICounterUpgradeManagerSave::GUID() const {
    const DataGUID* guid = GetComponent<DataGUID>();
    return SceneGUID(guid ? guid->guid : std::string());
}

GameSaveData UICounterUpgradeManagerSave::GenerateSaveData() {
    GameSaveData data;
    DataCollection::CounterUpgradeManagerDataDetails record;
    // Without a panel the record keeps its default values and is still written under this object's
    // key.
    if (const CounterUpgradeManager* panel = counterUpgradeManager.Get()) {
        record.isFirst = panel->isFirst;
        record.counterUpgradeSelectImgIndex = panel->counterUpgradeSelectImgIndex;
        record.isAddStarCount = panel->isAddStarCount;
        record.isAddCasher = panel->isAddCasher;
    }
    data.CounterUpgradeManagerDataDict.emplace();
    data.CounterUpgradeManagerDataDict->emplace(GUID(), record);
    return data;
}

void UICounterUpgradeManagerSave::RestoreData(const GameSaveData& saveData) {
    CounterUpgradeManager* panel = counterUpgradeManager.Get();
    if (!panel || !saveData.CounterUpgradeManagerDataDict) return;
    auto it = saveData.CounterUpgradeManagerDataDict->find(GUID());
    if (it == saveData.CounterUpgradeManagerDataDict->end()) return;
    const DataCollection::CounterUpgradeManagerDataDetails& record = it->second;

    panel->isFirst = record.isFirst;
    // Only a look index, never used to index anything here; a stored value outside the looks is not trusted.
    const int index = record.counterUpgradeSelectImgIndex;
    // Looks run from 0 to 2, so a stored 2 is kept while 3 or -1 becomes 0 with a warning.
    if (index < 0 || index > 2) {
        engine::Log::Warn("UICounterUpgradeManagerSave: stored look {} is not a look; using 0", index);
        panel->counterUpgradeSelectImgIndex = 0;
    } else {
        panel->counterUpgradeSelectImgIndex = index;
    }
    panel->isAddStarCount = record.isAddStarCount;
    panel->isAddCasher = record.isAddCasher;
    if (engine::GameObject* layer = panel->tipPanel.Get()) layer->SetActive(panel->isFirst);

    engine::GameObject* open = panel->counterUpgradePanel.Get();
    // While the panel is open the flag is left set and no cashier is placed here. A missing panel
    // object counts as closed.
    if (!panel->isAddCasher || (open && open->activeSelf())) return;
    AllObjectManager* objects = AllObjectManager::Instance();
    CasherSave* save = objects ? objects->casherSave.Get() : nullptr;
    if (CasherManager* cashiers = save ? save->casherManager.Get() : nullptr) {
        cashiers->SetAllCasherCount();
        // Cleared only once the cashiers have been updated; without a manager it stays true, so
        // the next save still carries the debt.
        panel->isAddCasher = false;
    } else {
        engine::Log::Warn("UICounterUpgradeManagerSave: no cashier manager to put the owed cashier in place");
    }
}

}  // namespace gg
