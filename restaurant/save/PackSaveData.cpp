/*
 * Carries pack tables and pack cash desks between the scene's PackSave and the saved game data.
 * The shared record helpers handle the tables, and this code adds a second dictionary entry for
 * the desks under the same GUID. On restore, stored numbers are clamped first, then a Restore
 * overload copies flags and level, derives speed and prices from them, and rebuilds items, sprite
 * and money. That order matters because the derived values read the fields set just before them.
 * The status updates come last, once the pieces hold their restored contents.
 */
#include "restaurant/save/PackSaveData.h"

#include <algorithm>

#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/save/BurgerMachineSave.h"

namespace gg {

// The clamp described here covers the burger count. The table's packBoxCount is not named, so
// Restore limits it separately.
const StoredNumbers<DataCollection::NormalDataDetails> PackSaveData::kStored{
    .count = &DataCollection::NormalDataDetails::hamburgerCount, .maxCount = PackTable::kMaxItems};
const StoredNumbers<DataCollection::NormalDataDetails> PackSaveData::kStoredDesk{
    .count = &DataCollection::NormalDataDetails::hamburgerCount,
    .maxCount = PackCashDesk::kMaxItems,
    .money = &DataCollection::NormalDataDetails::allMoneyValue};

namespace {

// Copies the fields that tables and desks have in common, so both Restore overloads call it before
// their own steps. Arrows and the counter collider are optional, and a piece without one skips
// that flag.
template <class Piece>
void RestoreShared(Piece& piece, const DataCollection::NormalDataDetails& stored) {
    piece.isFirstTip = stored.isFirstTip;
    piece.isSecondTip = stored.isSecondTip;
    if (piece.arrow1) piece.arrow1->SetActive(stored.arrow1IsActive);
    if (piece.arrow2) piece.arrow2->SetActive(stored.arrow2IsActive);
    piece.furnitureLevel = stored.furnitureLevel;
    piece.isMost = stored.isMost;
    piece.spriteIndex = stored.spriteIndex;
    // GetSpeed takes the level and isMost, so both must already hold the stored values.
    piece.speed = piece.GetSpeed(piece.furnitureName, piece.furnitureLevel, piece.isMost);
    if (piece.counterCollider) piece.counterCollider->isOpenCounter = stored.isOpenCounter;
    piece.isCreateCasher = stored.isCreateCasher;
}

}  // namespace

GameSaveData PackSaveData::GenerateSaveData() {
    GameSaveData data = GenerateRecords();
    // Desk records are added only when the tables' dictionary was produced. They are read after
    // GenerateRecords because nothing in this method refreshes packCashDeskDataDetails itself.
    if (data.packTableDataDict)
        if (PackSave* save = packSave.Get()) {
            data.packCashDeskDataDict.emplace();
            (*data.packCashDeskDataDict)[GUID()] = save->packCashDeskDataDetails;
        }
    return data;
}

void PackSaveData::RestoreData(const GameSaveData& saveData) {
    RestoreRecords(saveData);
    PackSave* save = packSave.Get();
    if (!save) return;
    if (saveData.packCashDeskDataDict)
        if (const auto found = saveData.packCashDeskDataDict->find(GUID());
            found != saveData.packCashDeskDataDict->end())
            for (const DataCollection::NormalDataDetails& stored : found->second) {
                const DataCollection::NormalDataDetails clean = ClampedRecord(stored, kStoredDesk);
                ForEachRegistered(save->packCashDeskSaveList, &DataCollection::PackCashDeskSave::packCashDesk,
                                  [&clean](PackCashDesk& desk, const DataCollection::PackCashDeskSave& record) {
                                      // Records are matched by registration index, not by position
                                      // in the stored list. A stored index that no desk has
                                      // changes nothing, and if two stored records share an index
                                      // the later one wins.
                                      if (record.index == clean.index) Restore(desk, clean);
                                  });
            }
    // Runs even when the save has no desk entry for this GUID, since the tables may have been
    // restored all the same.
    if (PackSave* after = packSave.Get()) {
        after->UpdatePackCashDeskStatus();
        after->UpdatePackTableStatus();
    }
}

void PackSaveData::Restore(PackTable& table, const DataCollection::NormalDataDetails& stored) {
    RestoreShared(table, stored);
    table.isThirdTip = stored.isThirdTip;
    if (table.arrow3) table.arrow3->SetActive(stored.arrow3IsActive);
    table.capacity = table.GetCapacity(table.furnitureName, table.furnitureLevel, table.isMost);
    // Box counts outside the range are pulled to its ends, so a stored -3 rebuilds 0 boxes.
    table.RebuildHamburger(stored.hamburgerCount, stored.packBurgerCount,
                           std::clamp(stored.packBoxCount, 0, PackCashDesk::kMaxItems));
    table.RebuildSprite();
    // The second machine, once built, makes the arrow that points to it pointless.
    BurgerMachineSave* machines = engine::FindObjectOfType<BurgerMachineSave>(true);
    // This check has to follow RestoreShared, which may just have switched arrow2 on from the
    // record.
    HamburgerMachine* second = machines ? machines->MachineAt(1) : nullptr;
    if (second && second->gameObject()->activeInHierarchy() && table.arrow2) table.arrow2->SetActive(false);
}

void PackSaveData::Restore(PackCashDesk& desk, const DataCollection::NormalDataDetails& stored) {
    RestoreShared(desk, stored);
    desk.moneyValue = desk.GetMoneyValue(desk.furnitureName, desk.furnitureLevel, desk.isMost);
    desk.RebuildHamburger(stored.hamburgerCount);
    desk.RebuildSprite();
    if (MoneyCollider* pile = desk.moneyCollider.Get()) {
        // The pile receives the desk's new money value before it is rebuilt from the stored
        // amount.
        pile->furnitureMoneyValue = desk.moneyValue;
        pile->RebuildMoney(stored.allMoneyValue);
    }
}

}  // namespace gg
