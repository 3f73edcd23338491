// The special customers in the hospital, through the whole game: a phoning customer in the queue and a sleeping one at
// its table are handled by standing at them (3 s, 50 paid; stepping out before resets the ring), the HUD's sleep and
// phone buttons show while there are such customers and send the camera round them, and the big eater's order panel
// pays its reward once.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "actors/CustomerCollider.h"
#include "actors/CustomerSign.h"
#include "actors/CustomerSpawner.h"
#include "actors/PhoneManager.h"
#include "actors/PlayerAnimation.h"
#include "actors/SpecialEvents.h"
#include "actors/WaiterManager.h"
#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"
#include "actors/save/WaiterSave.h"
#include "core/HudLink.h"
#include "core/SceneIds.h"
#include "core/WaitTimeCounter.h"
#include "data/AppConfig.h"
#include "data/PlayerInfo.h"
#include "engine/platform/AdvertStandIn.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Prefab.h"
#include "equipment/ResourceData.h"
#include "flow/AppEnter.h"
#include "flow/SceneLoadManager.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "progression/CameraLookAtManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/Table.h"

namespace gg {
namespace {

using engine::Vector3;

const std::vector<std::string> kBuilt = {"HamburgerMachine-01", "Cash-01", "TableTwo-01"};

class HospitalSpecialEventsTest : public testworld::HospitalWorldTest {
protected:
    /// A returning player's hospital, whose visit starts the customer stream, with phone calls and sleep switched on.
    void EnterRestaurant() {
        RelaunchWith([] { StoreBuiltLayout(kBuilt); });
        ASSERT_TRUE(StartGame(1));
        QuitAndRelaunch();
        ASSERT_TRUE(StartGame(1));
        ASSERT_NE(Burger(), nullptr);
        Burger()->isOpenCustomerSpecialStatus = true;
        Burger()->isOpenCustomerSpecialStatusTime = true;
        home = PlayerTransform()->position();
    }

    static CustomerSpawner* Burger() { return CustomerSpawner::Find(false); }
    static SpecialEvents* Events() { return SpecialEvents::Instance(); }
    static PhoneManager* Phones() { return PhoneManager::Instance(); }
    static CashDesk* Desk() { return BuiltPart<CashDesk>("Cash-01"); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b && b->gameObject()->activeSelf(); }
    static std::vector<Customer*> Customers() { return engine::FindObjectsOfType<Customer>(); }

    /// Waits for a queueing customer to pick up the phone; the ten-second roll comes every frame.
    Customer* WaitForCaller(float seconds = 90) {
        Customer* caller = nullptr;
        StepUntil(
            [&] {
                for (Customer* c : Customers()) {
                    if (c->isPhone) caller = c;
                    if (c->customerState == CustomerState::CashDeskLineUp) c->phoneTime = 10;
                }
                return caller != nullptr;
            },
            seconds);
        return caller;
    }

    /// Serves the queue until a seated customer falls asleep; every diner is a sleep candidate with its twelve
    /// seconds nearly up.
    Customer* WaitForSleeper(float seconds = 120) {
        CashDesk* desk = Desk();
        if (!desk) return nullptr;
        desk->hamburgerCount = 8;
        desk->RebuildHamburger(8);
        PlayerTransform()->SetPosition(ServeSpot("Cash-01"));
        Customer* sleeper = nullptr;
        StepUntil(
            [&] {
                for (Customer* c : Customers()) {
                    c->rangeNumber = 1;
                    if (c->customerState == CustomerState::Eating) c->sleepTime = std::max(c->sleepTime, 11.9f);
                    if (c->customerState == CustomerState::Sleeping) sleeper = c;
                }
                return sleeper != nullptr;
            },
            seconds);
        PlayerTransform()->SetPosition(home);
        StepFrames(2);
        return sleeper;
    }

    /// The player stands at `c` for `seconds`.
    void StandAt(Customer& c, float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            PlayerTransform()->SetPosition(c.transform()->position());
            StepFrame();
        }
    }
    void StepAway() {
        PlayerTransform()->SetPosition(home);
        StepFrames(3);
    }

