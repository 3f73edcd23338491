#pragma once
// The one store of everything the player owns on the battle side, money and diamonds apart (GlobalData keeps those):
// goods by goods id, blueprints, blueprint fragments, the equipment made so far with its enhancement level, the
// technology tree and institute bonuses, the draw pity counters, the battle grade of each deployment slot, the battle
// level and refuge grade, and whether the guided first battle is still ahead.
//
// Two records in the preferences, both `{guid: BattleSceneDataDetails}` in compact JSON: the progress under
// "ResourceData" (plain) and the goods under "ResourceDataGoods" (encrypted). Each record fills only its own fields.
//
// Callers dispatch by goods id before granting: 40001/40002 go to GlobalData, 41001-41999 to AddBluePrintData,
// 42000 and above to AddBluePrintFragmentData, everything else to AddRewardData. Counts have no floor: a spender
// checks what is held first. A record handed to an Add call may become the stored entry itself; hand over a fresh one.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/SharedRecords.h"
#include "data/config/EquipmentRecords.h"
#include "data/save/SaveRecords.h"
#include "equipment/TotalBattleInstituteAttribute.h"

namespace gg {

class ResourceData : public Singleton<ResourceData> {
public:
    /// The fixed key of both records when the object carries no DataGUID of its own.
    static constexpr std::string_view kDefaultGuid = "5e0d7a52-9b1f-4c3e-8a6d-2f4b9c1e7d30";
    /// Plain int preference: the free item additions of the merge grid left for the whole game.
    static constexpr std::string_view kFreeAddBattleItemCountKey = "FreeAddBattleItemCount";
    static constexpr int kFreeAddBattleItemStart = 20;
    static constexpr int kDeploymentSlots = 3;
    static constexpr int kFirstLevelId = 30001;
    static constexpr int kFirstGradeId = 3201;
    static constexpr int kTopGradeId = 3220;
    static constexpr int kMinEnhancementLevel = 1;
    static constexpr int kMaxEnhancementLevel = 10;

    /// The guided first battle is still ahead; the first manual merge or swap on the grid clears it.
    bool isFirstEnter = true;
    /// Build index of the restaurant the battle scene was loaded from (1 to 3); not saved.
    int beforeLoadSceneIndex = 0;
    /// The battle level the next battle of the current map starts at.
    int currentZombieLevelID = kFirstLevelId;
    /// The refuge grade as 3200 + grade (3220 the top).
    int currentGradeID = kFirstGradeId;
    int guaranteeCount = 0;
    int normalGuaranteeCount = 0;
    int seniorGuaranteeCount = 0;

    std::vector<std::shared_ptr<RewardData>> rewardDataList;
    std::vector<std::shared_ptr<BluePrintData>> bluePrintDataList;
    std::vector<std::shared_ptr<BluePrintFragmentData>> bluePrintFragmentDataList;
    /// In order of making. A new player holds the lowest quality of each of the seven kinds, at level 1, so that
    /// the guided first battle can carry three pieces and every kind has a row in the selection list.
    std::vector<std::shared_ptr<AlreadyOwnedEquipment>> alreadyOwnedEquipmentList = StartingEquipment();

    TotalBattleInstituteAttribute totalInstituteAttributeList;
    // The technology tree's own rows (shared, so `IsActivated` set through one list is the table's and every list's).
    std::vector<std::shared_ptr<TechnologyTree>> technologyTreeList;
    std::vector<std::shared_ptr<TechnologyTree>> normalTechnologyTrees;   // Type 0
    std::vector<std::shared_ptr<TechnologyTree>> specialTechnologyTrees;  // any other Type

    /// The battle grade of each deployment slot, by slot number.
    std::vector<int> currentGunGradesList = std::vector<int>(kDeploymentSlots, 1);
    /// The last record read or written.
    std::map<std::string, DataCollection::BattleSceneDataDetails> battleSceneDataDetailsDictionary;

