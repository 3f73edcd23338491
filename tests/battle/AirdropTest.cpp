// The airdrop panel and the flying crate on the screen the scene builds: the effect lines, the three effects taken
// by advert or for diamonds and their end, the panel's freeze, leaving the battle, and the crate's wait, stay,
// advert and pause.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/AirdropItem.h"
#include "battle/AirdropManager.h"
#include "battle/BattleFreeze.h"
#include "battle/BattleGridWorld.h"
#include "battle/MoveAirDropItem.h"
#include "core/TimerTool.h"
#include "data/AppConfig.h"
#include "data/config/SynthesisConfig.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/RealAttributeConfig.h"
#include "scenes/battle/Airdrops.h"

namespace gg {
namespace {

using Mode = engine::AdvertStandIn::Mode;

class AirdropTest : public testworld::BattleGridWorld {
protected:
    void SetUp() override {
        BattleGridWorld::SetUp();
        auto* config = engine::GameObject::Create("AppConfig")->AddComponent<AppConfig>();
        config->isNeedAd = true;
        damage = engine::GameObject::Create("RealAttributeConfig")->AddComponent<RealAttributeConfig>();
        scenes::BuildBattleAirdrops(roots);
        // Gives the new objects two frames to start before the screen's reference to the manager
        // is read.
        StepFrames(2);
        airdrops = screen->airdropManager.Get();
        ASSERT_TRUE(airdrops);
        crate = airdrops->moveAirDropItem.Get();
        ASSERT_TRUE(crate && airdrops->airdropItemList.size() == 3);
    }
    void TearDown() override {
        engine::AdvertStandIn::Reset();
        BattleGridWorld::TearDown();
    }
    static void Adverts(Mode mode) { engine::AdvertStandIn::Set({mode, 0}); }
    AirdropItem* Item(std::size_t i) const { return airdrops->airdropItemList[i].Get(); }
    TimerTool* CrateTimer() const { return crate->movingAirDropTimerTool.Get(); }
    bool DiamondAreaShown() const { return airdrops->diamondPart->activeSelf(); }
    bool PanelShown() const { return airdrops->panel->activeSelf(); }
    // The value now in force for one effect, 0 while it isn't running. A type outside the switch
    // gives -1, which no test expects.
    float Effect(AirdropType type) const {
        switch (type) {
            case AirdropType::BattlefieldCritical:
                return damage->airDropEffectCritical;
            case AirdropType::BattlefieldCriticalDamage:
                return damage->airDropEffectCriticalDamage;
            case AirdropType::BattlefieldArmor:
                return damage->airDropEffectArmor;
        }
        return -1;
    }
    // Expected values come from the table itself, so a changed table entry does not break the
    // comparisons. The id must exist, as the result is dereferenced unchecked.
    static float TableValue(int id) { return SynthesisConfig::Instance()->GetSynthesis(id)->Value; }
    /// A battle whose clock runs, the start banner gone.
    void Battle() {
        Enter();
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(StepUntil([this] { return run->isAccumulateBattleTime; }, 4));
    }
    /// The panel opened and the effect's advert button pressed.
    void TakeByAdvert(std::size_t i) {
        // No frame is stepped between opening and closing, so the panel's freeze costs the battle
        // no time. The panel is closed whatever the advert answered.
        airdrops->openButton->Press();
        Item(i)->adButton->Press();
        airdrops->closeButton->Press();
    }
    // The default covers the longest wait of 180 s plus the flight in.
    bool CrateArrives(float maxSeconds = 190) {
        return StepUntil([this] { return crate->IsTappable(); }, maxSeconds);
    }
    // Reads four separate flags, so a resume that forgets one of them is caught.
    bool BattleRuns() const {
        return run->isAccumulateBattleTime && spawner->isCreateZombie && levels->isTimeLevel && !deployment->isPause;
    }