    Vector3 home;
};

enum class Special { Phoning, Sleeping };

class HospitalHelpTest : public HospitalSpecialEventsTest, public ::testing::WithParamInterface<Special> {};

// Both special statuses end the same way: 2.9 s at the customer and a step away leave it as it was with its ring back
// at 0; a full 3 s ends it and pays 50 at once.
TEST_P(HospitalHelpTest, StandingThreeSecondsEndsItAndPaysFiftySteppingOutBeforeResets) {
    EnterRestaurant();
    const bool phoning = GetParam() == Special::Phoning;
    Customer* c = phoning ? WaitForCaller() : WaitForSleeper();
    ASSERT_NE(c, nullptr);
    CustomerSign* sign = c->customerSign.Get();
    ASSERT_NE(sign, nullptr) << "every customer template carries its signs";
    engine::Image* ring = phoning ? sign->bluePhoneSign.Get() : sign->blueSleepSign.Get();
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->transform()->parent()->gameObject()->activeSelf()) << "the sign shows";
    const auto& button = phoning ? Events()->btn_Phone : Events()->btn_Sleep;
    EXPECT_TRUE(Shown(button)) << "the HUD's button shows the special customer";
    const auto& list = phoning ? Events()->phoneCustomers : Events()->sleepCustomers;
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Get(), c);

    auto stillSpecial = [&] { return phoning ? c->isPhone : c->customerState == CustomerState::Sleeping; };
    const int before = Money();
    StandAt(*c, 2.9f);
    EXPECT_GT(ring->fillAmount, 0.9f);
    EXPECT_LT(ring->fillAmount, 1.0f);
    StepAway();
    EXPECT_FLOAT_EQ(ring->fillAmount, 0) << "stepping out resets the ring";
    EXPECT_FLOAT_EQ(phoning ? sign->status_TakingPhone_Time : sign->status_Sleep_Time, 0);
    EXPECT_TRUE(stillSpecial());
    EXPECT_EQ(Money(), before);

    StandAt(*c, 3.1f);
    EXPECT_FALSE(stillSpecial()) << "the call ended or the sleeper woke";
    EXPECT_EQ(c->customerState, phoning ? CustomerState::CashDeskLineUp : CustomerState::Eating);
    EXPECT_EQ(Money(), before + 50);
    EXPECT_FALSE(ring->transform()->parent()->gameObject()->activeSelf()) << "the sign hides";
    EXPECT_TRUE(list.empty());
    EXPECT_FALSE(Shown(button)) << "no special customer is left";
    StandAt(*c, 4);
    EXPECT_EQ(Money(), before + 50) << "paid once";
}

INSTANTIATE_TEST_SUITE_P(Kinds, HospitalHelpTest, ::testing::Values(Special::Phoning, Special::Sleeping),
                         [](const ::testing::TestParamInfo<Special>& info) {
                             return info.param == Special::Phoning ? std::string("Phoning") : std::string("Sleeping");
                         });

// A ring whose customer stops phoning by itself (the call's own end, here the spawner's) pays nothing when its three
// seconds come round.
TEST_F(HospitalSpecialEventsTest, ARingWhoseCallEndedByItselfPaysNothing) {
    EnterRestaurant();
    Customer* c = WaitForCaller();
    ASSERT_NE(c, nullptr);
    const int before = Money();
    StandAt(*c, 1.5f);
    Burger()->EndTalkingPhone();
    // The player stays: the stays keep coming, but there is no call any more.
    StandAt(*c, 2);
    EXPECT_EQ(Money(), before);
    EXPECT_FALSE(c->customerSign->isTakingPhone);
    EXPECT_FLOAT_EQ(c->customerSign->bluePhoneSign->fillAmount, 0);
}

