/*
 * Keeps the list of registered tables and turns their live state into save records. Registrations
 * hold references that may go dead, so each pass asks for the table again and skips it if it is
 * gone.
 */
#include "data/save/TableSave.h"

#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"

namespace gg {

// Duplicates are not filtered: a table registered twice is saved twice.
void TableSave::AddInTableSave(const DataCollection::TablesSave& record) {
    tableSaveList.push_back(record);
}

void TableSave::UpdateStatus() {
    // A copy: a table destroyed during the pass must not stop the others.
    const auto records = tableSaveList;
    for (const auto& record : records)
        if (Table* table = record.table.Get()) table->GetFurnitureStatusAndWaiter();
}

void TableSave::SaveData() {
    tableDataDetails.clear();
    for (const auto& record : tableSaveList) {
        const Table* table = record.table.Get();
        if (!table) continue;
        DataCollection::TableDataDetails details;
        // With the middle one of three tables gone, two records are written; the index still tells
        // which is which.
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

// Takes the position in the registration list, not the registered index. Returns null outside the
// list and for a table that is gone.
Table* TableSave::TableAt(int index) const {
    if (index < 0 || index >= static_cast<int>(tableSaveList.size())) return nullptr;
    return tableSaveList[static_cast<std::size_t>(index)].table.Get();
}

}  // namespace gg
