/*
 * Forwards the cash desks' registration, lookup and saving to the shared template and supplies the
 * copy of one desk into a record. The desk's money is read from its pile, not from the desk
 * itself.
 */
#include "restaurant/save/CashSave.h"

#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

void CashSave::Start() {
    UpdateStatus();
}

void CashSave::AddInCashSave(const DataCollection::CashDeskSave& record) {
    AddRecord(record);
}

CashDesk* CashSave::DeskAt(int index) const {
    return At(index);
}

// The records are taken before the status update, so they hold the desks as they were when the
// save began.
void CashSave::SaveData() {
    WriteRecords();
    UpdateStatus();
}

DataCollection::NormalDataDetails CashSave::Write(const CashDesk& desk) {
    DataCollection::NormalDataDetails details;
    details.hamburgerCount = desk.hamburgerCount;
    details.arrow1IsActive = desk.arrow1 && desk.arrow1->activeSelf();
    details.arrow2IsActive = desk.arrow2 && desk.arrow2->activeSelf();
    details.isFirstTip = desk.isFirstTip;
    details.isCreateCasher = desk.isCreateCasher;
    details.isOpenCounter = desk.counterCollider && desk.counterCollider->isOpenCounter;
    details.furnitureLevel = desk.furnitureLevel;
    details.isMost = desk.isMost;
    details.spriteIndex = desk.spriteIndex;
    // This is the pile's full value, not its number of notes, which stops at the pile's limit. A
    // desk without a pile stores 0.
    details.allMoneyValue = desk.moneyCollider ? desk.moneyCollider->accumulatedMoney : 0;
    details.isNeedFirstCustomer = desk.isNeedFirstCustomer;
    return details;
}

}  // namespace gg