    void Awake() override;
    /// Creates "FreeAddBattleItemCount" = 20 when the key is missing.
    void Start() override;

    /// The key both records are stored under: the DataGUID's guid.
    std::string Guid() const;

    // Queries: the first entry with the id, in list order.
    int GetRewardDataCount(int rewardID) const;
    int GetBluePrintDataCount(int bluePrintID) const;
    int GetBluePrintFragmentDataCount(int bluePrintFragmentID) const;
    /// An entry with the id exists, whatever its count.
    bool CheckRewardData(int rewardID) const;
    bool CheckBluePrintData(int bluePrintID) const;
    bool CheckBluePrintFragmentData(int bluePrintFragmentID) const;
    bool GetAlreadyOwnedEquipment(int equipmentID) const;
    /// 0 when the equipment has not been made.
    int GetAlreadyOwnedEquipmentEnhancementLevel(int equipmentID) const;
    /// The ids of the made equipment of kind `typeId`, in order of making.
    std::vector<int> GetEquipmentWithTypeID(int typeId) const;
    static bool CheckTechnologyTree(const std::vector<std::shared_ptr<TechnologyTree>>& technologyTrees, int id);

    /// Grants (positive) or spends (negative) goods; an entry is never removed.
    void AddRewardData(std::shared_ptr<RewardData> rewardData);
    /// A blueprint whose equipment is already made, or one already held, becomes the quality's `BlueprintFragment`
    /// fragments instead (once, whatever the count). Needs the blueprint, equipment and quality rows (logged if not).
    void AddBluePrintData(std::shared_ptr<BluePrintData> bluePrintData);
    void AddBluePrintFragmentData(std::shared_ptr<BluePrintFragmentData> bluePrintFragmentData);
    /// Removes every entry of the blueprint, whatever its count.
    void ReduceBluePrintData(int bluePrintDataID);
    /// Spends fragments; an entry left below 1 is removed.
    void ReduceBluePrintFragmentData(int bluePrintFragmentDataId, int count);
    /// Sets the level of the first entry with the id; nothing when it has not been made.
    void SetAlreadyOwnedEquipmentEnhancementLevel(int equipmentID, int enhancementLevel);
    /// Refills the three node lists from the technology-tree table: every row into `technologyTreeList`, rows of
    /// Type 0 into the normal list and the others into the special list, these two skipping ids they already hold.
    /// Saved node states read before the table's rows were in are applied here, once the rows are.
    void TechnologyTreeInit();
    /// The institute totals take the attribute rows (while they hold none); saved additions read before the rows
    /// were in are applied then.
    void InstituteInit();

    /// Reads the goods, then the progress (institute additions, bought nodes, pity counters, slot grades, the guide
    /// flag). A missing key leaves the fields; a text that does not read is logged and leaves them too. Levels,
    /// grades and enhancement levels read back are clamped to their ranges.
    void LoadData();
    void LoadGoods();
    /// Writes the progress record, then the goods record.
    void SaveData();
    void SaveGoods();

    static std::vector<std::shared_ptr<AlreadyOwnedEquipment>> StartingEquipment();

private:
    template <class Entry>
    static Entry* Find(const std::vector<std::shared_ptr<Entry>>& list, int id);
    void ClampReadLevels();
    void ApplyPendingNodeStates();
    void ApplyPendingAdditions();

    // Saved progress read while its table's rows were not in yet: kept, written back unchanged by a save, and applied
    // when the rows come in, so a save made outside the battle never forgets the bought nodes and bonuses.
    struct PendingNodes {
        std::vector<int> ids;
        std::vector<std::string> states;
    };
    struct PendingAdditions {
        std::vector<int> ids;
        std::vector<float> values;
    };
    std::optional<PendingNodes> pendingNodes_;
    std::optional<PendingAdditions> pendingAdditions_;
};

}  // namespace gg
