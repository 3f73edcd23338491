// The battle run and the battle screen on the screen the scene builds: the order of entering and leaving, the add
// button, the refuge, the result sequences on battle time, the money labels and the freeze service.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleFreeze.h"
#include "battle/BattleGridWorld.h"
#include "data/StringUtils.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace gg {
namespace {

// Takes battles from entering to leaving by pressing the run's buttons or calling its methods,
// stepping time and reading the state left in the run, the screen, the spawner and the levels.
// Enter starts a battle at once, but battle time waits for the banner, so tests of the result
// sequences go past it first. The order of the steps is read from the log, where entering and
// leaving write a numbered line for each step. Money, resources, stored preferences and the time
// scale live outside the run, so tests set the amounts they depend on before they check them.
class BattleRunTest : public testworld::BattleGridWorld {
protected:
    /// The step names logged by the last phase ("enter" or "exit") in `log`.
    static std::vector<std::string> Steps(const engine::LogCapture& log, const std::string& phase) {
        std::vector<std::string> steps;
        // The trailing space belongs to the prefix, so the line "battle enter 0: the pools show"
        // yields "0: the pools show".
        const std::string prefix = "battle " + phase + " ";
        // Collects each matching line the capture holds, in log order. A capture that spans two
        // entries would return both lists, one after the other, so give it one entry or one exit
        // at a time.
        for (const auto& line : log.lines()) {
            const std::size_t at = line.text.find(prefix);
            if (at != std::string::npos) steps.push_back(line.text.substr(at + prefix.size()));
        }
        return steps;
    }
    /// Past the banner's hold and fade: battle time runs.
    void PastTheBanner() {
        ASSERT_TRUE(StepUntil([this] { return run->isAccumulateBattleTime; }, 4));
    }
    BattlePausePanel* Panel() const { return BattlePauseManager::Instance()->pausePanel.Get(); }
};

TEST_F(BattleRunTest, EnteringAndLeavingCallTheBattlePartsInTheirOrder) {
    engine::LogCapture log;
    Enter();
    // Comparing whole vectors pins the wording, the order and the number of steps. A step added,
    // dropped or moved in the run has to be changed here too.
    EXPECT_EQ(Steps(log, "enter"), (std::vector<std::string>{"0: the pools show",
                                                             "1: the back button hides",
                                                             "2: the tally empties",
                                                             "3: battle music",
                                                             "4: the carried equipment and the battle panels",
                                                             "5: the ranking",
                                                             "6: the guns are mounted",
                                                             "7: the start banner",
                                                             "8: the add price",
                                                             "9: the refuge's hit points",
                                                             "10: the backdrop",
                                                             "11: the levels",
                                                             "12: the walls",
                                                             "13: the selection list",
                                                             "14: the map name",
                                                             "15: the guided first battle",
                                                             "16: the add button's price or free marker",
                                                             "17: the grid",
                                                             "18: the zombie spawner",
                                                             "19: the result sequences",
                                                             "20: the kill streaks",
                                                             "21: the airdrop crate's wait"}));
    // What the steps did, as the other parts and the screen show it.
    EXPECT_FALSE(screen->btn_Back->gameObject()->activeInHierarchy());
    EXPECT_TRUE(run->synthesisEquipmentCellGroup->activeSelf());
    EXPECT_EQ(run->equipmentRankingDataList.size(), 3u);
    // The list keeps a fixed order with the rifle at index 1, which the tally test below relies on
    // when it credits damage.
    EXPECT_EQ(run->equipmentRankingDataList[1].equipmentID, kRifle);
    EXPECT_TRUE(spawner->isCreateZombie) << "zombies come while the banner shows";
    EXPECT_TRUE(levels->isTimeLevel);
    EXPECT_FALSE(run->isAccumulateBattleTime) << "battle time waits for the banner";
    EXPECT_EQ(run->text_Add->text, "100");
    EXPECT_EQ(run->text_Hp->text, "1000");
    EXPECT_EQ(run->mult_MapName->key, "1050");
    EXPECT_TRUE(roots.pools->activeSelf());

    log.Clear();
    // Leaves something on the grid for exit step 6 to sell; with an empty grid the check on cell 1
    // would pass without any sale.
    Place(kPistol);
    run->ExitBattle();
    EXPECT_EQ(
        Steps(log, "exit"),
        (std::vector<std::string>{"1: normal music", "2: the battle panels hide", "3: the battle clock",
                                  "4: the deployment panel shows", "5: normal speed", "6: the grid sells what is left",
                                  "7: the grid hides", "8: the back button shows", "9: the selection list refreshes",
                                  "10: the guns are taken down", "11: the levels", "12: the tally empties",
                                  "13: the airdrops end", "14: the pools hide"}));
    // Looks at the button and its parents together, so the panel around it has to be showing as
    // well.
    EXPECT_TRUE(screen->btn_Back->gameObject()->activeInHierarchy());
    EXPECT_FALSE(run->synthesisEquipmentCellGroup->activeSelf());
    EXPECT_EQ(Cell(1)->item.Get(), nullptr) << "the grid was sold";
    EXPECT_FALSE(roots.pools->activeSelf());
}

TEST_F(BattleRunTest, TheBannerHoldsThenFadesBeforeBattleTimeRuns) {
    Enter();
    EXPECT_TRUE(run->obj_StartBattle->activeSelf());
    StepSeconds(SynthesisEquipmentManager::kBannerHold - 0.1f);
    EXPECT_FLOAT_EQ(run->cg_StartBattle->alpha, 1) << "held";
    // Goes from 0.1 s before the end of the hold to 0.5 s into the fade, which must still be
    // running.
    StepSeconds(0.6f);
    EXPECT_LT(run->cg_StartBattle->alpha, 1) << "fading";
    EXPECT_FALSE(run->isAccumulateBattleTime);
    PastTheBanner();
    EXPECT_FALSE(run->obj_StartBattle->activeSelf());
    // The helper stops as soon as battle time runs, so these 2 s are all that is counted; the
    // tolerance covers the frames at either end.
    StepSeconds(2);
    EXPECT_NEAR(run->accumulateBattleTime, 2, 0.05f);
    EXPECT_EQ(run->text_AccumulateBattleTime->text, "00:02");
}

// The add button: a full grid, money below, equal to and above the price, and the free additions.
TEST_F(BattleRunTest, TheAddButtonPlacesAnItemForThePriceOrForFree) {
    // One press of the add button: what the player holds before it, and what must be left after
    // it. The free marker needs no field, because it shows exactly when the price does not.
    struct Case {
        const char* name;
        int money;
        int freeCount;
        bool full;
        bool placed;
        int moneyAfter;
        int freeAfter;
        // Key of the tip the press must raise; empty when it must raise none.
        const char* tip;
        bool priceShown;
    };
    // The price is an inclusive limit: holding exactly kPrice places the item and leaves 0, one
    // less places nothing and keeps the money. A free addition is used before money, so the 50
    // stays as it is. Going from 1 to 0 brings the price label back, while going from 5 to 4 keeps
    // the free marker.
    const Case cases[] = {
        {"money equal to the price", kPrice, 0, false, true, 0, 0, "", true},
        {"money below the price", kPrice - 1, 0, false, false, kPrice - 1, 0, "1087", true},
        {"the last free addition", 50, 1, false, true, 50, 0, "", true},
        {"free additions left", 50, 5, false, true, 50, 4, "", false},
        {"a full grid", 500, 0, true, false, 500, 0, "1088", true},
    };
    // The loop starts by leaving a battle, so one has to be running before the first case.
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaving sells the items of the case before, so each case begins on an empty grid.
        run->ExitBattle();
        Enter();
        // SetMoney takes a change, not a total, hence the difference: holding 500 with a target of
        // 50 passes -450. It comes after the exit, whose sale also changes the money.
        global->SetMoney(c.money - Money());
        engine::PlayerPrefs::SetInt(ResourceData::kFreeAddBattleItemCountKey, c.freeCount);
        if (c.full) FillUpTo(static_cast<int>(grid->cells.size()) + 1);
        // A tip left from the case before would fail the cases that expect none.
        ClearTip();
        // Taken after the grid is filled and right before the press, so the difference is due to
        // the press alone.
        const std::size_t pooled = run->battlePools->poolTools[0]->CountInactive();
        run->btn_Add->Press();
        // In the full case the item in cell 1 comes from the filling, not from the press.
        EXPECT_EQ(ItemIn(1) != nullptr, c.placed || c.full);
        if (c.placed) {
            EXPECT_EQ(ItemIn(1)->level, 2);
            EXPECT_EQ(run->battlePools->poolTools[0]->CountInactive(), pooled - 1) << "one object taken";
        } else {
            // A refused press must be turned down before it takes an object, or the pool would
            // lose one each time.
            EXPECT_EQ(run->battlePools->poolTools[0]->CountInactive(), pooled) << "nothing taken";
        }
        EXPECT_EQ(Money(), c.moneyAfter);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(ResourceData::kFreeAddBattleItemCountKey), c.freeAfter);
        EXPECT_EQ(TipKey(), c.tip);
        // The label's parent is switched, not the label, so the whole price group comes and goes
        // with it.
        EXPECT_EQ(run->text_Add->gameObject()->parentObject()->activeSelf(), c.priceShown);
        EXPECT_EQ(run->freeAddBattleCount->activeSelf(), !c.priceShown);
    }
}

