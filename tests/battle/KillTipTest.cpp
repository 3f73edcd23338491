// Kill streaks: the counter's stages, the tenth-kill bonus, one streak step per kill, the shared allowance, and the
// step rewards reaching the store their goods belong to.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/KillTipManager.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "equipment/ResourceData.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

// Builds the kill counter with its labels and popups by hand. The streak steps and the allowance
// are fields of the fixture, so a test can change them between kills and read what the counter did
// to them.
class KillTipTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        resources = engine::GameObject::Create("Resources")->AddComponent<ResourceData>();
        engine::GameObject* go = engine::GameObject::Create("KillTips");
        tips = go->AddComponent<KillTipManager>();
        tips->text_KillAmount = engine::GameObject::Create("Amount", go->transform())->AddComponent<engine::Text>();
        tips->text_KillTip = engine::GameObject::Create("Tip", go->transform())->AddComponent<engine::Text>();
        // Three thresholds separate four stages, so the font sizes and the gradients each need
        // four entries.
        tips->killStageAmountList = {5, 15, 30};
        tips->killStageFontSizeList = {10, 20, 30, 40};
        // Each stage gets its own shade, so comparing gradients tells the stages apart.
        for (float shade : {0.1f, 0.2f, 0.3f, 0.4f})
            tips->killStageGradientList.push_back({.top = {shade, 0, 0, 1}, .bottom = {0, shade, 0, 1}});
        tips->rewardPanel = engine::GameObject::Create("Panel", go->transform());
        tips->reward01 = engine::GameObject::Create("Bonus", tips->rewardPanel->transform());
        tips->reward02 = engine::GameObject::Create("Streak", tips->rewardPanel->transform());
        // The popups start hidden, so that one found active later was opened by a reward.
        for (engine::GameObject* popup : {tips->rewardPanel.Get(), tips->reward01.Get(), tips->reward02.Get()})
            popup->SetActive(false);
        // Hands out pointers to the fixture's own fields, not copies: an allowance changed in the
        // middle of a test counts from the next kill on, and a reward paid is taken off the same
        // number.
        tips->killStreakRewards = [this] { return &steps; };
        tips->canGetRewardAmount = [this] { return &allowance; };
    }
    // Adds an unclaimed step. The reward is a pair of goods id and count split by a bar:
    // \"40003|4\" pays four of 40003.
    void Step(int id, int kills, const std::string& reward) {
        steps.push_back(std::make_shared<KillStreakRewardsData>(
            KillStreakRewardsData{.ID = id, .KillCondition = kills, .Reward = reward, .IsGet = 0}));
    }
    void Kills(int n) {
        for (int i = 0; i < n; ++i) tips->KillEnemy();
    }
    int Goods(int id) const { return resources->GetRewardDataCount(id); }

    ResourceData* resources = nullptr;
    KillTipManager* tips = nullptr;
    std::vector<std::shared_ptr<KillStreakRewardsData>> steps;
    // Each payment costs one, be it the tenth-kill bonus or a streak step.
    int allowance = 5;
};

// Runs one kill past the last threshold, so that every stage and each change of stage is seen.
TEST_F(KillTipTest, TheCounterRisesOneStagePerThreshold) {
    tips->EnterBattle();
    EXPECT_EQ(tips->text_KillAmount->text, "X0");
    // Entering the battle sets the text to X0 but keeps it hidden until there is a kill to show.
    EXPECT_FALSE(tips->text_KillAmount->gameObject()->activeSelf());
    for (int kill = 1; kill <= 31; ++kill) {
        tips->KillEnemy();
        // A threshold belongs to the stage it opens: the 4th kill is still stage 0, the 5th is
        // stage 1, and the 30th is stage 3.
        const int stage = kill < 5 ? 0 : kill < 15 ? 1 : kill < 30 ? 2 : 3;
        ASSERT_EQ(tips->currentKillStage, stage) << "kill " << kill;
        EXPECT_EQ(tips->text_KillAmount->fontSize, 10.0f * static_cast<float>(stage + 1)) << "kill " << kill;
        EXPECT_EQ(tips->text_KillTip->gradient, tips->killStageGradientList[static_cast<std::size_t>(stage)]);
    }
    EXPECT_EQ(tips->text_KillAmount->text, "X31");
    EXPECT_TRUE(tips->text_KillTip->gameObject()->activeSelf());
    // Entering again clears the count and brings back the first stage's font, so no streak carries
    // over from the last battle.
    tips->EnterBattle();
    EXPECT_EQ(tips->currentKillAmount, 0);
    EXPECT_EQ(tips->text_KillAmount->fontSize, 10.0f);
}

