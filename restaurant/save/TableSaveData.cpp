#include "restaurant/save/TableSaveData.h"

#include <algorithm>

#include "engine/core/ObjectOps.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

namespace {

/// Levels run from 1 to 3; a stored level outside them is damaged.
constexpr int kTopLevel = 3;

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
    return FurnitureGUID(*this);
}

GameSaveData TableSaveData::GenerateSaveData() {
    GameSaveData data;
    TableSave* save = tableSave.Get();
    if (!save || !WritesFurnitureRecords()) return data;
    save->SaveData();
    PutRecords(data.tableDataDict, GUID(), save->tableDataDetails);
    return data;
}

void TableSaveData::RestoreData(const GameSaveData& saveData) {
    TableSave* save = tableSave.Get();
    if (!save) return;
    engine::Ref<TableSave> scene(save);
    RestoreByIndex(saveData.tableDataDict, GUID(), save->tableSaveList, &DataCollection::TablesSave::table, Restore,
                   [scene] {
                       if (TableSave* tables = scene.Get()) tables->UpdateStatus();
                   });
}

}  // namespace gg