TEST_F(BattleRunTest, TheGuidedFirstBattlePlacesThreeFreeItemsOfTheFirstPieceThenWaits) {
    resources->isFirstEnter = true;
    // Takes away all the money, so whatever is placed below cannot have been paid for.
    global->SetMoney(-Money());
    Enter();
    EXPECT_FALSE(run->btn_Accelerate->gameObject()->activeInHierarchy());
    StepSeconds(SynthesisEquipmentManager::kGuideTipDelay + 0.1f);
    EXPECT_TRUE(screen->tipList[4]->activeSelf());
    // One press more than the guide allows: three fill cells 1 to 3, and the fourth must leave
    // cell 4 empty.
    for (int press = 1; press <= 4; ++press) run->btn_Add->Press();
    for (int id = 1; id <= 3; ++id) {
        ASSERT_TRUE(ItemIn(id)) << id;
        EXPECT_EQ(ItemIn(id)->equipmentId, kPistol);
    }
    EXPECT_EQ(ItemIn(4), nullptr) << "the fourth press places nothing until the guide ends";
    EXPECT_EQ(Money(), 0) << "for free";
    EXPECT_FALSE(screen->cannotMove) << "items may be dragged for the first merge";
    EXPECT_TRUE(screen->tipList[6]->activeSelf());
}

