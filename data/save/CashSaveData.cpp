/*
 * Saves and restores the cash desks of a scene as one list of rows under this component's GUID.
 * GenerateSaveData has the linked CashSave update its rows and copies them out; RestoreData finds
 * the list again and passes each row to Restore for the registered desk with the same index.
 * GetSceneComponent has to set the link first, because without it saving gives an empty container
 * and restoring changes nothing.
 */
#include "data/save/CashSaveData.h"

#include <algorithm>

#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/scene/SceneManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/money/MoneyCollider.h"

namespace gg {

namespace {

/// Levels run from 1 to 3; a stored level outside them is damaged.
constexpr int kTopLevel = 3;

// Puts one stored row onto a live desk. The order matters: raw fields are set before the values
// and visuals derived from them, and the money pile comes after moneyValue is known.
void Restore(CashDesk& desk, const DataCollection::NormalDataDetails& stored) {
    desk.hamburgerCount = std::clamp(stored.hamburgerCount, 0, CashDesk::kMaxItems);
    desk.RebuildHamburger(desk.hamburgerCount);
    if (desk.arrow1) desk.arrow1->SetActive(stored.arrow1IsActive);
    if (desk.arrow2) desk.arrow2->SetActive(stored.arrow2IsActive);
    desk.isFirstTip = stored.isFirstTip;
    desk.isCreateCasher = stored.isCreateCasher;
    if (desk.counterCollider) desk.counterCollider->isOpenCounter = stored.isOpenCounter;
    // A stored 0 becomes 1 and a stored 7 becomes 3, so the speed and money lookups below get a
    // level within range.
    desk.furnitureLevel = std::clamp(stored.furnitureLevel, 1, kTopLevel);
    desk.isMost = stored.isMost;
    desk.spriteIndex = stored.spriteIndex;
    desk.RebuildSprite();
    desk.speed = desk.GetSpeed(desk.furnitureName, desk.furnitureLevel, desk.isMost);
    desk.moneyValue = desk.GetMoneyValue(desk.furnitureName, desk.furnitureLevel, desk.isMost);
    desk.GetFurnitureStatusAndWaiter();
    // The pile takes the newly derived moneyValue before it is rebuilt. A negative stored total
    // counts as 0, and a desk without a pile skips both steps.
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
    const DataGUID* id = GetComponent<DataGUID>();
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData CashSaveData::GenerateSaveData() {
    GameSaveData data;
    // No desk records are kept for the battle scene; the null dictionary makes a later restore
    // return early.
    if (engine::SceneManager::GetActiveScene().buildIndex() == 4) return data;
    CashSave* save = cashSave.Get();
    if (!save) return data;
    save->SaveData();
    data.cashDeskDataDict.emplace();
    (*data.cashDeskDataDict)[GUID()] = save->cashDeskDataDetails;
    return data;
}

void CashSaveData::RestoreData(const GameSaveData& saveData) {
    CashSave* save = cashSave.Get();
    if (!save || !saveData.cashDeskDataDict) return;
    const auto found = saveData.cashDeskDataDict->find(GUID());
    if (found == saveData.cashDeskDataDict->end()) return;
    for (const DataCollection::NormalDataDetails& stored : found->second) {
        // A copy: a rebuild may not change the registrations, but a destroyed desk must not stop the others.
        const auto records = save->cashDeskSaveList;
        // The reference is resolved for each record, so a desk destroyed meanwhile reads null and
        // is skipped.
        for (const DataCollection::CashDeskSave& record : records)
            if (CashDesk* desk = record.cashDesk.Get(); desk && record.index == stored.index) Restore(*desk, stored);
    }
}

}  // namespace gg
