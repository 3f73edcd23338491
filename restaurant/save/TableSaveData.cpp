/*
 * Restores tables from their stored records and passes saving on to the shared helpers. Restore
 * works in a fixed order: plain fields first, then the speed and money value derived from them,
 * then the rebuilding of garbage, sprite, status and money pile.
 */
#include "restaurant/save/TableSaveData.h"

#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

// Names the two numbers to clamp before Restore uses them, which is why Restore itself applies no
// limits to garbageCount or nowMoneyValue.
const StoredNumbers<DataCollection::TableDataDetails> TableSaveData::kStored{
    .count = &DataCollection::TableDataDetails::garbageCount,
    .maxCount = Table::kMaxGarbage,
    .money = &DataCollection::TableDataDetails::nowMoneyValue};

GameSaveData TableSaveData::GenerateSaveData() {
    return GenerateRecords();
}

void TableSaveData::RestoreData(const GameSaveData& saveData) {
    RestoreRecords(saveData);
}

void TableSaveData::AfterEachRecord(TableSave& tables) {
    tables.UpdateStatus();
}

// An empty chairsIsFull leaves the chairs as they are.
void TableSaveData::Restore(Table& table, const DataCollection::TableDataDetails& stored) {
    // Every flag is applied to every chair in turn, so only the last one counts.
    if (!stored.chairsIsFull.empty())
        for (auto& chair : table.chairs)
            if (chair) chair->isFull = stored.chairsIsFull.back();
    table.index = stored.index;
    if (table.counterCollider) table.counterCollider->isOpenCounter = stored.isOpenCounter;
    table.garbageCount = stored.garbageCount;
    table.isNeedTip = stored.isNeedTip;
    if (table.arrow) table.arrow->SetActive(stored.arrowIsActive);
    table.furnitureLevel = stored.furnitureLevel;
    table.isMost = stored.isMost;
    table.spriteIndex = stored.spriteIndex;
    // Speed and money value are computed from the level and isMost assigned above, not read from
    // the record, so these calls must stay below those assignments.
    table.speed = table.GetSpeed(table.furnitureName, table.furnitureLevel, table.isMost);
    table.moneyValue = table.GetMoneyValue(table.furnitureName, table.furnitureLevel, table.isMost);
    // RebuildTable takes no arguments and so has to come after garbageCount is set on the table.
    table.RebuildTable();
    table.RebuildSprite();
    table.GetFurnitureStatusAndWaiter();
    if (MoneyCollider* pile = table.moneyCollider.Get()) {
        // The pile gets the table's recomputed money value first, then its stored amount.
        pile->furnitureMoneyValue = table.moneyValue;
        pile->RebuildMoney(stored.nowMoneyValue);
    }
}

}  // namespace gg
