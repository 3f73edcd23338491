#pragma once
// PackSaveData: the persistent half of the pack furniture's save. It stores the pack tables' records in
// `packTableDataDict` and the pack cash desks' in `packCashDeskDataDict`, both under its GUID. On restore the tables
// take theirs first, then the desks; then every desk and every table recomputes its status. Stored counts are outside
// input: a piece never rebuilds more than it holds, an open box never more than it holds, a pile is never negative.
#include "engine/core/Ref.h"
#include "restaurant/save/FurnitureRecords.h"
#include "restaurant/save/PackSave.h"

namespace gg {

class PackSaveData : public FurnitureSaveData<PackSaveData, PackSave> {
public:
    engine::Ref<PackSave> packSave;

    static constexpr auto kSceneHalf = &PackSaveData::packSave;
    static constexpr auto kDict = &GameSaveData::packTableDataDict;
    static constexpr auto kWrite = &PackSave::SaveData;
    static const StoredNumbers<DataCollection::NormalDataDetails> kStored;
    static const StoredNumbers<DataCollection::NormalDataDetails> kStoredDesk;

    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;

    static void Restore(PackTable& table, const DataCollection::NormalDataDetails& stored);
    static void Restore(PackCashDesk& desk, const DataCollection::NormalDataDetails& stored);
};

}  // namespace gg
