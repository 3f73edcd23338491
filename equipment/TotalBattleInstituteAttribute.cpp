#include "equipment/TotalBattleInstituteAttribute.h"

#include "data/config/AttributeNameConfig.h"

namespace gg {

void TotalBattleInstituteAttribute::Init() {
    if (!AttributeNameList.empty()) return;
    const RecordList<AttributeName>& rows = AttributeNameConfig::StoredRows();
    AttributeNameList.assign(rows.begin(), rows.end());
}

}  // namespace gg
