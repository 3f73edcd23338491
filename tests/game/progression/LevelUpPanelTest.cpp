// The star level-up panel of a playable hospital: the diamonds granted on opening, the second reward taken by each
// button, a refused purchase, the unlocks of a level and the camera visit after leaving.
#include <gtest/gtest.h>

#include "actors/CustomerSpawner.h"
#include "actors/Joystick.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "actors/save/CustomerSave.h"
#include "data/MultilingualConfig.h"
#include "data/PlayerInfo.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/VirtualCamera.h"
#include "flow/BtnManager.h"
#include "flow/save/UIBtnManagerSave.h"
#include "game/GameWorld.h"
#include "progression/AllObjectManager.h"
#include "progression/CameraLookAtManager.h"
#include "progression/UpgradePanelManager.h"
#include "restaurant/PropsSpawner.h"
#include "restaurant/RandomPropsManager.h"
#include "support/Adverts.h"
#include "support/CaseName.h"

namespace gg {
namespace {

// Runs the star level-up panel inside a started game and checks what opening it grants, which
// exits it offers and what each exit pays. SetUp starts a game for each test and fetches the
// panel. A test then sets the purse, opens the panel, presses a button and reads the result from
// the shared managers. ReachLevel is the usual way in, but the first test earns its stars and the
// video tests fill the panel directly. Purse, joystick, advert mode and map flags live outside the
// fixture, so a test must set whatever it depends on before opening.
class LevelUpPanelTest : public testworld::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        ASSERT_TRUE(StartGame(1));
        panel = UpgradePanelManager::Instance();
        ASSERT_NE(panel, nullptr);
    }
    // The advert mode is set through static calls, so it is reset here before the world goes down.
    // Otherwise a forced failure could carry over into a later test.
    void TearDown() override {
        engine::AdvertStandIn::Reset();
        GameWorldTest::TearDown();
    }
    // SetDiamond takes a change, not a total. With 3 held and 2 wanted, it is passed -1.
    static void SetDiamonds(int amount) { Global()->SetDiamond(amount - Global()->GetDiamond()); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }
    bool PanelOpen() const { return Hud()->upgradePanel->activeSelf(); }
    /// Opens the panel as the star bar does on reaching `level`.
    void ReachLevel(int level) {
        // The HUD's level and the argument of UpgradeStar are set separately, so both must get the
        // same number.
        Hud()->currentStartLevel = level;
        Hud()->UpgradeStar(level);
    }

    // Not owned. It is fetched again after each StartGame and must not be kept beyond the test's
    // world.
    UpgradePanelManager* panel = nullptr;
};

// Follows the balance through one visit: 0 at the start, 2 after opening, 4 after Get, and still 4
// after a late extra call.
TEST_F(LevelUpPanelTest, LevelTwoGrantsTwoDiamondsAndTwoMoreWithGetThenVisitsTheNextPanel) {
    SetDiamonds(0);
    Hud()->AddStartCount(10, false);
    // The world moves only when stepped, so this gives the star bar time to reach level 2 before
    // the asserts.
    StepSeconds(1.2f);
    ASSERT_EQ(Hud()->currentStartLevel, 2);
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(Global()->GetDiamond(), 2) << "granted when the panel opens";
    EXPECT_EQ(panel->levelText->text, "2");
    EXPECT_EQ(panel->diamondText->text, "+2");
    EXPECT_TRUE(panel->itemList[0]->activeSelf());
    EXPECT_TRUE(Shown(panel->btn_Get));
    // On other levels Close is hidden at opening and appears later, so a check made at once would
    // prove nothing about it.
    StepSeconds(2);
    EXPECT_FALSE(Shown(panel->btn_Close) || Shown(panel->btn_Diamond) || Shown(panel->btn_Movie))
        << "at level 2 Get is the only way out";
    EXPECT_FALSE(Joystick::Instance()->isInput);

    panel->btn_Get->Press();
    EXPECT_EQ(Global()->GetDiamond(), 4);
    EXPECT_FALSE(PanelOpen());
    EXPECT_FALSE(panel->itemList[0]->activeSelf());
    EXPECT_TRUE(Joystick::Instance()->isInput);
    // Calls the reward without a button, as a callback arriving after the panel has closed would.
    // The balance must not move.
    panel->GetReward(1, true);
    EXPECT_EQ(Global()->GetDiamond(), 4) << "a closed panel pays nothing more";

    // Leaving sends the camera to the next build panel, and the tip follows while it rests there.
    StepSeconds(0.6f);
    // Follow may be empty, so the pointer is asserted before its name is read.
    const engine::Transform* followed = CameraLookAtManager::Instance()->virtualCamera->Follow.Get();
    ASSERT_NE(followed, nullptr);
    EXPECT_EQ(followed->gameObject()->name(), "Panel-CreateDistrict");
    EXPECT_EQ(Hud()->tipMultilingualConfig->key, "0004");
}