// The camera tour: one customer is visited for 1 s, two for 1 s each, then the camera comes back to the player; three
// or more (and none) give no tour. Every visit holds the player still; the return lets it go.
TEST_F(HospitalSpecialEventsTest, TheSleepButtonsTourVisitsOneOrTwoCustomersAndNotThree) {
    EnterRestaurant();
    ASSERT_TRUE(StepUntil([] { return Customers().size() >= 3; }, 30)) << "three customers came";
    std::vector<Customer*> spawned = Customers();
    CameraLookAtManager* camera = CameraLookAtManager::Instance();
    ASSERT_NE(camera, nullptr);
    auto followed = [&] { return camera->virtualCamera->Follow.Get(); };
    auto frozen = [] { return !PlayerController::Instance()->canMove; };
    SpecialEvents* events = Events();
    ASSERT_NE(events, nullptr) << "the start-up canvas carries the special events";
    engine::Button* sleep = events->btn_Sleep.Get();
    ASSERT_NE(sleep, nullptr);

    struct Case {
        int count;
        bool tours;
    };
    for (const Case& k : {Case{1, true}, Case{2, true}, Case{3, false}}) {
        SCOPED_TRACE(k.count);
        for (int i = 0; i < k.count; ++i) events->SleepCustomerEvent(true, spawned[static_cast<std::size_t>(i)]);
        EXPECT_TRUE(Shown(events->btn_Sleep));
        sleep->Press();
        if (!k.tours) {
            StepFrame();
            EXPECT_EQ(followed(), PlayerTransform());
            EXPECT_FALSE(frozen());
        } else {
            EXPECT_EQ(followed(), spawned[0]->transform());
            EXPECT_TRUE(frozen());
            StepSeconds(1.02f);
            if (k.count == 2) {
                EXPECT_EQ(followed(), spawned[1]->transform());
                EXPECT_TRUE(frozen());
                StepSeconds(1.02f);
            }
            EXPECT_EQ(followed(), PlayerTransform());
            EXPECT_FALSE(frozen());
        }
        for (int i = 0; i < k.count; ++i) events->SleepCustomerEvent(false, spawned[static_cast<std::size_t>(i)]);
        EXPECT_FALSE(Shown(events->btn_Sleep)) << "hidden once the list is empty";
    }
}

// A visited customer that goes back to its pool during the tour is not followed, and the tour still ends on the
// player.
TEST_F(HospitalSpecialEventsTest, ATourWhoseCustomerLeavesStillEndsOnThePlayer) {
    EnterRestaurant();
    ASSERT_TRUE(StepUntil([] { return Customers().size() >= 2; }, 30));
    std::vector<Customer*> two = Customers();
    SpecialEvents* events = Events();
    events->PhoneCustomerEvent(true, two[0]);
    events->PhoneCustomerEvent(true, two[1]);
    events->btn_Phone->Press();
    two[1]->gameObject()->SetActive(false);
    StepSeconds(2.05f);
    CameraLookAtManager* camera = CameraLookAtManager::Instance();
    EXPECT_EQ(camera->virtualCamera->Follow.Get(), PlayerTransform());
    EXPECT_TRUE(PlayerController::Instance()->canMove);
}

// The game's customer templates carry the signs and the player's trigger; a pack customer's collider is marked as
// one and has no shape to report contacts with.
TEST_F(HospitalSpecialEventsTest, EveryCustomerTemplateCarriesItsSignsAndCollider) {
    ASSERT_TRUE(StartGame(BuildIndex(SceneId::Hospital)));
    for (const char* name : {"BurgerCustomer", "IceCustomer", "PackCustomer"}) {
        SCOPED_TRACE(name);
        engine::GameObject* go = engine::Instantiate(engine::Prefab{name});
        ASSERT_NE(go, nullptr);
        auto* collider = go->GetComponentInChildren<CustomerCollider>(true);
        ASSERT_NE(collider, nullptr);
        if (std::string(name) == "PackCustomer") {
            EXPECT_TRUE(collider->isPackCustomer);
            EXPECT_EQ(collider->coll.Get(), nullptr);
            continue;
        }
        Customer* c = go->GetComponent<Customer>();
        ASSERT_NE(c, nullptr);
        EXPECT_NE(c->customerSign.Get(), nullptr);
        EXPECT_EQ(collider->customer.Get(), c);
        ASSERT_NE(collider->coll.Get(), nullptr);
        EXPECT_TRUE(collider->coll->isTrigger);
    }
}

