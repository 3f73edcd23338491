// The day's online gifts on a fake clock: the countdown in play time, the advert that skips it, the reload on the
// same day, and a new date starting the row over.
#include <gtest/gtest.h>

#include <string>

#include "engine/time/Clock.h"
#include "game/rewards/RewardTestSupport.h"
#include "rewards/OnLineRewardsManager.h"
#include "sdk/QuorbitAdMgr.h"
#include "sdk/QuorbitAdPCStub.h"

namespace gg {
namespace {

using engine::DateTime;
using engine::GameObject;

// Fixture with one manager and four gifts, opened once in SetUp. Tests move time with StepSeconds,
// press gifts through Take and read readiness from the buttons, so they check what a player would
// see rather than the manager's internal state.
class OnLineRewardsTest : public testing::RewardWorldTest {
protected:
    void SetUp() override {
        RewardWorldTest::SetUp();
        // An hour before midnight, so the date changes only when a test sets the clock itself.
        clock->Set(DateTime::FromCivil(2026, 3, 5, 23, 0));
        GameObject* go = GameObject::Create("Online");
        // The object stays inactive until its gifts, buttons and markers are assigned, so the
        // manager does not become active with an empty list.
        go->SetActive(false);
        online = go->AddComponent<OnLineRewardsManager>();
        // The first three counts are money, 600 in total, and the last is 7 diamonds. A wait of 0
        // makes the first gift ready at once.
        const int counts[] = {100, 200, 300, 7};
        const float waits[] = {0, 60, 120, 180};
        for (int i = 0; i < 4; ++i) {
            auto* item = GameObject::Create("Gift")->AddComponent<OnLineRewardsItem>();
            item->count = counts[i];
            item->rewardsTime = waits[i];
            item->btn_Get = GameObject::Create("Get")->AddComponent<engine::Button>();
            item->obj_Fade = GameObject::Create("Fade");
            online->onLineRewardsItemList.push_back(item);
        }
        online->btn_AD = GameObject::Create("AD")->AddComponent<engine::Button>();
        online->Obj_Timer = GameObject::Create("Timer");
        online->Obj_Tip = GameObject::Create("Tip");
        go->SetActive(true);
        online->OpenOnLineRewardsPanel();
    }
    // A gift counts as ready when its button object is active.
    bool Ready(int i) const {
        return online->onLineRewardsItemList[static_cast<std::size_t>(i)]->btn_Get->gameObject()->activeSelf();
    }
    // Presses without checking Ready, which lets tests press a gift too early or twice.
    void Take(int i) { online->onLineRewardsItemList[static_cast<std::size_t>(i)]->btn_Get->Press(); }
    // Returns -1 when the reward plugin is not the stub. Two such readings are equal, so a test
    // expecting one more advert fails instead of passing unnoticed.
    static int AdvertsShown() {
        auto* stub = dynamic_cast<QuorbitAdPCStub*>(QuorbitAdMgr::Instance()->GetRewardPlugin());
        return stub ? stub->rewardShows : -1;
    }

