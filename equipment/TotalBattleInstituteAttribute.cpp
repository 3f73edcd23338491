/*
 * Keeps running bonus sums in attribute rows it shares by pointer, so Init has to run before a sum
 * can be added or read.
 */
#include "equipment/TotalBattleInstituteAttribute.h"

#include "data/config/AttributeNameConfig.h"

namespace gg {

void TotalBattleInstituteAttribute::Init() {
    // A list that stayed empty because the table had no rows is filled by a later call.
    if (!AttributeNameList.empty()) return;
    const RecordList<AttributeName>& rows = AttributeNameConfig::StoredRows();
    AttributeNameList.assign(rows.begin(), rows.end());
}

void TotalBattleInstituteAttribute::AddAttribute(int addId, float addValue) {
    for (const auto& row : AttributeNameList)
        if (row && row->ID == addId) row->Addition += addValue;
}

float TotalBattleInstituteAttribute::GetAddAttribute(int id) const {
    for (const auto& row : AttributeNameList)
        if (row && row->ID == id) return row->Addition;
    return 0.0f;
}

}  // namespace gg
