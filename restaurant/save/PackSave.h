#pragma once
// PackSave: the scene half of the pack furniture's save. Pack tables and pack cash desks register here in two lists
// (each index its registration position; the cars go to the desk registered first), and three interactive lists
// hold the pieces that offer a waiter a job: packing, taking boxes from a table, handing boxes to a car.
#include <vector>

#include "data/save/RegistrationRecords.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

class PackTable;
class PackCashDesk;

class PackSave
    : public FurnitureSave<PackSave, &DataCollection::PackTableSave::packTable, DataCollection::NormalDataDetails> {
public:
    std::vector<DataCollection::PackTableSave> packTableSaveList;
    std::vector<DataCollection::PackCashDeskSave> packCashDeskSaveList;
    std::vector<DataCollection::NormalDataDetails> packTableDataDetails;
    std::vector<DataCollection::NormalDataDetails> packCashDeskDataDetails;
    std::vector<engine::Ref<PackTable>> InteractivePackBurgerPackTableList;
    std::vector<engine::Ref<PackTable>> InteractiveTakePackBoxPackTableList;
    std::vector<engine::Ref<PackCashDesk>> InteractivePackCashDeskList;

    static constexpr auto kRegistrations = &PackSave::packTableSaveList;
    static constexpr auto kDetails = &PackSave::packTableDataDetails;

    void AddPackTableSave(const DataCollection::PackTableSave& record);
    /// Appends the record; a record without a desk is ignored.
    void AddPackCashDeskSave(const DataCollection::PackCashDeskSave& record);
    /// Registers `desk` at the next desk position.
    void Register(PackCashDesk* desk);
    using FurnitureSave::Register;

    void UpdatePackTableStatus();
    void UpdatePackCashDeskStatus();
    /// Replaces both written lists by records of the registered pieces that still exist.
    void SaveData();

    PackTable* PackTableAt(int index) const;
    PackCashDesk* PackCashDeskAt(int index) const;

    static DataCollection::NormalDataDetails Write(const PackTable& table);
    static DataCollection::NormalDataDetails Write(const PackCashDesk& desk);
};

}  // namespace gg