// The toilet ring shows the 20 s of a visit and hides its sign at the end.
TEST_F(HospitalSpecialEventsTest, TheToiletRingRunsTwentySecondsThenHides) {
    EnterRestaurant();
    ASSERT_TRUE(StepUntil([] { return !Customers().empty(); }, 30));
    StepFrames(2);
    CustomerSign* sign = Customers().front()->customerSign.Get();
    ASSERT_NE(sign, nullptr);
    sign->StartToiletSign();
    engine::GameObject* shown = sign->blueUsingToilet->transform()->parent()->gameObject();
    StepSeconds(10);
    EXPECT_TRUE(shown->activeInHierarchy());
    EXPECT_NEAR(sign->blueUsingToilet->fillAmount, 0.5f, 0.01f);
    StepSeconds(10.1f);
    EXPECT_FALSE(shown->activeInHierarchy());
    EXPECT_FALSE(sign->isUsingToilet);
    EXPECT_FLOAT_EQ(sign->blueUsingToilet->fillAmount, 0);
}

// ---- The big eater's order panel ----

class HospitalBigEaterTest : public HospitalSpecialEventsTest {
protected:
    /// Big eaters may come; waits for one to sit down at its table and wait for its twenty items.
    /// The player serves the queue from a desk that never runs out and two waiters clear the tables, so the big eater
    /// reaches the desk and finds a chair.
    Customer* WaitForBigEater() {
        Burger()->isOpenSpecialCustomer = true;
        CashDesk* desk = Desk();
        WaiterSave* waiters = WaiterSave::Instance();
        WaiterManager* staff = waiters ? waiters->waiterManager.Get() : nullptr;
        if (!desk || !staff) return nullptr;
        staff->ChangeWaiterCount(2);
        PlayerTransform()->SetPosition(ServeSpot("Cash-01"));
        Customer* eater = nullptr;
        StepUntil(
            [&] {
                if (desk->hamburgerCount < 4) {
                    desk->hamburgerCount = 8;
                    desk->RebuildHamburger(8);
                }
                for (Customer* c : Customers())
                    if (c->customerType == CustomerType::DaWeiWang &&
                        c->customerState == CustomerState::SpecialWaitingFood)
                        eater = c;
                return eater != nullptr;
            },
            900);
        PlayerTransform()->SetPosition(home);
        StepFrames(2);
        return eater;
    }
    /// A big eater at its table whose twenty items are all delivered: its panel opens by itself.
    Customer* CompleteOrder() {
        EnterRestaurant();
        Customer* eater = WaitForBigEater();
        EXPECT_NE(eater, nullptr);
        if (!eater) return nullptr;
        eater->foodCount = 0;
        StepFrames(2);
        EXPECT_TRUE(PanelShown());
        return eater;
    }
    static DaWeiWangPhonePanel* Panel() { return Phones()->phonePanel_DaWeiWang.Get(); }
    static bool PanelShown() { return Panel()->gameObject()->activeSelf(); }
    static int Material(int id) { return ResourceData::Instance()->GetRewardDataCount(id); }
    static std::string Sprite(const engine::Ref<engine::Button>& b) {
        return b->gameObject()->GetComponent<engine::Image>()->sprite;
    }
};

