#pragma once
// The institute's bonus totals: the attribute table's own rows, so an `Addition` raised here is the one every reader
// of the table sees.
//
// Only what the attribute table's after-load step needs for now; the institute fills in the rest.
#include <memory>
#include <vector>

#include "data/config/EquipmentRecords.h"

namespace gg {

class TotalBattleInstituteAttribute {
public:
    std::vector<std::shared_ptr<AttributeName>> AttributeNameList;

    /// Takes the attribute table's rows, in table order, while the list is still empty; otherwise does nothing.
    void Init();
    /// The `Addition` of the first row with `id`, or 0.
    float GetAddAttribute(int id) const;
};

}  // namespace gg