TEST_F(BattleRunTest, TheRefugeFallsToAHitOfExactlyItsHitPointsAndThePanelWaitsForBattleTime) {
    Enter();
    PastTheBanner();
    // 1000 - 400 leaves 600, which is a fill of 0.6. The main bar and the label change at once,
    // while the trailing bar needs time to follow.
    run->ZombieAttack(400);
    EXPECT_EQ(run->text_Hp->text, "600");
    EXPECT_FLOAT_EQ(run->img_Hp->fillAmount, 0.6f);
    EXPECT_TRUE(run->wallIsAttack);
    // Looks at the walls in the middle of the flash; half a second later they must be exactly
    // white again, not merely close to it.
    StepSeconds(0.1f);
    EXPECT_LT(run->img_Wall01->color.g, 1) << "the walls flash";
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(run->img_DelayHp->fillAmount, 0.6f) << "the trailing bar caught up";
    EXPECT_EQ(run->img_Wall01->color, engine::Color::white());
    EXPECT_FALSE(run->wallIsAttack);

    // The hit equals the 600 points left. Reaching 0 already counts as a defeat, and the label
    // shows 0.
    run->ZombieAttack(600);
    EXPECT_TRUE(run->isDefend);
    EXPECT_TRUE(levels->isDefeat);
    EXPECT_EQ(run->text_Hp->text, "0");
    EXPECT_FLOAT_EQ(run->img_Hp->fillAmount, 0);
    EXPECT_TRUE(run->effectDefeat->activeSelf());
    run->btn_Pause->Press();
    EXPECT_FALSE(Panel()->gameObject()->activeSelf()) << "no pause during the defeat";

    BattleFreeze::Freeze();  // a frozen battle counts no time towards the panel
    StepSeconds(5);
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    BattleFreeze::Unfreeze();
    // None of the 5 frozen seconds may count, so the panel is still closed 0.1 s before the full
    // delay. The next 0.2 s cross it.
    StepSeconds(SynthesisEquipmentManager::kResultDelay - 0.1f);
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    StepSeconds(0.2f);
    EXPECT_TRUE(Panel()->gameObject()->activeSelf());
    EXPECT_TRUE(Panel()->buttonList[BattlePausePanel::kCollect]->gameObject()->activeSelf()) << "the game over";
    EXPECT_FALSE(run->effectDefeat->activeSelf());
    EXPECT_FALSE(run->isAccumulateBattleTime) << "the panel halts the battle";

    StepFrame();
    Panel()->buttonList[BattlePausePanel::kCollect]->Press();
    // Collect leaves after the same short delay as giving up, so the battle is checked only once
    // that has passed.
    StepSeconds(BattlePausePanel::kLeaveDelay + 0.05f);
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    EXPECT_FALSE(run->synthesisEquipmentCellGroup->activeSelf()) << "the battle was left";
    EXPECT_FALSE(spawner->isCreateZombie);
}