TEST_F(HospitalBigEaterTest, AnIncompleteOrderShowsInertButtonsAndTheCloseButton) {
    EnterRestaurant();
    Customer* eater = WaitForBigEater();
    ASSERT_NE(eater, nullptr);
    DaWeiWangPhonePanel* panel = Panel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->daWeiWangCustomer.Get(), eater) << "the order was prepared at the desk";
    EXPECT_EQ(panel->customer_WaitTimeCounter.Get(), eater->waitTimeCounter.Get());
    EXPECT_GE(panel->materialCount, 1);
    EXPECT_LE(panel->materialCount, 3);
    // Star level 1, no office upgrades, the hospital: 20 x (0 + 5) x 1 x 5 x 2.5.
    EXPECT_EQ(panel->money, 1250);
    ASSERT_TRUE(Shown(Phones()->btn_DaWeiWang)) << "the big eater's phone button shows while it waits";

    eater->foodCount = 15;
    Phones()->btn_DaWeiWang->Press();
    ASSERT_TRUE(PanelShown());
    EXPECT_EQ(panel->text_currentCount->text, "5");
    EXPECT_EQ(panel->text_AllCount->text, "/20");
    EXPECT_FLOAT_EQ(panel->slider_Show->fillAmount, 0.25f);
    EXPECT_EQ(panel->materialID, 40003);
    EXPECT_TRUE(panel->btn_Close->gameObject()->activeSelf());
    EXPECT_FALSE(panel->img_Get->activeSelf());
    EXPECT_EQ(Sprite(panel->btn_AD), "Btn_AD_Off");
    EXPECT_EQ(Sprite(panel->btn_Get), "Btn_Get_Off");
    StepSeconds(1);
    EXPECT_EQ(panel->text_Time->text.substr(0, 2), "04") << panel->text_Time->text;
    const int money = Money();
    const int material = Material(40003);
    panel->btn_Get->Press();
    panel->btn_AD->Press();
    StepFrames(2);
    EXPECT_EQ(Money(), money);
    EXPECT_EQ(Material(40003), material);
    EXPECT_TRUE(PanelShown());
    panel->btn_Close->Press();
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(panel->isTimeOut);
}

struct RewardCase {
    const char* name;
    bool advert;
    bool adsOn;
    int factor;
};

class HospitalBigEaterRewardTest : public HospitalBigEaterTest, public ::testing::WithParamInterface<RewardCase> {};

// A complete order opens the panel by itself, with no close button; the reward is paid once, single or doubled,
// however often the panel was opened, and reopening it afterwards pays nothing more.
TEST_P(HospitalBigEaterRewardTest, ACompleteOrderPaysItsRewardOnce) {
    const RewardCase k = GetParam();
    EnterRestaurant();
    AppConfig::Instance()->isNeedAd = k.adsOn;
    Customer* eater = WaitForBigEater();
    ASSERT_NE(eater, nullptr);
    DaWeiWangPhonePanel* panel = Panel();
    const int count = panel->materialCount;
    const int reward = panel->money;
    eater->foodCount = 0;
    StepFrames(2);
    ASSERT_TRUE(PanelShown()) << "the last item opens the panel";
    EXPECT_EQ(eater->customerState, CustomerState::Eating);
    EXPECT_FALSE(panel->btn_Close->gameObject()->activeSelf()) << "only a reward leaves a complete order";
    EXPECT_TRUE(panel->img_Get->activeSelf());
    EXPECT_EQ(Sprite(panel->btn_AD), "Btn_AD");
    EXPECT_EQ(Sprite(panel->btn_Get), "Btn_Get");
    // Opened again from the HUD while it shows: still one handler per button.
    Phones()->btn_DaWeiWang->Press();
    Phones()->Btn_DaWeiWang_Click();
    EXPECT_EQ(panel->btn_Get->onClick.GetListenerCount(), 1u);
    EXPECT_EQ(panel->btn_AD->onClick.GetListenerCount(), 1u);

    const int money = Money();
    const int material = Material(40003);
    (k.advert ? panel->btn_AD : panel->btn_Get)->Press();
    StepFrames(2);
    EXPECT_EQ(Money(), money + k.factor * reward);
    EXPECT_EQ(Material(40003), material + k.factor * count);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Shown(Phones()->btn_DaWeiWang));

    Phones()->Btn_DaWeiWang_Click();
    EXPECT_TRUE(PanelShown());
    panel->btn_Get->Press();
    panel->btn_AD->Press();
    StepFrames(2);
    EXPECT_EQ(Money(), money + k.factor * reward) << "paid once";
    EXPECT_EQ(Material(40003), material + k.factor * count);
}

