#pragma once
// SelfPackSaveData: the persistent half of the shelves' save: per shelf the items of its two sections, each at most
// what a section holds.
#include "engine/core/Ref.h"
#include "restaurant/save/FurnitureRecords.h"
#include "restaurant/save/SelfPackSave.h"

namespace gg {

class SelfPackSaveData : public FurnitureSaveData<SelfPackSaveData, SelfPackSave> {
public:
    engine::Ref<SelfPackSave> selfPackSave;

    static constexpr auto kSceneHalf = &SelfPackSaveData::selfPackSave;
    static constexpr auto kDict = &GameSaveData::selfPackDataDict;
    static constexpr auto kWrite = &SelfPackSave::SaveData;
    static const StoredNumbers<DataCollection::NormalDataDetails> kStored;

    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;

    static void Restore(SelfPack& shelf, const DataCollection::NormalDataDetails& stored);
};

}  // namespace gg
