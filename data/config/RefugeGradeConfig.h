/*
 * Finds the experience need and refuge health of a battle grade.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/MonsterRecords.h"

namespace gg {

class RefugeGradeConfig : public ConfigTable<RefugeGradeConfig, RefugeGrade, &RefugeGrade::ID> {
public:
    RefugeGradeConfig() : ConfigTable("RefugeGradeConfig") {}

    const RecordList<RefugeGrade>& refugeGradeList = StoredRows();

    // Takes the row ID, not the bare grade: grade 5 is ID 3205.
    std::shared_ptr<RefugeGrade> GetRefugeGrade(int id) const { return FindBy<&RefugeGrade::ID>(id); }
};

}  // namespace gg