TEST_F(BattleRunTest, AClearanceOpensItsPanelAfterTheSameDelay) {
    Enter();
    // The delay before the panel is battle time, so it would not begin to run while the banner
    // shows.
    PastTheBanner();
    run->GameClearance();
    EXPECT_TRUE(run->effectVictory->activeSelf());
    StepSeconds(SynthesisEquipmentManager::kResultDelay + 0.1f);
    EXPECT_TRUE(Panel()->gameObject()->activeSelf());
    EXPECT_TRUE(Panel()->buttonList[BattlePausePanel::kGiveUpOrLeave]->gameObject()->activeSelf()) << "leave";
    EXPECT_FALSE(Panel()->buttonList[BattlePausePanel::kContinue]->gameObject()->activeSelf());
}

TEST_F(BattleRunTest, RefugeHitPointsFollowTheGradeCappedAtTheTopAndTheInstituteBonus) {
    resources->currentGradeID = 3225;
    // Computed from the stored grade alone, so it can be asked for before a battle has been
    // entered.
    EXPECT_EQ(SynthesisEquipmentManager::ComputeBaseHp(), 5750) << "grade 3225 reads as 3220";
    resources->currentGradeID = 3201;
    Enter();
    // The refuge takes damage while the banner still shows; hits do not wait for battle time.
    run->ZombieAttack(250);
    auto bonus = std::make_shared<AttributeName>();
    bonus->ID = 1018;
    // A flat amount, not a percentage: 100 raises the base from 1000 to 1100.
    bonus->Addition = 100;
    resources->totalInstituteAttributeList.AttributeNameList.push_back(bonus);
    // Refreshing keeps the damage taken instead of healing it. 250 points were lost, so 850 of the
    // new 1100 remain: the 750 left before plus the 100 gained.
    run->Refresh();
    EXPECT_EQ(run->baseHp, 1100);
    EXPECT_FLOAT_EQ(run->currentHp, 850);
    EXPECT_EQ(run->text_Hp->text, "850");
    EXPECT_FLOAT_EQ(run->img_Hp->fillAmount, 850.0f / 1100.0f);
}

