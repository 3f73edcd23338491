#pragma once
// TableSaveData: the persistent half of the tables' save. After every scene load it finds the scene's TableSave; it
// writes one record per registered table under its GUID (the garbage, not the food: the customers who would eat it
// are not kept), and on restore writes the stored values back into every table registered with the same index, has
// it rebuild its garbage, chairs, look and money pile, and updates every table's status after each record. Stored
// numbers are outside input: a table never rebuilds more than Table::kMaxGarbage items, and a pile never gets a
// negative value.
#include <string>

#include "engine/core/Ref.h"
#include "restaurant/save/FurnitureRecords.h"
#include "restaurant/save/TableSave.h"

namespace gg {

class TableSaveData : public FurnitureSaveData<TableSaveData, TableSave> {
public:
    engine::Ref<TableSave> tableSave;

    static constexpr auto kSceneHalf = &TableSaveData::tableSave;
    static constexpr auto kDict = &GameSaveData::tableDataDict;
    static constexpr auto kWrite = &TableSave::SaveData;
    /// The garbage on the table, up to what a restore rebuilds, and its money pile.
    static const StoredNumbers<DataCollection::TableDataDetails> kStored;

    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;

    /// One table from its clamped record.
    static void Restore(Table& table, const DataCollection::TableDataDetails& stored);
    /// Every table's status, after each stored record.
    static void AfterEachRecord(TableSave& tables);
};

}  // namespace gg
