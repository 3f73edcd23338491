#pragma once
// The owned-resources store.
//
// Only what the configuration tables' after-load steps and the save manager need for now (the institute totals, the
// technology-tree node lists and the save steps); the equipment subsystem fills in the rest.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "data/config/EquipmentRecords.h"
#include "equipment/TotalBattleInstituteAttribute.h"

namespace gg {

class ResourceData : public Singleton<ResourceData> {
public:
    TotalBattleInstituteAttribute totalInstituteAttributeList;

    /// The institute totals (only while they hold none) and the technology nodes take their tables' rows once
    /// those are in.
    void Awake() override;
    /// The battle level id the next battle of the current map starts at.
    int currentZombieLevelID = 0;
    /// The build index of the restaurant the battle was entered from.
    int beforeLoadSceneIndex = 0;

    // The technology tree's own rows (shared, so `IsActivated` set here is the table's).
    std::vector<std::shared_ptr<TechnologyTree>> technologyTreeList;
    std::vector<std::shared_ptr<TechnologyTree>> normalTechnologyTrees;   // Type 0
    std::vector<std::shared_ptr<TechnologyTree>> specialTechnologyTrees;  // any other Type

    /// Refills the three node lists from the technology-tree table: every row into `technologyTreeList`, rows of
    /// Type 0 into the normal list and the others into the special list, these two skipping ids they already hold.
    void TechnologyTreeInit();

    // The save manager's three steps; the equipment subsystem gives them their work (the stored store's keys are
    // "ResourceData" and "ResourceDataGoods").
    void LoadData() {}
    void LoadGoods() {}
    void SaveData() {}
};

}  // namespace gg