INSTANTIATE_TEST_SUITE_P(Rewards, HospitalBigEaterRewardTest,
                         ::testing::Values(RewardCase{"Plain", false, true, 1}, RewardCase{"Advert", true, true, 2},
                                           RewardCase{"AdvertsOff", true, false, 2}),
                         [](const ::testing::TestParamInfo<RewardCase>& info) { return std::string(info.param.name); });

// An advert answer that comes after the big eater went pays nothing.
TEST_F(HospitalBigEaterTest, ALateAdvertAnswerAfterTheCustomerLeftPaysNothing) {
    Customer* eater = CompleteOrder();
    ASSERT_TRUE(eater && PanelShown());
    DaWeiWangPhonePanel* panel = Panel();
    engine::AdvertStandIn::Set({.mode = engine::AdvertStandIn::Mode::Late, .frames = 30});
    const int money = Money();
    panel->btn_AD->Press();
    eater->LeaveChair();
    EXPECT_EQ(panel->daWeiWangCustomer.Get(), nullptr) << "the panel forgets the customer that got up";
    EXPECT_FALSE(PanelShown());
    StepSeconds(1);
    engine::AdvertStandIn::Reset();
    EXPECT_EQ(Money(), money);
}

// A complete order's panel has no close button: when its customer goes back to its pool with the panel open, the
// panel drops the order and hides, and its buttons pay nothing.
TEST_F(HospitalBigEaterTest, AnOpenPanelWhoseCustomerWentHidesAndPaysNothing) {
    Customer* eater = CompleteOrder();
    ASSERT_TRUE(eater && PanelShown());
    DaWeiWangPhonePanel* panel = Panel();
    engine::Button* get = panel->btn_Get.Get();
    const int money = Money();
    eater->gameObject()->SetActive(false);
    StepFrames(2);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(Shown(Phones()->btn_DaWeiWang));
    get->Press();
    EXPECT_EQ(Money(), money);
}

// The countdown runs out: the big eater gets up without eating and its phone button goes.
TEST_F(HospitalBigEaterTest, ATimedOutOrderHidesTheButtonAndPaysNothing) {
    EnterRestaurant();
    Customer* eater = WaitForBigEater();
    ASSERT_NE(eater, nullptr);
    eater->waitTimeCounter->timeCounter = 0.01f;
    StepFrames(3);
    EXPECT_FALSE(Shown(Phones()->btn_DaWeiWang));
    EXPECT_EQ(Panel()->daWeiWangCustomer.Get(), nullptr);
    EXPECT_NE(eater->customerState, CustomerState::Eating);
}

// ---- The timed boosts ----

enum class Where { Hospital, Loading, Battle };

struct BoostCase {
    const char* name;
    Where where;
    bool vehicleRuns;
};

class HospitalBoostTest : public testworld::HospitalWorldTest, public ::testing::WithParamInterface<BoostCase> {};

// The eating boost counts down and shows its button in every scene; the special vehicle holds still while a scene
// loads and in the battle.
TEST_P(HospitalBoostTest, TheEatingBoostRunsEverywhereTheVehicleOnlyInAPlayableRestaurant) {
    const BoostCase k = GetParam();
    ASSERT_TRUE(StartGame(BuildIndex(SceneId::Hospital)));
    if (k.where == Where::Battle) {
        Loader()->LoadBattleScene();
        ASSERT_TRUE(StepUntil([] { return ActiveIndex() == BuildIndex(SceneId::Battle) && !OverlayShown(); }, 10));
    }
    if (k.where == Where::Loading) Enter()->isLoading = true;
    SpecialEvents* events = SpecialEvents::Instance();
    ASSERT_NE(events, nullptr) << "the special events live with the start-up canvas";
    PlayerInfo* info = PlayerInfo::Instance();
    info->isOpenSpecialVehicle = true;
    info->specialVehicleTime = 100;
    Hud()->isOpenEatFoodSpeed = true;
    Hud()->eatFoodSpeedTime = 100;

    StepSeconds(10.5f);
    EXPECT_NEAR(Hud()->eatFoodSpeedTime, 89.5f, 0.1f);
    EXPECT_TRUE(events->Btn_EatFoodSpeed->gameObject()->activeSelf());
    EXPECT_EQ(events->text_EatFoodSpeedTime->text, "01M 29S");
    EXPECT_NEAR(info->specialVehicleTime, k.vehicleRuns ? 89.5f : 100, 0.1f);
    EXPECT_EQ(events->btn_Vehicle->gameObject()->activeSelf(), k.vehicleRuns);
    EXPECT_TRUE(info->isOpenSpecialVehicle);
    if (k.where == Where::Loading) Enter()->isLoading = false;
}

