// The treasure hunt in the running game: its manager on the HUD with the shipped wheel, opened by the HUD's treasure
// button, a draw paid with tickets, and the weekly countdown across a closed game of more than a week.
#include <gtest/gtest.h>

#include <memory>

#include "data/SharedRecords.h"
#include "engine/core/ObjectOps.h"
#include "equipment/ResourceData.h"
#include "flow/BtnManager.h"
#include "game/GameWorld.h"
#include "rewards/TreasureManager.h"

namespace gg {
namespace {

class TreasureGameTest : public testworld::GameWorldTest {
protected:
    static TreasureManager* Treasure() { return engine::FindObjectOfType<TreasureManager>(true); }
    static BtnManager* Buttons() { return engine::FindObjectOfType<BtnManager>(true); }
};

TEST_F(TreasureGameTest, TheHudButtonOpensTheShippedWheelAndTheWeekStartsOverAfterEightDaysAway) {
    ASSERT_TRUE(StartGame(1));
    TreasureManager* treasure = Treasure();
    ASSERT_NE(treasure, nullptr);
    EXPECT_EQ(treasure->treasureItemList.size(), 10u);
    EXPECT_EQ(treasure->treasureChestItemList.front()->needCount, 10);

    // The level-up that unlocks the button starts the countdown.
    Buttons()->OpenButton(BtnManager::Family::Treasure, true);
    treasure->SetRemaining(true);
    Buttons()->btn_Treasure->Press();
    StepFrame();
    ASSERT_TRUE(treasure->treasurePanel->activeSelf());
    ResourceData::Instance()->AddRewardData(std::make_shared<RewardData>(RewardData{TreasureManager::kTicketId, 1}));
    treasure->passAni->SetIsOnWithoutNotify(true);
    treasure->startOneBtn->Press();
    EXPECT_EQ(ResourceData::Instance()->GetRewardDataCount(TreasureManager::kTicketId), 0);
    EXPECT_EQ(treasure->guaranteeWeekCount, 1);
    StepSeconds(60);
    EXPECT_NEAR(treasure->remainingResetTime, TreasureManager::kWeekSeconds - 60, 1);

    // Closed for three days: the week goes on where it was, less the days away.
    Loader()->LoadScene(1);
    ASSERT_TRUE(WaitPlayable(1));
    const float before = Treasure()->remainingResetTime;
    RelaunchWith([this] { clock->Advance(3 * 86400); });
    ASSERT_TRUE(StartGame(1));
    EXPECT_NEAR(Treasure()->remainingResetTime, before - 3 * 86400, 60);
    EXPECT_TRUE(Treasure()->isStartTiming);

    // Closed for eight days: a new week.
    Loader()->LoadScene(1);
    ASSERT_TRUE(WaitPlayable(1));
    RelaunchWith([this] { clock->Advance(8 * 86400); });
    ASSERT_TRUE(StartGame(1));
    EXPECT_GT(Treasure()->remainingResetTime, TreasureManager::kWeekSeconds - 60);
    EXPECT_EQ(Treasure()->guaranteeWeekCount, 0);
    EXPECT_FALSE(Treasure()->treasureChestItemList.front()->isGet);
}

}  // namespace
}  // namespace gg