    OnLineRewardsManager* online = nullptr;
};

// Each wait is stepped one second past its length, after the previous gift is taken: 59 seconds
// are too few for the 60-second gift, 61 are enough.
TEST_F(OnLineRewardsTest, EachGiftWaitsForItsPlayTimeAndTheLastIsDiamonds) {
    ASSERT_TRUE(Ready(0));
    EXPECT_FALSE(Ready(1));
    Take(1);
    EXPECT_EQ(hud.money, 0) << "a gift that is not ready pays nothing";
    Take(0);
    // The second press on a taken gift must leave the money at 100.
    Take(0);
    EXPECT_EQ(hud.money, 100) << "once";
    EXPECT_TRUE(online->isOpenTimer);
    StepSeconds(59);
    EXPECT_FALSE(Ready(1));
    StepSeconds(2);
    ASSERT_TRUE(Ready(1));
    EXPECT_TRUE(online->Obj_Tip->activeSelf());
    Take(1);
    StepSeconds(121);
    Take(2);
    StepSeconds(181);
    Take(3);
    EXPECT_EQ(hud.money, 600);
    EXPECT_EQ(hud.diamonds, 7);
    EXPECT_FALSE(online->isOpenTimer) << "no countdown after the last gift";
    EXPECT_FLOAT_EQ(online->GetItemRewardsTime(), 0) << "nothing is next";

    // Reloaded with every gift taken: no timer, no hint.
    online->RebuildOnLineRewardsItem();
    // The hint and timer are read one frame after the rebuild, once the manager has had a chance
    // to update them.
    StepFrame();
    EXPECT_FALSE(online->Obj_Timer->activeSelf());
    EXPECT_FALSE(online->Obj_Tip->activeSelf());
}

// An advert outcome and whether it should make the second gift ready without its wait.
struct SkipCase {
    const char* adverts;
    bool skipped;
};

class OnLineSkipTest : public OnLineRewardsTest, public ::testing::WithParamInterface<SkipCase> {};

// SetUp has already opened the panel, so the second opening here would show two adverts for one
// press if it added another listener.
TEST_P(OnLineSkipTest, OnlyAWatchedAdvertSkipsTheWaitAndOnlyOnce) {
    Take(0);
    Adverts(GetParam().adverts);
    online->OpenOnLineRewardsPanel();  // the shop opened a second time
    // The count is taken as a difference, so adverts shown earlier do not matter.
    const int shown = AdvertsShown();
    online->btn_AD->Press();
    StepFrames(20);
    EXPECT_EQ(AdvertsShown(), shown + 1) << "one press, one advert";
    EXPECT_EQ(Ready(1), GetParam().skipped);
    // Without a skip there is no second gift to take, so the remaining checks apply only to the
    // rewarded cases.
    if (!GetParam().skipped) return;
    Take(1);
    StepFrames(20);
    EXPECT_FALSE(Ready(2)) << "the next wait is not skipped by the same advert";
}

INSTANTIATE_TEST_SUITE_P(Adverts, OnLineSkipTest,
                         ::testing::Values(SkipCase{"succeed", true}, SkipCase{"fail", false}, SkipCase{"never", false},
                                           SkipCase{"late:5", true}),
                         [](const auto& info) {
                             // gtest accepts only letters, digits and underscores in case names,
                             // so "late:5" becomes "late5". The results must also stay unique.
                             std::string name = info.param.adverts;
                             std::erase(name, ':');
                             return name;
                         });

// Two reload paths: the same date keeps the taken first gift and the countdown, a new date clears
// both.
TEST_F(OnLineRewardsTest, ASameDayReloadContinuesTheCountdownAndMidnightStartsTheRowOver) {
    Take(0);
    StepSeconds(30);
    // The save keeps the taken flags and the countdown; a reload on the same day rebuilds from them.
    online->timeCounter = 30;
    // With 30 of the 60 seconds gone, 29 more are not enough and 31 are.
    online->RebuildOnLineRewardsItem();
    EXPECT_TRUE(online->Obj_Timer->activeSelf());
    StepSeconds(29);
    EXPECT_FALSE(Ready(1));
    StepSeconds(2);
    EXPECT_TRUE(Ready(1));

    // Left open past midnight: the new date starts the row over, as a load would.
    clock->Set(DateTime::FromCivil(2026, 3, 6, 0, 0, 5));
    // One frame is enough for the running manager to notice the new date; no rebuild is called.
    StepFrame();
    EXPECT_TRUE(online->isRefresh);
    EXPECT_FALSE(online->onLineRewardsItemList[0]->isGet);
    EXPECT_TRUE(Ready(0));
    Take(0);
    // 100 from the day before plus 100 for taking the first gift again.
    EXPECT_EQ(hud.money, 200) << "the new day's first gift";
}

}  // namespace
}  // namespace gg
