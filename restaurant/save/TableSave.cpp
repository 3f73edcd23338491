/*
 * Registers the scene's tables and turns each into a record through the shared furniture helpers,
 * with a status update when the scene half starts. Write decides what is kept of a table.
 */
#include "restaurant/save/TableSave.h"

#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

void TableSave::Start() {
    UpdateStatus();
}

void TableSave::AddInTableSave(const DataCollection::TablesSave& record) {
    AddRecord(record);
}

void TableSave::SaveData() {
    WriteRecords();
}

Table* TableSave::TableAt(int index) const {
    return At(index);
}

// Optional parts are checked before they are read: a missing arrow or counter collider is stored
// as false, a missing money pile as 0. chairsIsFull is not filled here.
DataCollection::TableDataDetails TableSave::Write(const Table& table) {
    DataCollection::TableDataDetails details;
    details.garbageCount = table.garbageCount;
    details.isNeedTip = table.isNeedTip;
    details.arrowIsActive = table.arrow && table.arrow->activeSelf();
    details.furnitureLevel = table.furnitureLevel;
    details.isMost = table.isMost;
    details.spriteIndex = table.spriteIndex;
    details.isOpenCounter = table.counterCollider && table.counterCollider->isOpenCounter;
    details.nowMoneyValue = table.moneyCollider ? table.moneyCollider->accumulatedMoney : 0;
    return details;
}

}  // namespace gg