    RealAttributeConfig* damage = nullptr;
    AirdropManager* airdrops = nullptr;
    MoveAirDropItem* crate = nullptr;
};

TEST_F(AirdropTest, TheEffectLinesShowTheValueAsAPercentAndTheDurationInMinutes) {
    Battle();
    airdrops->openButton->Press();
    EXPECT_EQ(Item(0)->detailText->text, "Critical chance <color=#ffae00>+20%</color>");
    EXPECT_EQ(Item(1)->detailText->text, "Critical damage <color=#ffae00>+50%</color>");
    EXPECT_EQ(Item(2)->detailText->text, "Armour piercing <color=#ffae00>+30%</color>");
    EXPECT_EQ(Item(0)->durationText->text, "5 min");
    EXPECT_EQ(airdrops->buyDiamondText->text, "20");
    airdrops->closeButton->Press();

    // A fraction whose hundredfold is not exact in single precision still reads as a whole percent.
    SynthesisConfig::Instance()->GetSynthesis(49016)->Value = 0.15f;
    airdrops->duration = 90;
    // Opening fills the texts anew, so both changes show: 0.15 reads as 15%, and 90 s as 1.5 min.
    airdrops->openButton->Press();
    EXPECT_EQ(Item(0)->detailText->text, "Critical chance <color=#ffae00>+15%</color>");
    EXPECT_EQ(Item(0)->durationText->text, "1.5 min");
}

TEST_F(AirdropTest, TheOpenPanelHaltsTheBattleAndTheCrateAndClosingResumesThem) {
    Battle();
    const float counted = CrateTimer()->GetTimeCounter();
    airdrops->openButton->Press();
    EXPECT_TRUE(PanelShown());
    EXPECT_FALSE(run->isAccumulateBattleTime);
    EXPECT_FALSE(spawner->isCreateZombie);
    EXPECT_TRUE(deployment->isPause);
    StepSeconds(5);
    EXPECT_FLOAT_EQ(CrateTimer()->GetTimeCounter(), counted) << "the crate waits with the battle";
    airdrops->closeButton->Press();
    EXPECT_FALSE(PanelShown());
    EXPECT_TRUE(BattleRuns());
    StepSeconds(1);
    EXPECT_GT(CrateTimer()->GetTimeCounter(), counted + 0.9f);
}

TEST_F(AirdropTest, OpeningDuringTheVictoryOrDefeatDelayDoesNothing) {
    Battle();
    for (bool victory : {true, false}) {
        (victory ? run->isVictory : run->isDefend) = true;
        // Calls the method directly, so the refusal is tested in OpenPanel itself and not in the
        // state of its button.
        airdrops->OpenPanel();
        EXPECT_FALSE(PanelShown());
        // A refused opening must not freeze either: with no panel shown, there is no close button
        // to lift the freeze.
        EXPECT_TRUE(run->isAccumulateBattleTime) << "not frozen";
        run->isVictory = run->isDefend = false;
    }
}

TEST_F(AirdropTest, EffectsTakenByAdvertRunTheirDurationAndTheDiamondAreaHidesOnlyWhileAllThreeRun) {
    Battle();
    TakeByAdvert(0);
    EXPECT_TRUE(Item(0)->isGet);
    EXPECT_FLOAT_EQ(Effect(AirdropType::BattlefieldCritical), TableValue(49016));
    EXPECT_EQ(Item(0)->airdropShowImage->sprite, "Airdrop_Critical");
    // The odd half second keeps the time text checked below away from a change of second.
    StepSeconds(100.5f);
    TakeByAdvert(1);
    EXPECT_TRUE(DiamondAreaShown()) << "two of three";
    TakeByAdvert(2);
    EXPECT_FALSE(DiamondAreaShown()) << "all three";
    EXPECT_FLOAT_EQ(Effect(AirdropType::BattlefieldArmor), TableValue(49018));

    // Reopened, a running effect shows the time it has left.
    airdrops->openButton->Press();
    EXPECT_FALSE(Item(0)->adButton->gameObject()->activeSelf());
    EXPECT_TRUE(Item(0)->timePart->activeSelf());
    // 300 - 100.5 = 199.5 s are left, shown rounded down as 3 min 19 s.
    EXPECT_EQ(Item(0)->timeText->text, "03M 19S");
    EXPECT_NEAR(Item(0)->timeSlider->fillAmount, 200.0f / 300, 0.01f);

    // The first ends under the open panel: its advert button is back with one action, and the area shows again.
    StepSeconds(200);
    // The first effect has now run 300.5 s and the other two 200 s. Effects run on under the open
    // panel, unlike the crate's timer, which the freeze holds.
    EXPECT_FALSE(Item(0)->isGet);
    EXPECT_EQ(Effect(AirdropType::BattlefieldCritical), 0);
    EXPECT_EQ(Item(0)->airdropShowImage->sprite, "Airdrop_CriticalOff");
    EXPECT_TRUE(Item(0)->adButton->gameObject()->activeSelf());
    // A second listener left from an earlier showing would ask for two adverts at one press.
    EXPECT_EQ(Item(0)->adButton->onClick.GetListenerCount(), 1u);
    EXPECT_FALSE(Item(0)->timePart->activeSelf());
    EXPECT_TRUE(DiamondAreaShown());
    EXPECT_TRUE(Item(1)->isGet && Item(2)->isGet);
    Item(0)->adButton->Press();
    EXPECT_TRUE(Item(0)->isGet) << "taken again from the button shown at its end";
}

TEST_F(AirdropTest, AnAdvertNotWatchedTakesNoEffect) {
    Battle();
    Adverts(Mode::Fail);
    TakeByAdvert(1);
    // Leaves time for a late answer before checking that nothing was taken.
    StepFrames(2);
    EXPECT_FALSE(Item(1)->isGet);
    EXPECT_EQ(Effect(AirdropType::BattlefieldCriticalDamage), 0);
    EXPECT_TRUE(Item(1)->adButton->gameObject()->activeSelf());
    EXPECT_TRUE(BattleRuns()) << "the closed panel let the battle go on";
}

TEST_F(AirdropTest, BuyingAllForDiamondsRestartsEveryEffectAtItsFullDurationAndChargesInFull) {
    Battle();
    // SetDiamond adds its argument to the balance, so passing the difference brings the balance to
    // exactly 50.
    global->SetDiamond(50 - global->GetDiamond());
    TakeByAdvert(0);
    StepSeconds(100);
    airdrops->openButton->Press();
    EXPECT_EQ(airdrops->buyButton->gameObject()->GetComponent<engine::Image>()->sprite, "Airdrop_Buy");
    airdrops->buyButton->Press();
    // 50 - 20: the full price is charged although one effect was already running.
    EXPECT_EQ(global->GetDiamond(), 30);
    EXPECT_EQ(screen->startDiamond, 30) << "shown on the top bar";
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(Item(i)->isGet);
        // Exactly 0, since no frame has passed since the purchase; the first effect's counter
        // stood at 100 s before it.
        EXPECT_FLOAT_EQ(airdrops->timerToolList[i]->GetTimeCounter(), 0) << "restarted, " << i;
        EXPECT_EQ(Item(i)->timeText->text, "05M 00S");
    }
    EXPECT_FLOAT_EQ(Effect(AirdropType::BattlefieldCriticalDamage), TableValue(49017));
    EXPECT_FALSE(DiamondAreaShown());
    airdrops->closeButton->Press();
    // Checks at 299 s and 301 s close in on the 300 s. Without the restart, the first effect would
    // have ended after 200 s.
    StepSeconds(299);
    EXPECT_TRUE(Item(0)->isGet) << "the full 300 s again";
    StepSeconds(2);
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Item(i)->isGet);
    EXPECT_TRUE(DiamondAreaShown());
}