TEST_F(LevelUpPanelTest, LevelFiveLeftWithCloseKeepsOnlyTheOpeningDiamonds) {
    SetDiamonds(0);
    ReachLevel(5);
    EXPECT_EQ(Global()->GetDiamond(), 2);
    EXPECT_FALSE(Shown(panel->btn_Close));
    // The extra tenth of a second puts the clock clearly past the delay, so frame rounding cannot
    // leave it just short.
    StepSeconds(UpgradePanelManager::kCloseDelay + 0.1f);
    ASSERT_TRUE(Shown(panel->btn_Close));
    EXPECT_TRUE(Shown(panel->btn_Movie));
    // Both the save and its spawner are dereferenced below, so a missing link stops the test here
    // instead of crashing it.
    CustomerSave* save = AllObjectManager::Instance()->customerSave.Get();
    ASSERT_TRUE(save && save->customerSpawner);
    EXPECT_TRUE(save->customerSpawner->isOpenSpecialCustomer) << "unlocked when the panel opened";

    panel->btn_Close->Press();
    EXPECT_EQ(Global()->GetDiamond(), 2) << "Close takes no second reward";
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(Joystick::Instance()->isInput);
}

// The purse starts at 1, too little for the price of 3. Opening adds 2, the purchase takes 3 and
// the second reward adds 2, which leaves 2. This works only if the opening grant is paid before
// the button is judged affordable.
TEST_F(LevelUpPanelTest, TheDiamondsOfTheOpeningPayForBuy) {
    SetDiamonds(1);
    ReachLevel(3);
    EXPECT_EQ(panel->btn_Diamond->GetComponent<engine::Image>()->sprite, "Btn_UpgradeDiamond");
    // Exactly one listener means that one press charges once. A duplicate would try to charge
    // twice.
    ASSERT_EQ(panel->btn_Diamond->onClick.GetListenerCount(), 1u);
    panel->btn_Diamond->Press();
    EXPECT_EQ(Global()->GetDiamond(), 1 + 2 - 3 + 2);
    EXPECT_FALSE(PanelOpen());
}

// Covers two kinds of refusal. At level 3 the button is live (1 + 2 = 3) but the purse shrinks
// before the press. At level 4 the purse holds only 0 + 2 = 2 at opening, so the button is grey
// from the start.
TEST_F(LevelUpPanelTest, ABuyWhoseChargeIsRefusedGrantsNothingAndKeepsThePanel) {
    SetDiamonds(1);
    ReachLevel(3);
    ASSERT_EQ(panel->btn_Diamond->onClick.GetListenerCount(), 1u);
    // The panel is not redrawn after this, so the button keeps its listener and only the charge
    // itself can refuse the purchase.
    SetDiamonds(2);
    panel->btn_Diamond->Press();
    EXPECT_EQ(Global()->GetDiamond(), 2);
    EXPECT_TRUE(PanelOpen()) << "another way out is still there";

    SetDiamonds(0);
    // The panel is still open from level 3, so this also shows that filling it again drops the old
    // listener.
    ReachLevel(4);
    EXPECT_EQ(panel->btn_Diamond->GetComponent<engine::Image>()->sprite, "Btn_UpgradeDiamondGrey");
    EXPECT_EQ(panel->btn_Diamond->onClick.GetListenerCount(), 0u) << "two diamonds cannot pay three";
}

