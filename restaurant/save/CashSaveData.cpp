#include "restaurant/save/CashSaveData.h"

#include <algorithm>

#include "engine/core/ObjectOps.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

namespace {

/// Levels run from 1 to 3; a stored level outside them is damaged.
constexpr int kTopLevel = 3;

void Restore(CashDesk& desk, const DataCollection::NormalDataDetails& stored) {
    desk.hamburgerCount = std::clamp(stored.hamburgerCount, 0, CashDesk::kMaxItems);
    desk.RebuildHamburger(desk.hamburgerCount);
    if (desk.arrow1) desk.arrow1->SetActive(stored.arrow1IsActive);
    if (desk.arrow2) desk.arrow2->SetActive(stored.arrow2IsActive);
    desk.isFirstTip = stored.isFirstTip;
    desk.isCreateCasher = stored.isCreateCasher;
    if (desk.counterCollider) desk.counterCollider->isOpenCounter = stored.isOpenCounter;
    desk.furnitureLevel = std::clamp(stored.furnitureLevel, 1, kTopLevel);
    desk.isMost = stored.isMost;
    desk.spriteIndex = stored.spriteIndex;
    desk.RebuildSprite();
    desk.speed = desk.GetSpeed(desk.furnitureName, desk.furnitureLevel, desk.isMost);
    desk.moneyValue = desk.GetMoneyValue(desk.furnitureName, desk.furnitureLevel, desk.isMost);
    desk.GetFurnitureStatusAndWaiter();
    if (MoneyCollider* pile = desk.moneyCollider.Get()) {
        pile->furnitureMoneyValue = desk.moneyValue;
        pile->RebuildMoney(std::max(0, stored.allMoneyValue));
    }
    desk.isNeedFirstCustomer = stored.isNeedFirstCustomer;
}

}  // namespace

void CashSaveData::GetSceneComponent() {
    cashSave = engine::FindObjectOfType<CashSave>(true);
}

std::string CashSaveData::GUID() const {
    return FurnitureGUID(*this);
}

GameSaveData CashSaveData::GenerateSaveData() {
    GameSaveData data;
    CashSave* save = cashSave.Get();
    if (!save || !WritesFurnitureRecords()) return data;
    save->SaveData();
    PutRecords(data.cashDeskDataDict, GUID(), save->cashDeskDataDetails);
    return data;
}

void CashSaveData::RestoreData(const GameSaveData& saveData) {
    if (const CashSave* save = cashSave.Get())
        RestoreByIndex(saveData.cashDeskDataDict, GUID(), save->cashDeskSaveList,
                       &DataCollection::CashDeskSave::cashDesk, Restore, [] {});
}

}  // namespace gg
