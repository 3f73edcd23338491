// The owned-resources store as the game installs it: a new player's holdings, and the goods and progress kept by the
// game's own save across a relaunch.
#include <gtest/gtest.h>

#include <memory>

#include "data/save/SaveLoadManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "equipment/ResourceData.h"
#include "game/GameWorld.h"

namespace gg {
namespace {

class OwnedResourcesGameTest : public testworld::GameWorldTest {};

TEST_F(OwnedResourcesGameTest, ANewPlayersHoldingsAndLaterGrantsSurviveARelaunch) {
    ASSERT_TRUE(StartGame(1));
    ResourceData* store = ResourceData::Instance();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->isFirstEnter);
    EXPECT_EQ(store->alreadyOwnedEquipmentList.size(), 7u);
    // The fallback of -1 tells a key that was never written from a stored count.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(ResourceData::kFreeAddBattleItemCountKey, -1), 20);

    // Three kinds of state change before the save: a goods count, a flag and one list entry, so a
    // field left out of the save shows up below.
    store->AddRewardData(std::make_shared<RewardData>(RewardData{40003, 5}));
    store->isFirstEnter = false;
    store->currentGunGradesList[2] = 6;
    SaveLoadManager::Instance()->Save();

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(1));
    // The store is fetched again because the earlier pointer belongs to the run that was quit.
    store = ResourceData::Instance();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetRewardDataCount(40003), 5);
    EXPECT_FALSE(store->isFirstEnter);
    EXPECT_EQ(store->currentGunGradesList[2], 6);
    // Still seven: the second launch neither drops the starting equipment nor grants it twice.
    EXPECT_EQ(store->alreadyOwnedEquipmentList.size(), 7u);
}

// Losing focus saves 5 of the goods, then 7 more arrive in memory only. If regaining focus or
// resuming reloaded the save, the count would fall back to 5; keeping the live store gives 5 + 7 =
// 12.
TEST_F(OwnedResourcesGameTest, RegainingFocusKeepsTheGoodsGrantedSinceTheLastSave) {
    ASSERT_TRUE(StartGame(1));
    ResourceData* store = ResourceData::Instance();
    SaveLoadManager* saves = SaveLoadManager::Instance();
    ASSERT_TRUE(store && saves);
    store->AddRewardData(std::make_shared<RewardData>(RewardData{40003, 5}));
    saves->OnApplicationFocus(false);                                          // saved
    store->AddRewardData(std::make_shared<RewardData>(RewardData{40003, 7}));  // an advert's reward while away
    saves->OnApplicationFocus(true);
    saves->OnApplicationPause(false);
    EXPECT_EQ(store->GetRewardDataCount(40003), 12);
}

}  // namespace
}  // namespace gg