TEST_F(LevelUpPanelTest, LevelSevenPutsThePlayerOnTheSpecialVehicleInPlaceOfThePropsOnes) {
    AllObjectManager* objects = AllObjectManager::Instance();
    ASSERT_TRUE(objects->propsSpawner && objects->randomPropsManager);
    // The mark is set and the toilet panel hidden by hand, so the changes checked below can come
    // only from reaching level 7.
    objects->propsSpawner->isHadVehicle = true;
    engine::GameObject* toilets = objects->ReturnNowObjActiveWithName("Panel-CreateToilet");
    ASSERT_NE(toilets, nullptr);
    toilets->SetActive(false);
    PlayerAnimation* animation = PlayerController::Instance()->playerAnimation.Get();
    // Read before opening, because the level replaces the animation layer and has to remember the
    // earlier one.
    const int layer = animation->animLayerIndex;
    ReachLevel(7);
    PlayerInfo* info = PlayerInfo::Instance();
    EXPECT_TRUE(info->isOpenSpecialVehicle);
    EXPECT_EQ(info->specialVehicleTime, 300);
    EXPECT_EQ(info->beforeSpecialVehicleIndex, layer);
    EXPECT_EQ(animation->animLayerIndex, PlayerInfo::kSpecialVehicleLayer);
    EXPECT_FALSE(objects->propsSpawner->isHadVehicle) << "the props vehicle mark is cleared";
    EXPECT_TRUE(toilets->activeSelf()) << "the toilet block can be built";
}

TEST_F(LevelUpPanelTest, LevelsTwoFourAndSixRevealTheirButtons) {
    BtnManager* row = UIBtnManagerSave::Instance()->btnManager.Get();
    // Removes a stored preference, so the level 6 flags are not checked against a value left from
    // elsewhere.
    engine::PlayerPrefs::DeleteKey("IsBuyFirstPackage");
    // The two lists differ in length because some flags are checked without their button: level 2
    // has two buttons but three flags.
    struct Reveal {
        int level;
        std::vector<engine::Ref<engine::Button>> shown;
        // Pointers to members of the button row, so the loop can both clear and read them. They
        // stay valid only while that row lives.
        std::vector<bool*> flags;
    };
    const std::vector<Reveal> reveals = {
        {2, {row->btn_Setting, row->btn_Tip}, {&row->isOpenBtn_Setting, &row->isOpenBtn_Share, &row->isOpenBtn_Tip}},
        {4,
         {row->btn_Map, row->btn_Shop, row->btn_SignIn},
         {&row->isOpenBtn_Map, &row->isOpenBtn_Shop, &row->isOpenBtn_SignIn}},
        {6, {row->btn_Treasure}, {&row->isOpenBtn_Treasure, &row->isOpenBtn_Battle, &row->isOpenBtn_FirstGitPackage}},
    };
    for (const Reveal& r : reveals) {
        // Everything is cleared first. A button or flag that was already on would otherwise pass
        // without the level doing anything.
        for (const auto& b : r.shown) b->gameObject()->SetActive(false);
        for (bool* flag : r.flags) *flag = false;
        ReachLevel(r.level);
        for (const auto& b : r.shown) EXPECT_TRUE(Shown(b)) << b->gameObject()->name() << " at level " << r.level;
        for (std::size_t i = 0; i < r.flags.size(); ++i)
            EXPECT_TRUE(*r.flags[i]) << "flag " << i << " at level " << r.level;
        // The panel has to be left before the next level opens it again. Level 2 offers only Get,
        // while levels 4 and 6 must wait for Close to appear.
        if (r.level == 2) {
            panel->btn_Get->Press();
        } else {
            StepSeconds(UpgradePanelManager::kCloseDelay + 0.1f);
            panel->btn_Close->Press();
        }
    }
}

// Complements the other level 7 test: here the vehicle props lie on the floor as well as being
// marked as held.
TEST_F(LevelUpPanelTest, LevelSevenReturnsTheVehiclePropsOnTheFloor) {
    AllObjectManager* objects = AllObjectManager::Instance();
    PropsSpawner* spawner = objects->propsSpawner.Get();
    spawner->CreateProps();
    ASSERT_TRUE(spawner->isCreateVehicleProps) << "a vehicle props is on the floor";
    spawner->isHadVehicle = true;
    ReachLevel(7);
    EXPECT_FALSE(spawner->isHadVehicle);
    for (const auto& p : spawner->propsList) {
        // An empty reference fails too, so a returned props has to leave the list and not just
        // disappear from the floor.
        ASSERT_TRUE(p);
        EXPECT_NE(p->propsType, PropsType::Vehicle_Duck);
        EXPECT_NE(p->propsType, PropsType::Vehicle_Wheel);
    }
}

