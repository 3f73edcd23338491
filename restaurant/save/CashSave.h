#pragma once
// CashSave: the scene half of the cash desks' save. Desks register here when they are created (registration 0 is
// the burger desk the customers queue at, registration 1 the ice-cream desk), and InteractiveCashDeskList holds the
// desks that offer a waiter a job. A listed desk appears once.
#include <vector>

#include "data/save/RegistrationRecords.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

class CashDesk;

class CashSave
    : public FurnitureSave<CashSave, &DataCollection::CashDeskSave::cashDesk, DataCollection::NormalDataDetails> {
public:
    std::vector<DataCollection::CashDeskSave> cashDeskSaveList;
    std::vector<DataCollection::NormalDataDetails> cashDeskDataDetails;
    std::vector<engine::Ref<CashDesk>> InteractiveCashDeskList;

    static constexpr auto kRegistrations = &CashSave::cashDeskSaveList;
    static constexpr auto kDetails = &CashSave::cashDeskDataDetails;

    void Start() override;

    /// Appends the record.
    void AddInCashSave(const DataCollection::CashDeskSave& record);
    /// Replaces `cashDeskDataDetails` by records of the registered desks that still exist, then updates every
    /// desk's status.
    void SaveData();
    /// The desk registered at `index`, or null.
    CashDesk* DeskAt(int index) const;

    /// One desk's record.
    static DataCollection::NormalDataDetails Write(const CashDesk& desk);
};

}  // namespace gg
