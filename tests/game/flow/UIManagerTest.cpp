/*
 * Exercises the HUD of a running hospital: money and diamonds, star levels, the star pass, the
 * tip, and what happens when a scene is left or entered. SetUp starts scene 1 and keeps the HUD
 * pointer; the cases then put its public fields into a chosen state, call a method and read the
 * result. The amounts live in Global() while the texts belong to the HUD, so the money cases
 * compare both. Stepping time matters because the delayed money save, the star animation and the
 * fade finish later than the call that starts them.
 */
#include <gtest/gtest.h>

#include "actors/Joystick.h"
#include "actors/PlayerController.h"
#include "core/HudLink.h"
#include "data/MultilingualConfig.h"
#include "game/GameWorld.h"
#include "game/data/save/SaveWorld.h"
#include "progression/MapManager.h"
#include "progression/UpgradePanelManager.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "rewards/save/UIStarPassManagerSave.h"
#include "support/Adverts.h"

namespace gg {
namespace {

// The HUD of a playable hospital.
class UIManagerTest : public testworld::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        // A fatal failure in SetUp keeps googletest from running the test body, so the cases can
        // use hud without checking it.
        ASSERT_TRUE(StartGame(1));
        hud = Hud();
        ASSERT_NE(hud, nullptr);
    }
    // UpdateMoneyText takes a difference, so the target is converted: going from 200 to 100 passes
    // -100. The change runs through the HUD, so its text follows.
    void SetMoney(int amount) { hud->UpdateMoneyText(amount - Global()->GetMoney()); }
    // SetDiamond adds to the present amount despite its name: going from 6 to 5 passes -1. This
    // calls Global() directly, not UpdateDiamondText.
    void SetDiamonds(int amount) { Global()->SetDiamond(amount - Global()->GetDiamond()); }
    /// Flushes, so that a later save shows as the preferences having nothing left to write.
    static void Flush() { engine::PlayerPrefs::Save(); }
    // Says something about a particular call only if Flush ran before it, since earlier unsaved
    // changes count as well.
    static bool Saved() { return !engine::PlayerPrefs::HasUnsavedChanges(); }
    /// The money as the preferences file holds it (encrypted text).
    std::string StoredMoney() const { return std::get<1>(testworld::ReadStoredTable(data.path())["money"]); }

    UIManager* hud = nullptr;
};

TEST_F(UIManagerTest, EnteringTheRestaurantShowsTheStartingMoney) {
    EXPECT_EQ(hud->moneyText->text, "200");
    EXPECT_EQ(hud->diamondText->text, "0");
    // The text reads stars held over the target of the present level, and level 1 asks for 10.
    EXPECT_EQ(hud->startText->text, "0/10");
    EXPECT_EQ(hud->levelText->text, "1");
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(Joystick::Instance()->isInput);
    EXPECT_TRUE(PlayerController::Instance()->canMove);
    EXPECT_TRUE(PlayerController::Instance()->arrowRotation->isOpenArrow);
}

TEST_F(UIManagerTest, MoneyAndStarsOfTheFloorReachTheHud) {
    SetMoney(100);
    HudLink::UpdateMoneyText(40);
    EXPECT_EQ(Global()->GetMoney(), 140);
    EXPECT_EQ(hud->moneyText->text, "140");
    HudLink::AddStarCount(3);
    EXPECT_EQ(hud->currentStartCount, 3);
}

TEST_F(UIManagerTest, UpdateMoneyTextAddsAtOnceWithoutSavingAndRefusesANegativeResult) {
    SetMoney(100);
    // Without this flush the changes made by SetMoney could be what keeps Saved() false at the
    // end.
    Flush();
    hud->UpdateMoneyText(1400);
    EXPECT_EQ(Global()->GetMoney(), 1500);
    EXPECT_EQ(hud->startMoney, 1500);
    // 1500 is shortened for display, while Global() and startMoney keep the exact amount.
    EXPECT_EQ(hud->moneyText->text, "1.5K");
    // One more than the 1500 held, so the whole charge is refused and no part of it is taken. The
    // -1500 below is accepted and leaves exactly 0.
    hud->UpdateMoneyText(-1501);
    EXPECT_EQ(Global()->GetMoney(), 1500) << "a charge beyond the money is refused";
    EXPECT_EQ(hud->moneyText->text, "1.5K");
    hud->UpdateMoneyText(-1500);
    EXPECT_EQ(Global()->GetMoney(), 0);
    // Goes past the one second after which UpdateEndMoney saves, so a delayed save of that kind
    // would have run by now.
    StepSeconds(1.5f);
    EXPECT_FALSE(Saved()) << "UpdateMoneyText does not save";
}

