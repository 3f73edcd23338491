#pragma once
// CashSaveData: the persistent half of the cash desks' save. After every scene load it finds the scene's CashSave;
// it writes one record per registered desk under its GUID, and on restore writes the stored values back into every
// desk registered with the same index and has it rebuild its items, look and money pile. Stored numbers are outside
// input: a desk never rebuilds more items than it can hold, and a pile never gets a negative value.
#include <string>

#include "engine/core/Ref.h"
#include "restaurant/save/CashSave.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

class CashSaveData : public FurnitureSaveData<CashSaveData, CashSave> {
public:
    engine::Ref<CashSave> cashSave;

    static constexpr auto kSceneHalf = &CashSaveData::cashSave;
    static constexpr auto kDict = &GameSaveData::cashDeskDataDict;
    static constexpr auto kWrite = &CashSave::SaveData;
    /// The items on the desk, up to what it holds, and its money pile.
    static const StoredNumbers<DataCollection::NormalDataDetails> kStored;

    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;

    /// One desk from its clamped record.
    static void Restore(CashDesk& desk, const DataCollection::NormalDataDetails& stored);
};

}  // namespace gg
