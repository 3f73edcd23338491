#pragma once
// ToiletSave: the scene half of the toilets' save. Toilets register here when they are created (a record's index is
// its registration position), and InteractiveToiletList holds the dirty toilets that need cleaning. `toiletManager`
// is the scene's toilet block whose waiting line and money pile the customers use.
#include <vector>

#include "data/save/RegistrationRecords.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

class Toilet;
class ToiletManager;

class ToiletSave
    : public FurnitureSave<ToiletSave, &DataCollection::ToiletsSave::toilet, DataCollection::ToiletsDataDetails> {
public:
    engine::Ref<ToiletManager> toiletManager;
    std::vector<DataCollection::ToiletsSave> toiletSaveList;
    DataCollection::ToiletsDataDetails toiletsDataDetails;
    std::vector<engine::Ref<Toilet>> InteractiveToiletList;

    static constexpr auto kRegistrations = &ToiletSave::toiletSaveList;

    /// Appends the record.
    void AddInToiletSave(const DataCollection::ToiletsSave& record);
    /// Replaces `toiletsDataDetails` by the dirty flags of the registered toilets, in registration order (a toilet
    /// destroyed since it registered keeps its place as clean, so the later flags stay on their toilets).
    void SaveData();
    /// The registered toilets, in registration order (null where one was destroyed).
    std::vector<Toilet*> Toilets() const;
};

}  // namespace gg
