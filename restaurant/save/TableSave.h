#pragma once
// TableSave: the scene half of the tables' save, for every table kind. Tables register here when they are created
// (registration 0 is the first table, whose arrow the cleaning guidance uses), and InteractiveTableList holds the
// tables that offer a waiter a clearing job. A listed table appears once.
#include <vector>

#include "data/save/RegistrationRecords.h"
#include "data/save/SaveRecords.h"
#include "engine/core/Ref.h"
#include "restaurant/save/FurnitureRecords.h"

namespace gg {

class Table;

class TableSave
    : public FurnitureSave<TableSave, &DataCollection::TablesSave::table, DataCollection::TableDataDetails> {
public:
    std::vector<DataCollection::TablesSave> tableSaveList;
    std::vector<DataCollection::TableDataDetails> tableDataDetails;
    std::vector<engine::Ref<Table>> InteractiveTableList;

    static constexpr auto kRegistrations = &TableSave::tableSaveList;
    static constexpr auto kDetails = &TableSave::tableDataDetails;

    void Start() override;

    /// Appends the record.
    void AddInTableSave(const DataCollection::TablesSave& record);
    /// Replaces `tableDataDetails` by records of the registered tables that still exist.
    void SaveData();
    /// The table registered at `index`, or null.
    Table* TableAt(int index) const;

    /// One table's record (the garbage, not the food: the customers who would eat it are not kept).
    static DataCollection::TableDataDetails Write(const Table& table);
};

}  // namespace gg
