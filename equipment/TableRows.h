#pragma once
// Row lookups on a table's stored rows, which are there whether or not a component of the table is alive in the
// current scene (the battle scene has none of its own).
#include <type_traits>

namespace gg {

/// The first stored row of `Table` whose column `Key` equals `key`, or null.
template <class Table, auto Key, class K>
auto RowOf(const K& key) {
    for (const auto& row : Table::StoredRows())
        if ((*row).*Key == key) return row;
    return std::remove_cvref_t<decltype(Table::StoredRows().front())>{};
}

}  // namespace gg
