/*
 * Serves the wheel's slots as a list or singly by ID.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"
#include "engine/core/Ref.h"

namespace gg {

/// The treasure wheel's slots, in slot order.
class TreasureHuntConfig : public ConfigTable<TreasureHuntConfig, TreasureHunt, &TreasureHunt::ID> {
public:
    TreasureHuntConfig() : ConfigTable("TreasureHuntConfig") {}

    const RecordList<TreasureHunt>& treasureHuntList = StoredRows();

    // `id` is the row's ID, neither its position in the list nor the goods id in Pool.
    std::shared_ptr<TreasureHunt> GetTreasureHunt(int id) const { return FindBy<&TreasureHunt::ID>(id); }
};

}  // namespace gg
