/*
 * Saves two kinds of piece from one component: pack tables go through the shared template's
 * registration list, and pack cash desks through a second list handled here with the same rules.
 * Both kinds end up in the same record type, so a common helper copies the fields they share and
 * each overload of Write adds its own. A save refreshes both sets of records in one call.
 */
#include "restaurant/save/PackSave.h"

#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/money/MoneyCollider.h"

namespace gg {

namespace {

bool Shown(const engine::Ref<engine::GameObject>& obj) {
    return obj && obj->activeSelf();
}

// Works for tables and desks because both have members with these names; a field that just one of
// them has belongs in its Write overload.
template <class Piece>
void WriteShared(const Piece& piece, DataCollection::NormalDataDetails& details) {
    details.isFirstTip = piece.isFirstTip;
    details.isSecondTip = piece.isSecondTip;
    details.arrow1IsActive = Shown(piece.arrow1);
    details.arrow2IsActive = Shown(piece.arrow2);
    details.furnitureLevel = piece.furnitureLevel;
    details.isMost = piece.isMost;
    details.isOpenCounter = piece.counterCollider && piece.counterCollider->isOpenCounter;
    details.isCreateCasher = piece.isCreateCasher;
    details.spriteIndex = piece.spriteIndex;
}

}  // namespace

void PackSave::AddPackTableSave(const DataCollection::PackTableSave& record) {
    AddRecord(record);
}

void PackSave::AddPackCashDeskSave(const DataCollection::PackCashDeskSave& record) {
    // A record without a desk is dropped, so it takes up no position in the list.
    if (record.packCashDesk) packCashDeskSaveList.push_back(record);
}

void PackSave::Register(PackCashDesk* desk) {
    // The index is the list's size before the append: the first desk gets 0, the next 1.
    AddPackCashDeskSave({static_cast<int>(packCashDeskSaveList.size()), desk});
}

void PackSave::UpdatePackTableStatus() {
    UpdateStatus();
}

PackTable* PackSave::PackTableAt(int index) const {
    return At(index);
}

void PackSave::UpdatePackCashDeskStatus() {
    // The template's UpdateStatus covers the tables alone, so the desks need this walk of their
    // own; desks destroyed since they registered are skipped.
    ForEachRegistered(packCashDeskSaveList, &DataCollection::PackCashDeskSave::packCashDesk,
                      [](PackCashDesk& desk, const auto&) { desk.GetFurnitureStatusAndWaiter(); });
}

PackCashDesk* PackSave::PackCashDeskAt(int index) const {
    // Looks up by position in the list, not by the record's index field, and a position whose desk
    // is gone gives null.
    if (index < 0 || index >= static_cast<int>(packCashDeskSaveList.size())) return nullptr;
    return packCashDeskSaveList[static_cast<std::size_t>(index)].packCashDesk.Get();
}

void PackSave::SaveData() {
    // Writes the table records; the rest of the method does the same for the desks.
    WriteRecords();
    packCashDeskDataDetails.clear();
    ForEachRegistered(packCashDeskSaveList, &DataCollection::PackCashDeskSave::packCashDesk,
                      [this](const PackCashDesk& desk, const DataCollection::PackCashDeskSave& record) {
                          DataCollection::NormalDataDetails details = Write(desk);
                          // Write leaves the index unset, and a restore needs it to find the desk
                          // again.
                          details.index = record.index;
                          packCashDeskDataDetails.push_back(details);
                      });
}

DataCollection::NormalDataDetails PackSave::Write(const PackTable& table) {
    DataCollection::NormalDataDetails details;
    WriteShared(table, details);
    details.hamburgerCount = table.hamburgerCount;
    details.packBurgerCount = table.packBurgerCount;
    details.packBoxCount = table.packBoxCount;
    details.isThirdTip = table.isThirdTip;
    details.arrow3IsActive = Shown(table.arrow3);
    return details;
}

DataCollection::NormalDataDetails PackSave::Write(const PackCashDesk& desk) {
    DataCollection::NormalDataDetails details;
    WriteShared(desk, details);
    // The desk's boxes are stored in the burger count.
    details.hamburgerCount = desk.packBoxCount;
    details.allMoneyValue = desk.moneyCollider ? desk.moneyCollider->accumulatedMoney : 0;
    return details;
}

}  // namespace gg
