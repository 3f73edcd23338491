#include "restaurant/save/TableSave.h"

#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

void TableSave::AddInTableSave(const DataCollection::TablesSave& record) {
    tableSaveList.push_back(record);
}

void TableSave::UpdateStatus() {
    ForEachRegistered(tableSaveList, &DataCollection::TablesSave::table,
                      [](Table& table, const auto&) { table.GetFurnitureStatusAndWaiter(); });
}

void TableSave::SaveData() {
    tableDataDetails.clear();
    for (const auto& record : tableSaveList) {
        const Table* table = record.table.Get();
        if (!table) continue;
        DataCollection::TableDataDetails details;
        details.index = record.index;
        details.garbageCount = table->garbageCount;
        details.isNeedTip = table->isNeedTip;
        details.arrowIsActive = table->arrow && table->arrow->activeSelf();
        details.furnitureLevel = table->furnitureLevel;
        details.isMost = table->isMost;
        details.spriteIndex = table->spriteIndex;
        details.isOpenCounter = table->counterCollider && table->counterCollider->isOpenCounter;
        details.nowMoneyValue = table->moneyCollider ? table->moneyCollider->accumulatedMoney : 0;
        tableDataDetails.push_back(details);
    }
}

Table* TableSave::TableAt(int index) const {
    return RegisteredAt(tableSaveList, index, &DataCollection::TablesSave::table);
}

}  // namespace gg
