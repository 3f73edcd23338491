#pragma once
// The institute's bonus totals: the attribute table's own rows, so an `Addition` raised here is the one every reader
// of the table sees. A percentage attribute holds a fraction (a node of 5 % adds 0.05); any other holds the plain sum.
#include <memory>
#include <vector>

#include "data/config/EquipmentRecords.h"

namespace gg {

class TotalBattleInstituteAttribute {
public:
    std::vector<std::shared_ptr<AttributeName>> AttributeNameList;

    /// Takes the attribute table's rows, in table order, while the list is still empty; otherwise does nothing.
    void Init();
    /// Adds `addValue` to the `Addition` of every row with `addId`; an id without a row changes nothing.
    void AddAttribute(int addId, float addValue);
    /// The `Addition` of the first row with `id`, or 0.
    float GetAddAttribute(int id) const;
};

}  // namespace gg