// On the tenth kill the bonus and the step both fall due with one allowance left, which shows
// which of them comes first.
TEST_F(KillTipTest, TheTenthKillWithTheLastAllowancePaysTheBonusAndTheStreakWaits) {
    Step(38001, 10, "40003|4");
    allowance = 1;
    tips->EnterBattle();
    Kills(10);
    EXPECT_EQ(Goods(KillTipManager::kBonusGoodsId), 1);
    EXPECT_TRUE(tips->reward01->activeSelf());
    EXPECT_FALSE(tips->reward02->activeSelf());
    EXPECT_EQ(Goods(40003), 0);
    // A step that could not be paid must stay unclaimed, or its reward would be lost once there is
    // allowance again.
    EXPECT_EQ(steps[0]->IsGet, 0) << "nothing claimed without allowance";
    EXPECT_EQ(allowance, 0);
    // Kills 11 to 15 pass with no allowance and pay nothing.
    Kills(5);
    EXPECT_EQ(Goods(40003), 0) << "the counter runs, nothing is paid";
    allowance = 1;
    // The 16th kill pays the step due since the 10th: the condition asks for at least that many
    // kills, not for the exact number.
    Kills(1);
    EXPECT_EQ(Goods(40003), 4);
    EXPECT_EQ(steps[0]->IsGet, 1);
    EXPECT_TRUE(tips->killConditionMet);
    EXPECT_EQ(Goods(KillTipManager::kBonusGoodsId), 1) << "the bonus is the tenth kill's only";
}

// Both steps ask for three kills. The third kill pays the first and moves on to 38002, and the
// fourth pays that one.
TEST_F(KillTipTest, AtMostOneStreakStepIsPaidPerKill) {
    Step(38001, 3, "40003|2");
    Step(38002, 3, "40004|1");
    tips->EnterBattle();
    Kills(3);
    EXPECT_EQ(Goods(40003), 2);
    EXPECT_EQ(Goods(40004), 0);
    EXPECT_EQ(tips->killRewardId, 38002);
    Kills(1);
    EXPECT_EQ(Goods(40004), 1);
    // Two payments from the starting 5.
    EXPECT_EQ(allowance, 3);
}

// Pays one blueprint and one blueprint fragment and checks that each lands in its own store and
// not among the goods counts.
TEST_F(KillTipTest, StepRewardsGoWhereTheirGoodsAreKept) {
    engine::GameObject* tables = engine::GameObject::Create("Tables");
    auto* blueprints = tables->AddComponent<EquipmentBlueprintConfig>();
    auto* equipment = tables->AddComponent<EquipmentConfig>();
    auto* qualities = tables->AddComponent<EquipmentQualityConfig>();
    blueprints->LoadConfigData();
    equipment->LoadConfigData();
    qualities->LoadConfigData();
    // Loading the tables takes frames to finish, so the kills wait until all three report Loaded.
    ASSERT_TRUE(StepUntil(
        [] {
            return EquipmentBlueprintConfig::LoadState() == ConfigLoadState::Loaded &&
                   EquipmentConfig::LoadState() == ConfigLoadState::Loaded &&
                   EquipmentQualityConfig::LoadState() == ConfigLoadState::Loaded;
        },
        3));
    Step(38001, 1, "41016|1");
    Step(38002, 2, "42011|3");
    tips->EnterBattle();
    // The first kill pays the first step and the second kill the second.
    Kills(2);
    EXPECT_EQ(resources->GetBluePrintDataCount(41016), 1);
    EXPECT_EQ(resources->GetBluePrintFragmentDataCount(42011), 3);
    EXPECT_FALSE(resources->CheckRewardData(41016)) << "a blueprint is not a goods count";
    EXPECT_FALSE(resources->CheckRewardData(42011));
}

// \"40003\" has no bar and no count. Such a step pays nothing, is not marked as claimed and costs
// no allowance.
TEST_F(KillTipTest, AStepWhoseRewardIsNotAPairIsLoggedAndLeftUnclaimed) {
    Step(38001, 1, "40003");
    tips->EnterBattle();
    Kills(1);
    EXPECT_EQ(steps[0]->IsGet, 0);
    EXPECT_EQ(allowance, 5);
}

}  // namespace
}  // namespace gg