TEST_F(UIManagerTest, UpdateEndMoneyRefusesMoreThanTheMoneyAndChangesNothing) {
    SetMoney(100);
    Flush();
    const std::string stored = StoredMoney();
    hud->UpdateEndMoney(-150);
    EXPECT_EQ(Global()->GetMoney(), 100);
    EXPECT_EQ(hud->moneyText->text, "100");
    // The refusal is checked again after the save delay, so a charge or a write that came late
    // would be noticed too.
    StepSeconds(1.5f);
    EXPECT_EQ(Global()->GetMoney(), 100);
    EXPECT_EQ(StoredMoney(), stored);
}

TEST_F(UIManagerTest, UpdateEndMoneyChargesAtOnceAndSavesOneSecondLater) {
    SetMoney(100);
    Flush();
    // The encrypted texts are only compared with each other, so the case needs no decrypted value.
    const std::string before = StoredMoney();
    hud->UpdateEndMoney(-100);
    EXPECT_EQ(Global()->GetMoney(), 0);
    EXPECT_EQ(hud->startMoney, 0);
    // The charge counts at once, but the file still holds the old text at 0.9 s. The next step
    // reaches 1.1 s, when the save has run.
    StepSeconds(0.9f);
    EXPECT_EQ(StoredMoney(), before) << "the save waits for the money count";
    EXPECT_EQ(hud->moneyText->text, "0");
    StepSeconds(0.2f);
    EXPECT_NE(StoredMoney(), before);
    EXPECT_TRUE(Saved());
}

TEST_F(UIManagerTest, ADiamondChargeBeyondTheDiamondsIsRefusedButTheGameIsSaved) {
    SetDiamonds(5);
    hud->UpdateDiamondText(1);
    EXPECT_EQ(hud->diamondText->text, "6");
    Flush();
    // Brings the 6 back to 5, so the charge of 10 would end at -5 and has to be refused.
    SetDiamonds(5);
    hud->UpdateDiamondText(-10);
    EXPECT_EQ(Global()->GetDiamond(), 5);
    EXPECT_TRUE(Saved()) << "saved in every case";
}

TEST_F(UIManagerTest, StarsRaiseTheLevelAfterTheAnimation) {
    ASSERT_EQ(hud->currentStartLevel, 1);
    // 8 + 5 makes 13, which passes level 1's target of 10. Stars are not spent on a level: the
    // text goes on as 13/20, not 3/20.
    hud->currentStartCount = 8;
    hud->AddStartCount(5, true);
    // One frame is enough for the animation to show, but the level must still be 1, because it
    // rises only when the animation has ended.
    StepFrame();
    EXPECT_TRUE(hud->startAnim->activeSelf());
    EXPECT_EQ(hud->currentStartLevel, 1);
    StepSeconds(1.2f);
    EXPECT_FALSE(hud->startAnim->activeSelf());
    EXPECT_EQ(hud->currentStartLevel, 2);
    EXPECT_TRUE(hud->isOpenStarButton);
    EXPECT_TRUE(hud->isOpenStarPass);
    // Exactly one listener: a second one would run the button's action twice for each press.
    EXPECT_EQ(hud->starButton->onClick.GetListenerCount(), 1u);
    EXPECT_TRUE(hud->upgradePanel->activeSelf());
    EXPECT_EQ(UpgradePanelManager::Instance()->level, 2);
    EXPECT_FALSE(Joystick::Instance()->isInput) << "the level-up panel holds the joystick";
    EXPECT_EQ(UIStarPassManagerSave::Instance()->starPassManager->hospitalStarLevel, 2);
    EXPECT_EQ(hud->startText->text, "13/20");
    EXPECT_EQ(hud->levelText->text, "2");
    // The bar gets another 0.4 s before it is read, and it ends at 13 / 20 = 0.65.
    StepSeconds(0.4f);
    EXPECT_NEAR(hud->slider->fillAmount, 13.0f / 20.0f, 1e-4f);
}