TEST_F(AirdropTest, BelowThePriceTheBuyButtonIsGreyAndSellsNothing) {
    Battle();
    global->SetDiamond(19 - global->GetDiamond());
    airdrops->openButton->Press();
    EXPECT_EQ(airdrops->buyButton->gameObject()->GetComponent<engine::Image>()->sprite, "Airdrop_BuyGrey");
    EXPECT_EQ(airdrops->buyButton->onClick.GetListenerCount(), 0u);
    // The button has no action to press, so the method is called directly to show that it checks
    // the price by itself.
    airdrops->DiamondBuy();
    EXPECT_EQ(global->GetDiamond(), 19);
    EXPECT_FALSE(Item(0)->isGet);
    // Opened again with enough: one action, not two.
    airdrops->closeButton->Press();
    // Adds 1 to the 19, reaching exactly the price, which is enough to buy.
    global->SetDiamond(1);
    airdrops->openButton->Press();
    // A second opening without a close must replace the button's action, not add another one
    // beside it.
    airdrops->openButton->Press();
    EXPECT_EQ(airdrops->buyButton->onClick.GetListenerCount(), 1u);
}

TEST_F(AirdropTest, LeavingTheBattleEndsTheEffectsAndParksTheCrate) {
    Battle();
    global->SetDiamond(50);
    airdrops->openButton->Press();
    airdrops->buyButton->Press();
    airdrops->closeButton->Press();
    ASSERT_TRUE(CrateArrives());
    // Left without an Unfreeze on purpose of the test: exiting has to work from a frozen battle,
    // and the next battle must not inherit the freeze.
    BattleFreeze::Freeze();
    run->ExitBattle();
    for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Item(i)->isGet);
    EXPECT_EQ(damage->airDropEffectCritical, 0);
    EXPECT_EQ(damage->airDropEffectCriticalDamage, 0);
    EXPECT_EQ(damage->airDropEffectArmor, 0);
    EXPECT_TRUE(DiamondAreaShown());
    EXPECT_FALSE(crate->IsTappable());
    EXPECT_EQ(crate->movingAirDropPart->transform()->position(), crate->movingAirDropPartOriginPosition);
    EXPECT_FALSE(CrateTimer()->isStartTiming);
    // Longer than the longest wait of 180 s, so a crate timer still running would have brought the
    // crate in.
    StepSeconds(200);
    EXPECT_EQ(crate->movingAirDropPart->transform()->position(), crate->movingAirDropPartOriginPosition)
        << "no crate between battles";

    // The next battle's crate counts from its start, although the last battle was left frozen.
    Battle();
    EXPECT_TRUE(CrateTimer()->isStartTiming);
    EXPECT_TRUE(CrateArrives());
}

