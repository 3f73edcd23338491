// The game reads its configuration tables: entering the hospital finds every table the start-up and the global load
// ask for read, with the owned resources' and the institute's after-load steps run; battles entered afterwards read
// nothing again, so run-time marks on the shared rows survive them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleMainManager.h"
#include "battle/LoadBattleData.h"
#include "core/SceneIds.h"
#include "data/config/AttributeNameConfig.h"
#include "data/config/EquipmentAttributeConfig.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentGrowthConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "data/config/GashaponFreeConfig.h"
#include "data/config/GashaponPayConfig.h"
#include "data/config/GoodsConfig.h"
#include "data/config/KillStreakRewardsConfig.h"
#include "data/config/LevelConifg.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterDifficultyCoefficientConfig.h"
#include "data/config/MonsterGrowthConfig.h"
#include "data/config/OffLineProduceConfig.h"
#include "data/config/RefugeGradeConfig.h"
#include "data/config/SevenDayRewardConfig.h"
#include "data/config/StarPassConfig.h"
#include "data/config/SynthesisConfig.h"
#include "data/config/TechnologyTreeConfig.h"
#include "data/config/TreasureHuntConfig.h"
#include "data/config/TreasureHuntGiftConfig.h"
#include "data/config/TreasureHuntShopConfig.h"
#include "equipment/ResourceData.h"
#include "game/GameWorld.h"
#include "rewards/save/UIStarPassManagerSave.h"

namespace gg {
namespace {

// Folds one check over a list of table types and collects the names of those not loaded or without
// rows; joined into a string, an empty result means that all listed tables are filled, and a
// failure prints what is absent. The one test enters the hospital, compares structures derived
// from the rows with the rows themselves, marks two rows, then goes through two battles and back.
// The marks sit in rows held by the table classes rather than by a scene, so the same row objects
// must still be stored after each scene change.
template <class... Tables>
std::vector<std::string> TablesNotRead() {
    std::vector<std::string> notRead;
    // The pointer parameter only carries the type for deduction; it is null and is not
    // dereferenced.
    auto one = [&notRead]<class T>(T*) {
        // Both conditions count: a table that reports Loaded but holds no rows is listed as not
        // read.
        if (T::LoadState() != ConfigLoadState::Loaded || T::StoredRows().empty()) notRead.push_back(FullTypeName<T>());
    };
    (one(static_cast<Tables*>(nullptr)), ...);
    return notRead;
}

// Only the types named here are checked, so a table added to the game's loading has to be added to
// this list as well.
std::vector<std::string> GameTablesNotRead() {
    return TablesNotRead<AttributeNameConfig, EquipmentAttributeConfig, EquipmentBlueprintConfig,
                         EquipmentQualityConfig, EquipmentConfig, EquipmentGrowthConfig, GoodsConfig, MonsterConfig,
                         MonsterGrowthConfig, SynthesisConfig, LevelConifg, TechnologyTreeConfig, RefugeGradeConfig,
                         GashaponFreeConfig, GashaponPayConfig, EquipmentStrengthenConfig, OffLineProduceConfig,
                         MonsterDifficultyCoefficientConfig, StarPassConfig, TreasureHuntConfig, TreasureHuntGiftConfig,
                         TreasureHuntShopConfig, SevenDayRewardConfig, KillStreakRewardsConfig>();
}

// A space follows each name, the last one too: two names A and B give "A B ", and an empty list
// gives the empty string the test compares with.
std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += name + " ";
    return text;
}

class GameTablesTest : public testworld::GameWorldTest {
protected:
    // Returns false if ten seconds pass before the battle scene is active and the fade overlay is
    // hidden. Playable is not used here because it also asks for an AppEnter that has finished
    // loading.
    bool EnterBattle() {
        Loader()->LoadBattleScene();
        return StepUntil([] { return ActiveIndex() == BuildIndex(SceneId::Battle) && !OverlayShown(); }, 10);
    }
};

TEST_F(GameTablesTest, TheHospitalHasEveryTableAndABattleReadsNothingAgain) {
    ASSERT_TRUE(StartGame(BuildIndex(SceneId::Hospital)));
    EXPECT_EQ(Joined(GameTablesNotRead()), "");

    // The after-load steps of the owned resources and the institute ran on the rows the game shares.
    ResourceData* resources = ResourceData::Instance();
    ASSERT_NE(resources, nullptr);
    const RecordList<TechnologyTree>& nodes = TechnologyTreeConfig::StoredRows();
    ASSERT_EQ(resources->technologyTreeList.size(), nodes.size());
    EXPECT_EQ(resources->technologyTreeList.front(), nodes.front());
    // The two lists must add up to the whole: of 10 nodes, 7 normal and 3 special pass, while a
    // node left out or filed twice changes the sum.
    EXPECT_EQ(resources->normalTechnologyTrees.size() + resources->specialTechnologyTrees.size(), nodes.size());
    EXPECT_EQ(resources->totalInstituteAttributeList.AttributeNameList.size(),
              AttributeNameConfig::StoredRows().size());

    // The star pass pulled its rows and built its panel once.
    UIStarPassManagerSave* pass = UIStarPassManagerSave::Instance();
    ASSERT_TRUE(pass && pass->starPassManager);
    EXPECT_EQ(pass->starPassManager->starPassLeftDataList.size(), StarPassConfig::StoredRows().size());
    // The row data grows with the table, but the number of built cells is fixed per column, so a
    // second build would show as a larger list.
    EXPECT_EQ(pass->starPassManager->starPassLeftObjList.size(), std::size_t{StarPassManager::kCellsPerColumn});
    EXPECT_TRUE(pass->passLoaded());

    // A node bought and a kill-streak step taken stay bought and taken through two battles.
    const std::shared_ptr<TechnologyTree> bought = nodes.front();
    bought->IsActivated = "1";
    const std::shared_ptr<KillStreakRewardsData> taken = KillStreakRewardsConfig::StoredRows().front();
    taken->IsGet = 1;
    // The second round enters battle from the state the first one left, which a single round would
    // not cover.
    for (int battle = 0; battle < 2; ++battle) {
        SCOPED_TRACE(battle);
        ASSERT_TRUE(EnterBattle());
        EXPECT_NE(engine::FindObjectOfType<LoadBattleData>(), nullptr) << "the battle scene brings its start-up reader";
        // Battle time passes before the checks, so a read that starts some frames after the scene
        // appears is caught too.
        StepSeconds(4);
        EXPECT_EQ(Joined(GameTablesNotRead()), "");
        // This compares pointers, not contents: a fresh row with equal values would fail. The next
        // check covers the same row being overwritten in place.
        EXPECT_EQ(TechnologyTreeConfig::StoredRows().front(), bought);
        EXPECT_EQ(bought->IsActivated, "1");
        EXPECT_EQ(resources->technologyTreeList.size(), nodes.size()) << "the node lists were not filled twice";
        EXPECT_EQ(KillStreakRewardsConfig::StoredRows().front(), taken);
        EXPECT_EQ(pass->starPassManager->starPassLeftObjList.size(), std::size_t{StarPassManager::kCellsPerColumn})
            << "the pass panel was not built twice";
        BattleMainManager::LeaveBattle();
        ASSERT_TRUE(WaitPlayable(BuildIndex(SceneId::Hospital)));
        // The mark is read through the table instead of through the held pointer, so a replaced
        // row and a reset mark would both fail here.
        EXPECT_EQ(KillStreakRewardsConfig::StoredRows().front()->IsGet, 1) << "the global load read nothing again";
    }
}

}  // namespace
}  // namespace gg