TEST_F(UIManagerTest, StarsWithoutTheAnimationKeepItHidden) {
    // The second argument turns off the animation alone; the stars still count, 0 + 2 giving
    // "2/10".
    hud->AddStartCount(2, false);
    StepFrame();
    EXPECT_FALSE(hud->startAnim->activeSelf());
    StepSeconds(1.2f);
    EXPECT_EQ(hud->startText->text, "2/10");
}

TEST_F(UIManagerTest, AtMostOneLevelIsGainedPerUpdate) {
    hud->currentStartCount = 100;  // enough for every level
    // 100 is far beyond the targets 10 and 20, yet each call climbs a single level, so level 3
    // takes two calls. "100/23" shows that the count may stand above the target in the meantime.
    hud->UpdateStartSlider();
    EXPECT_EQ(hud->currentStartLevel, 2);
    hud->UpdateStartSlider();
    EXPECT_EQ(hud->currentStartLevel, 3);
    EXPECT_EQ(hud->startText->text, "100/23");
}

TEST_F(UIManagerTest, LevelTwelveIsTheLast) {
    // 300 + 100 makes 400, well over the target of 110. With no level to follow, the count keeps
    // growing while level and target stay as they are.
    hud->currentStartLevel = 12;
    hud->currentStartCount = 300;
    hud->AddStartCount(100, true);
    StepSeconds(1.2f);
    EXPECT_EQ(hud->currentStartLevel, 12);
    EXPECT_EQ(hud->startText->text, "400/110");
    EXPECT_EQ(hud->levelText->text, "12");
}

TEST_F(UIManagerTest, TheStarButtonOpensThePass) {
    // Opened directly because the hospital is still at star level 1; in the level-up case the
    // button opens with level 2.
    hud->OpenStarButton(true);
    // Shown first, so that finding it hidden below proves that the press closed it.
    hud->starPanel->SetActive(true);
    hud->starButton->Press();
    StarPassManager* pass = UIStarPassManagerSave::Instance()->starPassManager.Get();
    EXPECT_TRUE(hud->passPanel->activeSelf());
    EXPECT_TRUE(pass->obj_Discount->activeSelf());
    EXPECT_FALSE(hud->starPanel->activeSelf());
    EXPECT_FALSE(hud->tipPanel->activeSelf());
    EXPECT_FALSE(Joystick::Instance()->isInput);
    EXPECT_EQ(pass->hospitalStarLevel, 1);
}

TEST_F(UIManagerTest, TheTipShowsTheEntryAskedFor) {
    MultilingualConfig* tip = hud->tipMultilingualConfig.Get();
    EXPECT_EQ(tip->key, "9999");
    // Taken from the tip itself, so the case does not depend on the wording or the language of the
    // neutral text.
    const std::string neutral = tip->inputText->text;
    EXPECT_FALSE(neutral.empty());
    EXPECT_NE(neutral, "9999") << "the neutral tip has a text";
    hud->UpdateTipMultilingualConfig("0001");
    EXPECT_EQ(tip->key, "0001");
    hud->UpdateTipMultilingualConfig("9999");
    EXPECT_EQ(tip->inputText->text, neutral);
}

TEST_F(UIManagerTest, LoadSceneResetsTheVisitsState) {
    // Each field gets a value other than the one it is reset to, so a field that LoadScene missed
    // would show. isOpenStarPass is the exception and has to keep its true.
    hud->currentStartLevel = 5;
    hud->currentStartCount = 77;
    hud->isFirst = false;
    hud->isOpenToilet = true;
    hud->setGarbageBinActive = true;
    hud->isCreateSelfPackIceCream = true;
    hud->isOpenStaffOffice = true;
    hud->isOpenEatFoodSpeed = true;
    hud->eatFoodSpeedTime = 120;
    hud->isOpenStarPass = true;
    hud->LoadScene();
    EXPECT_EQ(hud->currentStartLevel, 1);
    EXPECT_EQ(hud->currentStartCount, 0);
    EXPECT_EQ(hud->startText->text, "0/10");
    EXPECT_EQ(hud->levelText->text, "1");
    EXPECT_EQ(hud->slider->fillAmount, 0);
    EXPECT_TRUE(hud->isFirst);
    EXPECT_FALSE(hud->isOpenToilet);
    EXPECT_FALSE(hud->setGarbageBinActive);
    EXPECT_FALSE(hud->isCreateSelfPackIceCream);
    EXPECT_FALSE(hud->isOpenStaffOffice) << "a new map has no staff office yet";
    EXPECT_FALSE(hud->isOpenEatFoodSpeed);
    EXPECT_EQ(hud->eatFoodSpeedTime, 0);
    EXPECT_TRUE(hud->isOpenStarPass) << "the star pass stays open";
}

