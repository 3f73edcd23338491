#pragma once
#include <memory>

#include "data/config/ConfigTable.h"
#include "data/config/RewardRecords.h"
#include "engine/core/Ref.h"
#include "rewards/TreasureManager.h"

namespace gg {

/// The treasure wheel's slots, in slot order. Its `treasureManager` also serves the gift and shop tables.
class TreasureHuntConfig : public ConfigTable<TreasureHuntConfig, TreasureHunt, &TreasureHunt::ID> {
public:
    TreasureHuntConfig() : ConfigTable("TreasureHuntConfig") {}

    const RecordList<TreasureHunt>& treasureHuntList = StoredRows();
    engine::Ref<TreasureManager> treasureManager;  // set in the scene

    std::shared_ptr<TreasureHunt> GetTreasureHunt(int id) const { return FindBy<&TreasureHunt::ID>(id); }

    /// The treasure manager of the registered treasure-hunt table, or null.
    static TreasureManager* SharedTreasureManager() {
        TreasureHuntConfig* hunt = Instance();
        return hunt ? hunt->treasureManager.Get() : nullptr;
    }

protected:
    void AfterConfigLoaded() override {
        if (treasureManager) treasureManager->InitTreasureItem();
    }
};

}  // namespace gg