TEST_F(AirdropTest, TheCrateWaitsFliesInStaysThirtySecondsAndWaitsAgain) {
    Battle();
    EXPECT_FALSE(crate->IsTappable());
    // The wait is drawn from a range, so its value is read from the timer instead of being
    // assumed.
    const float wait = CrateTimer()->time;
    EXPECT_GE(wait, 120);
    EXPECT_LE(wait, 180);
    // Stops one second short of the arrival: with a wait of 150 s and 2 s already counted, it
    // steps 147 s.
    StepSeconds(wait - CrateTimer()->GetTimeCounter() - 1);
    EXPECT_EQ(crate->movingAirDropPart->transform()->position(), crate->movingAirDropPartOriginPosition);
    ASSERT_TRUE(CrateArrives(1 + crate->movingDuration + 0.5f));
    const float y = crate->movingAirDropPart->transform()->position().y;
    // Takes the two limits in either order, as nothing here fixes which of them is the larger.
    EXPECT_GE(y, std::min(crate->minY, crate->maxY) - 0.01f);
    EXPECT_LE(y, std::max(crate->minY, crate->maxY) + 0.01f);
    EXPECT_TRUE(crate->shine->activeSelf());
    // One timer serves both phases: on landing, its time changes from the wait to the length of
    // the stay.
    EXPECT_FLOAT_EQ(CrateTimer()->time, crate->existDuration);
    StepSeconds(crate->existDuration - 0.5f);
    EXPECT_TRUE(crate->IsTappable());
    StepSeconds(1);
    EXPECT_FALSE(crate->IsTappable()) << "untouched, it leaves after its stay";
    EXPECT_FALSE(crate->shine->activeSelf());
    EXPECT_EQ(crate->movingAirDropPart->transform()->position(), crate->movingAirDropPartOriginPosition);
    EXPECT_GE(CrateTimer()->time, 120);
}

TEST_F(AirdropTest, AWaitShorterThanTheFlightStillLandsTheCrate) {
    crate->refreshMinInterval = crate->refreshMaxInterval = 1;  // the wait loops during the 3 s flight
    Battle();
    // Leaves room for one wait and one flight, so a flight begun again by each repeated wait would
    // miss this limit.
    EXPECT_TRUE(CrateArrives(1 + crate->movingDuration + 0.5f));
}