TEST_F(UIManagerTest, TheInterstitialShowsOnceAfterABattle) {
    const int before = testsupport::InterstitialsShown();
    // Set by hand in place of a return from battle. The first EnterGame shows the interstitial and
    // clears the flag, so the second finds nothing to do.
    hud->isShowInst = true;
    hud->EnterGame();
    hud->EnterGame();
    EXPECT_EQ(testsupport::InterstitialsShown(), before + 1);
    EXPECT_FALSE(hud->isShowInst);
}

TEST_F(UIManagerTest, TheSignInIsDecidedOnTheFirstEntryOfAnInstallation) {
    // StartGame in SetUp has already entered the game once, so the decision is stored before this
    // case does anything.
    ASSERT_TRUE(engine::PlayerPrefs::HasKey("IsOpenSignIn"));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOpenSignIn"), 0) << "star level 1, no battle cleared";
    // Level 8 would lead to a different decision, but the stored key stops a new one. Once the key
    // is deleted, the same level stores 1.
    hud->currentStartLevel = 8;
    hud->EnterGame();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOpenSignIn"), 0) << "decided once, whatever it stored";
    engine::PlayerPrefs::DeleteKey("IsOpenSignIn");
    hud->EnterGame();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOpenSignIn"), 1);
}

TEST_F(UIManagerTest, TheNextMapUnlocksAfterTheBattleAndLevelTen) {
    MapManager* maps = UIMapManagerSave::Instance()->mapManager.Get();
    ASSERT_TRUE(maps->Item(1)->isLocked);
    // Both conditions are tried apart and then together: level 11 without the battle, the battle
    // with level 10, then both. The level has to be above 10, not equal to it.
    hud->currentStartLevel = 11;
    hud->EnterGame();
    EXPECT_TRUE(maps->Item(1)->isLocked) << "the hospital's battle is not cleared yet";
    maps->Item(0)->isClearanceBattle = true;
    hud->currentStartLevel = 10;
    hud->EnterGame();
    EXPECT_TRUE(maps->Item(1)->isLocked) << "level 10 is not enough";
    hud->currentStartLevel = 11;
    hud->EnterGame();
    EXPECT_FALSE(maps->Item(1)->isLocked);
    // Clearing the hospital opens the map after it and no further one.
    EXPECT_TRUE(maps->Item(2)->isLocked);
}

TEST_F(UIManagerTest, TheOfflineRewardFollowsTheMapAndLevel) {
    OfflineRewards* offline = UIMapManagerSave::Instance()->offlineRewards.Get();
    hud->isFirst = false;
    // Two hours are enough in themselves, so the level decides the first two entries: 3 clears the
    // seconds and hides the button, 4 shows it. For the last entry the level stays at 4 and zero
    // hours hide it again.
    offline->timeHour = 2;
    offline->timeSeconds = 500;
    hud->currentStartLevel = 3;
    hud->EnterGame();
    EXPECT_EQ(offline->timeSeconds, 0) << "no offline reward in the hospital below level 4";
    EXPECT_FALSE(offline->btn_Offline->activeSelf());
    hud->currentStartLevel = 4;
    hud->EnterGame();
    EXPECT_TRUE(offline->btn_Offline->activeSelf());
    offline->timeHour = 0;
    hud->EnterGame();
    EXPECT_FALSE(offline->btn_Offline->activeSelf());
}

TEST_F(UIManagerTest, TheFadeRunsItsActionAfterItsDelay) {
    // The action holds this counter by reference, so the fade has to run before the case returns.
    int calls = 0;
    hud->Fade([&] { ++calls; });
    // Nothing has run after 0.25 s and the action has run once by 0.3 s, so the delay ends between
    // the two.
    StepSeconds(0.25f);
    EXPECT_EQ(calls, 0);
    StepSeconds(0.05f);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace gg