INSTANTIATE_TEST_SUITE_P(Scenes, HospitalBoostTest,
                         ::testing::Values(BoostCase{"Hospital", Where::Hospital, true},
                                           BoostCase{"Loading", Where::Loading, false},
                                           BoostCase{"Battle", Where::Battle, false}),
                         [](const ::testing::TestParamInfo<BoostCase>& info) { return std::string(info.param.name); });

// When their time is up: the eating boost switches itself off; the vehicle puts the player back on the look it rode
// before.
TEST_F(HospitalSpecialEventsTest, ExpiredBoostsEndAndTheirButtonsHide) {
    ASSERT_TRUE(StartGame(BuildIndex(SceneId::Hospital)));
    SpecialEvents* events = SpecialEvents::Instance();
    PlayerInfo* info = PlayerInfo::Instance();
    PlayerAnimation* animation = PlayerController::Instance()->playerAnimation.Get();
    animation->ChangeAnimLayer(PlayerInfo::kSpecialVehicleLayer);
    info->beforeSpecialVehicleIndex = 1;
    info->isOpenSpecialVehicle = true;
    info->specialVehicleTime = 0.5f;
    Hud()->isOpenEatFoodSpeed = true;
    Hud()->eatFoodSpeedTime = 0.5f;
    StepFrames(3);
    EXPECT_TRUE(events->btn_Vehicle->gameObject()->activeSelf());
    EXPECT_TRUE(events->Btn_EatFoodSpeed->gameObject()->activeSelf());
    StepSeconds(1);
    EXPECT_FALSE(Hud()->isOpenEatFoodSpeed);
    EXPECT_FALSE(events->Btn_EatFoodSpeed->gameObject()->activeSelf());
    EXPECT_FALSE(info->isOpenSpecialVehicle);
    EXPECT_FALSE(events->btn_Vehicle->gameObject()->activeSelf());
    EXPECT_EQ(animation->animLayerIndex, 1);
}

// A boost time read back from a damaged store is far beyond any ride or boost the game gives; the countdown labels
// still show a time, not the garbage of a float truncated past an int.
TEST_F(HospitalSpecialEventsTest, BoostTimesBeyondAnIntShowAsATimeOnTheirLabels) {
    for (const float stored : {4.4e14f, std::numeric_limits<float>::max()}) {
        SCOPED_TRACE(stored);
        RelaunchWith([stored] {
            engine::PlayerPrefs::SetFloat("SpecialVehicleTime", stored);
            engine::PlayerPrefs::SetInt("IsOpenSpecialVehicle", 1);
        });
        ASSERT_TRUE(StartGame(BuildIndex(SceneId::Hospital)));
        Hud()->isOpenEatFoodSpeed = true;
        Hud()->eatFoodSpeedTime = stored;  // as a restored slot sets it
        StepFrames(3);
        SpecialEvents* events = SpecialEvents::Instance();
        ASSERT_TRUE(PlayerInfo::Instance()->isOpenSpecialVehicle);
        ASSERT_TRUE(events->btn_Vehicle->gameObject()->activeSelf());
        for (const std::string& label : {events->text_VehicleTime->text, events->text_EatFoodSpeedTime->text}) {
            EXPECT_EQ(label.find('-'), std::string::npos) << label;
            EXPECT_NE(label, "00M 00S");
        }
    }
}

}  // namespace
}  // namespace gg