TEST_F(BattleRunTest, TheTallyKeepsOneEntryPerGoodsAndTheRankingCreditsDamage) {
    Enter();
    run->AddInTotalReward(RewardData{40003, 2});
    run->AddInTotalReward(RewardData{40001, 50});
    // The overload with two numbers feeds the same entry as the record does: 2 + 2 gives 4, and
    // the entry keeps its first place in the list.
    run->AddInTotalReward(40003, 2);
    ASSERT_EQ(run->totalReward.size(), 2u);
    EXPECT_EQ(run->totalReward[0].rewardID, 40003);
    EXPECT_EQ(run->totalReward[0].rewardCount, 4);
    EXPECT_EQ(run->totalReward[1].rewardCount, 50);
    // Only the id is matched; the count of 0 in the record plays no part.
    EXPECT_TRUE(run->CheckIsHadReward({40001, 0}));
    EXPECT_FALSE(run->CheckIsHadReward({40002, 0}));
    run->SetEquipmentRankingData({kRifle, 12.5f});
    // Damage adds up per piece, 12.5 + 2.5 = 15, and the other pieces' entries stay untouched.
    run->SetEquipmentRankingData({kRifle, 2.5f});
    EXPECT_FLOAT_EQ(run->equipmentRankingDataList[1].damage, 15);
    EXPECT_FLOAT_EQ(run->equipmentRankingDataList[0].damage, 0);
}

TEST_F(BattleRunTest, AccelerationSpeedsTheBattleUntilItIsLeft) {
    Enter();
    run->btn_Accelerate->Press();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.5f);
    EXPECT_EQ(run->btn_Accelerate->gameObject()->GetComponent<engine::Image>()->sprite, "Btn_Speed2");
    // The battle is left while still accelerated. The time scale is global, so without a reset on
    // leaving the faster speed would carry on outside the battle.
    run->ExitBattle();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(run->isAccelerate);
    EXPECT_EQ(run->btn_Accelerate->gameObject()->GetComponent<engine::Image>()->sprite, "Btn_Speed1");
}

TEST_F(BattleRunTest, MoneyAndDiamondChangesThatWouldGoNegativeAreRefused) {
    global->SetMoney(500 - Money());
    global->SetDiamond(30 - global->GetDiamond());
    screen->UpdateMoneyText(0);
    EXPECT_EQ(screen->moneyText->text, "500") << "a zero change only refreshes the label";
    // 500 - 501 would be -1, so the whole change is dropped; the amount is not cut down to 0.
    screen->UpdateMoneyText(-501);
    EXPECT_EQ(Money(), 500);
    screen->UpdateMoneyText(-200);
    EXPECT_EQ(Money(), 300);
    EXPECT_EQ(screen->moneyText->text, "300");
    screen->UpdateDiamondText(-50);
    EXPECT_EQ(global->GetDiamond(), 30);
    // Spending down to exactly 0 is allowed; only a result below it is refused.
    screen->UpdateDiamondText(-30);
    EXPECT_EQ(global->GetDiamond(), 0);
    EXPECT_EQ(screen->diamondText->text, "0");
}

