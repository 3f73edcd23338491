/*
 * Holds both halves of the shelves' save: registering and recording shelves in the scene, and
 * rebuilding them from stored records. Most methods pass straight to the shared furniture helpers,
 * while Write and Restore supply what is specific to a shelf. Those two must agree on the fields:
 * burgers travel in hamburgerCount and ice cream in iceCreamCount.
 */
#include "restaurant/save/SelfPackSave.h"

#include <algorithm>

#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/SelfPack.h"
#include "restaurant/save/SelfPackSaveData.h"

namespace gg {

void SelfPackSave::AddInSelfPackSave(const DataCollection::SelfPacksSave& record) {
    AddRecord(record);
}

void SelfPackSave::SaveData() {
    WriteRecords();
}

SelfPack* SelfPackSave::SelfPackAt(int index) const {
    return At(index);
}

DataCollection::NormalDataDetails SelfPackSave::Write(const SelfPack& shelf) {
    DataCollection::NormalDataDetails details;
    // Count takes true for the burger section and false for the ice cream section.
    details.hamburgerCount = shelf.Count(true);
    details.iceCreamCount = shelf.Count(false);
    details.furnitureLevel = shelf.furnitureLevel;
    return details;
}

const StoredNumbers<DataCollection::NormalDataDetails> SelfPackSaveData::kStored{
    .count = &DataCollection::NormalDataDetails::hamburgerCount, .maxCount = SelfPack::kMaxItems};

GameSaveData SelfPackSaveData::GenerateSaveData() {
    return GenerateRecords();
}

void SelfPackSaveData::RestoreData(const GameSaveData& saveData) {
    RestoreRecords(saveData);
}

void SelfPackSaveData::Restore(SelfPack& shelf, const DataCollection::NormalDataDetails& stored) {
    // kStored names only the burger count, so the ice cream count gets its limits here; a stored
    // -2 becomes 0.
    shelf.RebuildHamburger(stored.hamburgerCount, std::clamp(stored.iceCreamCount, 0, SelfPack::kMaxItems));
    shelf.moneyValue = shelf.GetMoneyValue(shelf.furnitureName, shelf.furnitureLevel, shelf.isMost);
}

}  // namespace gg
