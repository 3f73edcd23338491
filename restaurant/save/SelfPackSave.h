#pragma once
// SelfPackSave: the scene half of the shelves' save. Shelves register here when they are created, and the two
// interactive lists hold the shelves that ask the waiters for burgers or ice cream.
#include <vector>

#include "data/save/RegistrationRecords.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

class SelfPack;

class SelfPackSave
    : public FurnitureSave<SelfPackSave, &DataCollection::SelfPacksSave::selfPack, DataCollection::NormalDataDetails> {
public:
    std::vector<DataCollection::SelfPacksSave> selfPackSaveList;
    std::vector<DataCollection::NormalDataDetails> selfPackDataDetails;
    std::vector<engine::Ref<SelfPack>> InteractiveSelfPackBurgerList;
    std::vector<engine::Ref<SelfPack>> InteractiveSelfPackIceCreamList;

    static constexpr auto kRegistrations = &SelfPackSave::selfPackSaveList;
    static constexpr auto kDetails = &SelfPackSave::selfPackDataDetails;

    void AddInSelfPackSave(const DataCollection::SelfPacksSave& record);
    void SaveData();
    SelfPack* SelfPackAt(int index) const;

    /// One shelf's record: the items its two sections hold.
    static DataCollection::NormalDataDetails Write(const SelfPack& shelf);
};

}  // namespace gg
