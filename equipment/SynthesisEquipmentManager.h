#pragma once
// STAND-IN for the battle run: the flags, counters and calls the other battle parts reach. Replace with the full class.
#include <map>
#include <vector>

#include "battle/KillTipManager.h"
#include "core/Singleton.h"
#include "data/SharedRecords.h"
#include "data/config/EquipmentRecords.h"
#include "engine/core/Ref.h"
#include "equipment/SynthesisEquipmentPools.h"

namespace gg {

class CellGroup;

class SynthesisEquipmentManager : public Singleton<SynthesisEquipmentManager> {
public:
    /// Battle time runs: the one switch that spawning, firing and walking obey.
    bool isAccumulateBattleTime = false;
    /// Seconds of battle time counted in this battle.
    float accumulateBattleTime = 0;
    /// The zombies are at the refuge's wall (a defeat sequence may follow).
    bool isDefend = false;
    /// The clearance sequence runs.
    bool isVictory = false;
    /// Pool 0 holds the grid item template.
    engine::Ref<SynthesisEquipmentPools> battlePools;
    engine::Ref<CellGroup> cellGroup;
    /// Counts this battle's kills.
    engine::Ref<KillTipManager> killTipManager;
    /// Rewards collected in this battle, by goods id.
    std::map<int, int> totalReward;

    /// The carried equipment of this battle, in carried order.
    std::vector<Equipment> equipmentsList;
    /// Damage dealt in this battle per carried equipment.
    std::vector<EquipmentRankingData> equipmentRankingDataList;

    /// Starts a battle with the carried equipment.
    void EnterBattle(const std::vector<Equipment>& equipmentList) {
        equipmentsList = equipmentList;
        if (KillTipManager* kills = killTipManager.Get()) kills->EnterBattle();
    }
    void AddInTotalReward(int id, int count) { totalReward[id] += count; }
    /// Credits one hit's damage to its equipment.
    void SetEquipmentRankingData(const EquipmentRankingData& data) {
        for (auto& entry : equipmentRankingDataList)
            if (entry.equipmentID == data.equipmentID) entry.damage += data.damage;
    }
    /// A zombie hit the refuge.
    void ZombieAttack(float /*damage*/) {}
    void GameOver() {}
    void GameClearance() {}
};

}  // namespace gg
