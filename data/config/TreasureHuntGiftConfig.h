/*
 * Serves the weekly chests as a list or singly by ID.
 */
#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"

namespace gg {

/// The weekly treasure chests, in chest order.
class TreasureHuntGiftConfig : public ConfigTable<TreasureHuntGiftConfig, TreasureHuntGift, &TreasureHuntGift::ID> {
public:
    TreasureHuntGiftConfig() : ConfigTable("TreasureHuntGiftConfig") {}

    const RecordList<TreasureHuntGift>& treasureHuntGiftList = StoredRows();

    // Shares its name with the wheel's lookup but returns a chest row, keyed by
    // TreasureHuntGift.ID.
    std::shared_ptr<TreasureHuntGift> GetTreasureHunt(int id) const { return FindBy<&TreasureHuntGift::ID>(id); }
};

}  // namespace gg
