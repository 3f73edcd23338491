#include "restaurant/save/CashSave.h"

#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

void CashSave::AddInCashSave(const DataCollection::CashDeskSave& record) {
    cashDeskSaveList.push_back(record);
}

void CashSave::UpdateStatus() {
    ForEachRegistered(cashDeskSaveList, &DataCollection::CashDeskSave::cashDesk,
                      [](CashDesk& desk, const auto&) { desk.GetFurnitureStatusAndWaiter(); });
}

void CashSave::SaveData() {
    cashDeskDataDetails.clear();
    for (const auto& record : cashDeskSaveList) {
        const CashDesk* desk = record.cashDesk.Get();
        if (!desk) continue;
        DataCollection::NormalDataDetails details;
        details.hamburgerCount = desk->hamburgerCount;
        details.arrow1IsActive = desk->arrow1 && desk->arrow1->activeSelf();
        details.arrow2IsActive = desk->arrow2 && desk->arrow2->activeSelf();
        details.isFirstTip = desk->isFirstTip;
        details.isCreateCasher = desk->isCreateCasher;
        details.isOpenCounter = desk->counterCollider && desk->counterCollider->isOpenCounter;
        details.furnitureLevel = desk->furnitureLevel;
        details.isMost = desk->isMost;
        details.index = record.index;
        details.spriteIndex = desk->spriteIndex;
        details.allMoneyValue = desk->moneyCollider ? desk->moneyCollider->accumulatedMoney : 0;
        details.isNeedFirstCustomer = desk->isNeedFirstCustomer;
        cashDeskDataDetails.push_back(details);
    }
    UpdateStatus();
}

CashDesk* CashSave::DeskAt(int index) const {
    return RegisteredAt(cashDeskSaveList, index, &DataCollection::CashDeskSave::cashDesk);
}

}  // namespace gg
