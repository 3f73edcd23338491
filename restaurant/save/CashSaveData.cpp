/*
 * Brings cash desks back from stored records that the shared template has already clamped and
 * matched by index. Each desk takes its plain state first, then the values derived from its level,
 * and its money pile near the end.
 */
#include "restaurant/save/CashSaveData.h"

#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

// Naming the money member makes ClampedRecord raise a negative pile value to 0, so a stored -20
// restores an empty pile.
const StoredNumbers<DataCollection::NormalDataDetails> CashSaveData::kStored{
    .count = &DataCollection::NormalDataDetails::hamburgerCount,
    .maxCount = CashDesk::kMaxItems,
    .money = &DataCollection::NormalDataDetails::allMoneyValue};

GameSaveData CashSaveData::GenerateSaveData() {
    return GenerateRecords();
}

void CashSaveData::RestoreData(const GameSaveData& saveData) {
    RestoreRecords(saveData);
}

void CashSaveData::Restore(CashDesk& desk, const DataCollection::NormalDataDetails& stored) {
    desk.hamburgerCount = stored.hamburgerCount;
    desk.RebuildHamburger(desk.hamburgerCount);
    if (desk.arrow1) desk.arrow1->SetActive(stored.arrow1IsActive);
    if (desk.arrow2) desk.arrow2->SetActive(stored.arrow2IsActive);
    desk.isFirstTip = stored.isFirstTip;
    desk.isCreateCasher = stored.isCreateCasher;
    if (desk.counterCollider) desk.counterCollider->isOpenCounter = stored.isOpenCounter;
    desk.furnitureLevel = stored.furnitureLevel;
    desk.isMost = stored.isMost;
    desk.spriteIndex = stored.spriteIndex;
    desk.RebuildSprite();
    desk.speed = desk.GetSpeed(desk.furnitureName, desk.furnitureLevel, desk.isMost);
    // Derived from the level and isMost set above, and needed by the pile below, so it has to stay
    // between them.
    desk.moneyValue = desk.GetMoneyValue(desk.furnitureName, desk.furnitureLevel, desk.isMost);
    desk.GetFurnitureStatusAndWaiter();
    if (MoneyCollider* pile = desk.moneyCollider.Get()) {
        // Two different amounts: this one follows from the desk's level, while the stored value
        // passed next is the uncollected money on the pile.
        pile->furnitureMoneyValue = desk.moneyValue;
        pile->RebuildMoney(stored.allMoneyValue);
    }
    desk.isNeedFirstCustomer = stored.isNeedFirstCustomer;
}

}  // namespace gg