TEST_F(AirdropTest, EveryFreezeHoldsTheCrateAndALandingUnderAFreezeHoldsItsStay) {
    Battle();
    // One second past the wait puts the crate in mid-flight, since the flight takes longer than
    // that.
    StepSeconds(CrateTimer()->time - CrateTimer()->GetTimeCounter() + 1);  // flying in
    ASSERT_FALSE(crate->IsTappable());
    BattleFreeze::Freeze({.stopAttackingZombies = true});
    // The freeze holds the timer but not the movement, so the crate still lands while the battle
    // stands.
    ASSERT_TRUE(CrateArrives(crate->movingDuration));
    StepSeconds(60);
    EXPECT_TRUE(crate->IsTappable()) << "its 30 s wait for the battle";
    // The stay is set up on landing but has not begun to count, so its full length is still to run
    // after the Unfreeze.
    EXPECT_FLOAT_EQ(CrateTimer()->GetTimeCounter(), 0);
    BattleFreeze::Unfreeze({.stopAttackingZombies = true});
    StepSeconds(crate->existDuration + 0.5f);
    EXPECT_FALSE(crate->IsTappable());
}

// The crate's advert: a watched one raises one mounted gun's grade; one not watched, or a reward with no gun
// mounted, leaves the battle running all the same.
TEST_F(AirdropTest, TheCratesAdvertRaisesOneRandomGunAndEveryAnswerResumesTheBattle) {
    Battle();
    Gun* pistol = MountGun(2201, {100, 400}, true, kPistol, 2);
    // Grades 2 and 3 add up to 5, so one raise gives 6 whichever gun is picked, and the test needs
    // no fixed random choice.
    Gun* rifle = MountGun(2202, {200, 400}, true, kRifle, 3);
    ASSERT_TRUE(CrateArrives());

    Adverts(Mode::Fail);
    crate->movingAirDropButton->Press();
    EXPECT_TRUE(BattleRuns()) << "a failed advert leaves no freeze behind";
    EXPECT_EQ(pistol->level + rifle->level, 5);
    EXPECT_TRUE(crate->IsTappable()) << "it stays for the rest of its 30 s";

    // An advert that gives no answer keeps the game in the state between press and reply, where
    // the freeze can be looked at.
    Adverts(Mode::Never);
    crate->movingAirDropButton->Press();
    EXPECT_FALSE(run->isAccumulateBattleTime) << "frozen while the advert shows";
    EXPECT_FALSE(CrateTimer()->isStartTiming);

    // Another advert takes the unanswered one's place; the crate waited with the battle, still there.
    engine::AdvertStandIn::Reset();
    ASSERT_TRUE(crate->IsTappable());
    crate->movingAirDropButton->Press();
    EXPECT_TRUE(BattleRuns());
    EXPECT_EQ(pistol->level + rifle->level, 6) << "one grade to one gun";
    // Together with the sum of 6, this leaves just the grades 3 and 3 or 2 and 4.
    EXPECT_TRUE(pistol->level == 3 || rifle->level == 4);
    EXPECT_FALSE(crate->IsTappable()) << "parked at once";
    EXPECT_FLOAT_EQ(CrateTimer()->time, MoveAirDropItem::kRestartSeconds);
    // The tap first sets a short restart time; the next wait of at least 120 s is drawn once that
    // has run out.
    StepSeconds(0.2f);
    EXPECT_GE(CrateTimer()->time, 120) << "and waiting again";

    // The reward looks for a gun in this list. Finding none, it must still lift the freeze and
    // park the crate.
    deployment->currentGunItems.clear();
    ASSERT_TRUE(CrateArrives());
    engine::LogCapture log;
    crate->movingAirDropButton->Press();
    EXPECT_TRUE(BattleRuns()) << "no gun to raise";
    EXPECT_TRUE(log.Contains("no gun is mounted"));
    EXPECT_FALSE(crate->IsTappable());
}

}  // namespace
}  // namespace gg