TEST_F(BattleRunTest, OverlappingEndMoneyCountsEndOnTheLastTotal) {
    global->SetMoney(1000 - Money());
    screen->UpdateMoneyText(0);
    // Two values move apart here: the stored money jumps to 1300, while startMoney, the number on
    // the label, climbs there from 1000.
    screen->UpdateEndMoney(300);
    EXPECT_EQ(Money(), 1300) << "the money is there at once";
    StepSeconds(0.5f);
    EXPECT_GT(screen->startMoney, 1000);
    EXPECT_LT(screen->startMoney, 1300) << "the label is counting";
    // Starts a second count while the first is halfway. The target is now 1300 + 200 = 1500.
    screen->UpdateEndMoney(200);
    // This is 1.1 s after the first count began but only 0.6 s into the second, so the label must
    // still be on its way.
    StepSeconds(0.6f);
    EXPECT_LT(screen->startMoney, 1500) << "the second count runs its own second";
    StepSeconds(0.5f);
    EXPECT_EQ(screen->startMoney, 1500);
    EXPECT_EQ(screen->moneyText->text, DataCollection::StringUtils::FormatCurrency(1500, 1));
    // Gives a first count that was still alive the time to write its own end value, 1300, over the
    // label's 1500.
    StepSeconds(1);
    EXPECT_EQ(screen->startMoney, 1500) << "the first count did not come back";
    // A change below zero is refused here too: 1500 - 2000 leaves the 1500 as it was.
    screen->UpdateEndMoney(-2000);
    EXPECT_EQ(Money(), 1500);
}

TEST_F(BattleRunTest, TapsLeaveAnEffectEachForTwoSeconds) {
    PoolTool* taps = screen->poolTool.Get();
    for (int tap = 0; tap < 3; ++tap) {
        // Press and release get a frame each, so the three taps, at x 100, 150 and 200, are
        // separate presses and not one long hold.
        engine::Input::FeedPointerDown({100.0f + 50 * static_cast<float>(tap), 800});
        StepFrame();
        engine::Input::FeedPointerUp({100.0f + 50 * static_cast<float>(tap), 800});
        StepFrame();
    }
    int shown = 0;
    // Effects in use are the active children of the pool's object, so counting them counts the
    // taps that still show.
    for (auto& child : taps->gameObject()->children()) shown += child->activeSelf() ? 1 : 0;
    EXPECT_EQ(shown, 3);
    StepSeconds(BattleMainManager::kTapEffectSeconds + 0.1f);
    // All three are back in the pool, ready for reuse, not destroyed.
    EXPECT_EQ(taps->CountInactive(), 3u);
}

TEST_F(BattleRunTest, TheFreezeHaltsTheBattleAndTheResumeKeepsTheLastLevelsTimerOff) {
    Enter();
    PastTheBanner();
    auto* zombieObj = engine::GameObject::Create("Zombie");
    auto* zombie = zombieObj->AddComponent<Zombie>();
    // Given hit points and the right to move, so that the freeze has a flag to clear and the
    // resume has one to restore.
    zombie->currentHp = 10;
    zombie->isCanMove = true;
    // The freeze and the resume must reach this zombie through the spawner's list, as nothing else
    // in the test links the two.
    spawner->totalZombiesList.emplace_back(zombie);
    for (int level : {30010, 30020}) {
        SCOPED_TRACE(level);
        levels->currentLevel = level;
        // No time is stepped between freeze, checks and resume, so both have to take effect within
        // the call.
        BattleFreeze::Freeze();
        EXPECT_FALSE(run->isAccumulateBattleTime);
        EXPECT_FALSE(spawner->isCreateZombie);
        EXPECT_FALSE(levels->isTimeLevel);
        EXPECT_FALSE(zombie->isCanMove);
        EXPECT_TRUE(deployment->isPause);
        BattleFreeze::Unfreeze();
        EXPECT_TRUE(run->isAccumulateBattleTime);
        EXPECT_TRUE(spawner->isCreateZombie);
        // Expected on for 30010 and off for 30020, the one flag that the resume does not simply
        // switch back on.
        EXPECT_EQ(levels->isTimeLevel, level != 30020);
        EXPECT_TRUE(zombie->isCanMove);
        EXPECT_TRUE(deployment->isResume);
    }
}

}  // namespace
}  // namespace gg
