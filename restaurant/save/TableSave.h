#pragma once
// TableSave: the scene half of the tables' save, for every table kind. Tables register here when they are created
// (registration 0 is the first table, whose arrow the cleaning guidance uses), and InteractiveTableList holds the
// tables that offer a waiter a clearing job. A listed table appears once.
#include <vector>

#include "data/save/RegistrationRecords.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class Table;

class TableSave : public engine::Behaviour {
public:
    std::vector<DataCollection::TablesSave> tableSaveList;
    std::vector<DataCollection::TableDataDetails> tableDataDetails;
    std::vector<engine::Ref<Table>> InteractiveTableList;

    void Start() override { UpdateStatus(); }

    /// Appends the record.
    void AddInTableSave(const DataCollection::TablesSave& record);
    /// Every registered table recomputes its list membership, in registration order.
    void UpdateStatus();
    /// Replaces `tableDataDetails` by records of the registered tables that still exist.
    void SaveData();

    /// The table registered at `index`, or null.
    Table* TableAt(int index) const;
};

}  // namespace gg
