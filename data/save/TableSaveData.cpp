/*
 * Connects TableSave to the scene's save slot: it has the tables' records collected under this
 * object's GUID, and on load hands each record to the tables registered with the same index.
 * GetSceneComponent has to run first, since without a TableSave both directions do nothing. Saving
 * and loading must arrive at the same GUID, or the stored list is not found.
 */
#include "data/save/TableSaveData.h"

#include <algorithm>

#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"

namespace gg {

namespace {

/// Levels run from 1 to 3; a stored level outside them is damaged.
constexpr int kTopLevel = 3;

// The order matters: level and isMost are set before speed and price are worked out from them, and
// the price before it is passed to the money pile. The rebuilds come after the fields they may
// show.
void Restore(Table& table, const DataCollection::TableDataDetails& stored) {
    // Every flag is applied to every chair in turn, so only the last one counts.
    if (!stored.chairsIsFull.empty())
        for (auto& chair : table.chairs)
            if (chair) chair->isFull = stored.chairsIsFull.back();
    table.index = stored.index;
    if (table.counterCollider) table.counterCollider->isOpenCounter = stored.isOpenCounter;
    table.garbageCount = std::clamp(stored.garbageCount, 0, Table::kMaxGarbage);
    table.isNeedTip = stored.isNeedTip;
    if (table.arrow) table.arrow->SetActive(stored.arrowIsActive);
    // A stored 0 becomes 1 and a stored 7 becomes 3, so the calculations below get a level within
    // range.
    table.furnitureLevel = std::clamp(stored.furnitureLevel, 1, kTopLevel);
    table.isMost = stored.isMost;
    table.spriteIndex = stored.spriteIndex;
    table.speed = table.GetSpeed(table.furnitureName, table.furnitureLevel, table.isMost);
    table.moneyValue = table.GetMoneyValue(table.furnitureName, table.furnitureLevel, table.isMost);
    table.RebuildTable();
    table.RebuildSprite();
    table.GetFurnitureStatusAndWaiter();
    if (MoneyCollider* pile = table.moneyCollider.Get()) {
        pile->furnitureMoneyValue = table.moneyValue;
        pile->RebuildMoney(std::max(0, stored.nowMoneyValue));
    }
}

}  // namespace

void TableSaveData::GetSceneComponent() {
    tableSave = engine::FindObjectOfType<TableSave>(true);
}

std::string TableSaveData::GUID() const {
    const DataGUID* id = GetComponent<DataGUID>();
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData TableSaveData::GenerateSaveData() {
    GameSaveData data;
    // In the scene with this build index no table data is produced; the dictionary stays unset,
    // which RestoreData takes as nothing to restore.
    if (engine::SceneManager::GetActiveScene().buildIndex() == 4) return data;
    TableSave* save = tableSave.Get();
    if (!save) return data;
    save->SaveData();
    // The dictionary is optional and has to be created before it can be indexed.
    data.tableDataDict.emplace();
    (*data.tableDataDict)[GUID()] = save->tableDataDetails;
    return data;
}

void TableSaveData::RestoreData(const GameSaveData& saveData) {
    TableSave* save = tableSave.Get();
    if (!save || !saveData.tableDataDict) return;
    const auto found = saveData.tableDataDict->find(GUID());
    if (found == saveData.tableDataDict->end()) return;
    // Records are matched by index, so their order does not matter unless two share an index; then
    // the later one wins.
    for (const DataCollection::TableDataDetails& stored : found->second) {
        // A copy: a rebuild may not change the registrations, but a destroyed table must not stop the others.
        const auto records = save->tableSaveList;
        for (const DataCollection::TablesSave& record : records)
            if (Table* table = record.table.Get(); table && record.index == stored.index) Restore(*table, stored);
        save->UpdateStatus();
    }
}

}  // namespace gg