TEST_F(LevelUpPanelTest, LevelsSixAndNineOpenTheBattleAndTheFasterEating) {
    BtnManager* row = UIBtnManagerSave::Instance()->btnManager.Get();
    row->isOpenBtn_Battle = false;
    ReachLevel(6);
    EXPECT_TRUE(row->isOpenBtn_Battle);
    EXPECT_EQ(Hud()->tipMultilingualConfig->key, "0014");
    StepSeconds(UpgradePanelManager::kCloseDelay + 0.1f);
    panel->btn_Close->Press();
    // Confirms that the faster eating is still off after level 6, so the value read next must come
    // from level 9.
    EXPECT_FALSE(Hud()->isOpenEatFoodSpeed);
    ReachLevel(9);
    EXPECT_TRUE(Hud()->isOpenEatFoodSpeed);
    // An exact comparison is fine here: 300 has an exact float form and no time is stepped after
    // opening.
    EXPECT_EQ(Hud()->eatFoodSpeedTime, 300.0f);
    EXPECT_TRUE(panel->itemList[15]->activeSelf());
}

// `reword` is the amount handed to the panel, `diamonds` the expected final balance and `money`
// the expected gain over the starting money.
struct VideoCase {
    std::string name;
    engine::AdvertStandIn::Mode mode;
    int reword;
    int diamonds, money;
    friend void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }
};

class LevelUpVideoTest : public LevelUpPanelTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(LevelUpVideoTest, AFinishedVideoPaysTheSecondRewardInDiamondsBelowSixteenAndInMoneyFromThere) {
    const VideoCase& c = GetParam();
    engine::AdvertStandIn::Set({.mode = c.mode});
    SetDiamonds(0);
    const int money = Global()->GetMoney();
    // Fills the panel directly instead of through UpgradeStar, so the case can choose the reward
    // amount freely.
    Hud()->currentStartLevel = 3;
    Hud()->upgradePanel->SetActive(true);
    panel->UpdatePanel(3, true, c.reword);
    panel->btn_Movie->Press();
    // Gives the advert's outcome a few frames to arrive before the balances are read.
    StepFrames(3);
    EXPECT_EQ(Global()->GetDiamond(), c.diamonds);
    EXPECT_EQ(Global()->GetMoney(), money + c.money);
    // Only a finished video closes the panel. After a failed one the player can still choose
    // another exit.
    EXPECT_EQ(PanelOpen(), c.mode != engine::AdvertStandIn::Mode::Succeed);
}

// The opening grant is always in diamonds. An amount of 2 gives 2 + 2 = 4 diamonds, while 20 gives
// 20 diamonds and then 20 money. The unfinished video leaves just the opening 2.
INSTANTIATE_TEST_SUITE_P(Rewards, LevelUpVideoTest,
                         ::testing::Values(VideoCase{"Diamonds", engine::AdvertStandIn::Mode::Succeed, 2, 4, 0},
                                           VideoCase{"MoneyFromSixteen", engine::AdvertStandIn::Mode::Succeed, 20, 20,
                                                     20},
                                           VideoCase{"UnfinishedVideo", engine::AdvertStandIn::Mode::Fail, 2, 2, 0}),
                         testsupport::CaseName());

struct SceneEventCase {
    std::string name;
    bool hospital, hamburger, factory;
    std::string expected;
    friend void PrintTo(const SceneEventCase& c, std::ostream* os) { *os << c.name; }
};

class LevelUpEventTest : public LevelUpPanelTest, public ::testing::WithParamInterface<SceneEventCase> {};

TEST_P(LevelUpEventTest, LevelSixTellsItsSceneInItsEvents) {
    const SceneEventCase& c = GetParam();
    AppConfig* config = AppConfig::Instance();
    // All three map flags are written, so exactly one is true whatever the started scene had set.
    config->isMap_Hospital = c.hospital;
    config->isMap_Hamburger = c.hamburger;
    config->isMap_Factory = c.factory;
    // Starting the game may already have recorded events, so only those after this count are
    // compared.
    const std::size_t before = testsupport::TrackedEvents().size();
    ReachLevel(6);
    const auto events = testsupport::TrackedEvents();
    const std::vector<std::string> sent(events.begin() + static_cast<std::ptrdiff_t>(before), events.end());
    // Compares the whole list in order, so an extra event or a swapped pair fails as well.
    EXPECT_EQ(sent, (std::vector<std::string>{c.expected + " StartLevel06", c.expected + " OpenBattle"}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelUpEventTest,
                         ::testing::Values(SceneEventCase{"Hospital", true, false, false, "HospitalScene"},
                                           SceneEventCase{"Factory", false, false, true, "FactoryScene"},
                                           SceneEventCase{"Hamburger", false, true, false, "HamburgerScene"}),
                         testsupport::CaseName());

}  // namespace
}  // namespace gg
