// The burger bar and the factory as a player comes to them: a fresh game, the hospital's map opened on the next
// restaurant (unlocked, as a cleared battle at star level 11 leaves it) and its way in taken. There the starting
// pile pays the first four panels, each with its camera visit and tip; the desk's first customer is served; then
// every other panel of the map is paid in turn, so every piece it has stands once, every area stage opens, the
// furniture upgrades raise their pieces and every star level's camera visit finds its panel. The ice-cream guests
// are served from the map's newest ice-cream machine and sit at its ice tables. A relaunch comes back to that
// restaurant with all of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/Car.h"
#include "actors/Joystick.h"
#include "actors/PackCustomerManager.h"
#include "actors/PlayerController.h"
#include "actors/customer/Customer.h"
#include "core/SceneIds.h"
#include "data/AppConfig.h"
#include "data/DataRows.h"
#include "data/MultilingualConfig.h"
#include "engine/platform/Log.h"
#include "flow/UIManager.h"
#include "game/HospitalWorld.h"
#include "progression/AreaManagerBase.h"
#include "progression/CreatePanelManager.h"
#include "progression/MapItem.h"
#include "progression/MapItemDetailPanel.h"
#include "progression/MapManager.h"
#include "progression/save/AreaSave.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/FurnitureManager.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/ProductionMachineCollider.h"
#include "restaurant/transfer/PutDownBurgerToCashCollider.h"
#include "rewards/save/UIMapManagerSave.h"
#include "scenes/Scenes.h"
#include "support/CaseName.h"

namespace gg {
namespace {

using engine::Vector3;

/// A piece a furniture upgrade raised, its level and the speed the tables give that level (seconds per item served
/// or per portion eaten).
struct Raised {
    std::string piece;
    int level;
    float speed;
};

struct MapCase {
    int scene;
    std::string firstTable;
    /// The map's newest ice-cream machine and the upgrades its panels make.
    std::string iceMachine;
    std::vector<Raised> raised;
    /// The panels the camera visits at star levels 9, 10 and 11.
    std::vector<std::string> lastVisits;
};
void PrintTo(const MapCase& c, std::ostream* os) {
    *os << kSceneNames[static_cast<std::size_t>(c.scene)];
}

class MapsStartTest : public testworld::HospitalWorldTest, public ::testing::WithParamInterface<MapCase> {
protected:
    static std::string Tip() { return Hud() && Hud()->tipMultilingualConfig ? Hud()->tipMultilingualConfig->key : ""; }
    static bool Frozen() { return !Joystick::Instance()->isInput && !PlayerController::Instance()->canMove; }
    static bool Free() { return Joystick::Instance()->isInput && PlayerController::Instance()->canMove; }
    static MapManager* Maps() { return UIMapManagerSave::Instance()->mapManager.Get(); }
    static bool Shows(const std::string& name) { return Built(name) && Built(name)->activeSelf(); }
    static Vector3 At(const std::string& name) {
        engine::GameObject* go = Built(name);
        return go ? go->transform()->position() : Vector3{};
    }
    static AreaManagerBase* Areas() { return AreaSave::Instance() ? AreaSave::Instance()->CurrentArea() : nullptr; }
    std::string Key(const char* step) const { return std::to_string(GetParam().scene) + step; }

    /// The map's panels in table order, signs left out.
    std::vector<DataCollection::PanelsDataDetailsJson> Panels() const {
        const auto* rows = AppConfig::Instance()->GetPanelsDataDetailsJson(GetParam().scene);
        std::vector<DataCollection::PanelsDataDetailsJson> out;
        if (rows)
            for (const auto& row : *rows)
                if (row.InstantiateType != "Panel-UnLock") out.push_back(row);
        return out;
    }

    /// Walks with the finger down on a free part of the joystick area: the door's step hands the stick back while
    /// the camera still shows the next panel, so the player may be off the screen.
    bool Go(const Vector3& target, float tolerance = 0.1f) {
        return WalkTo(target, tolerance, 15, engine::Vector2{270, 700});
    }
    bool Travel(int entry) {
        Maps()->OpenMap();
        Maps()->Item(entry)->btn_Item->Press();
        Maps()->mapItemDetailPanelScript->btn_Enter->Press();
        return WaitPlayable(entry + 1, 20);
    }
    /// Stands on panel `name` until it is paid and gone.
    bool PayPanel(const std::string& name) {
        EXPECT_TRUE(StepUntil([] { return Free(); }, 10)) << "a camera visit ends";
        EXPECT_TRUE(Go(At(name), 0.1f)) << name;
        return StepUntil([&] { return Built(name) == nullptr; }, 20);
    }
    void WaitOutVisit() {
        EXPECT_TRUE(StepUntil([] { return Frozen(); }, 3)) << "the camera visit freezes the player";
        EXPECT_TRUE(StepUntil([] { return !Frozen(); }, 8)) << "and lets go of it";
    }
    /// Every upgraded piece stands at its level with that level's speed.
    void ExpectRaised() {
        for (const Raised& r : GetParam().raised) {
            FurnitureManager* piece = BuiltPart<FurnitureManager>(r.piece);
            ASSERT_NE(piece, nullptr) << r.piece;
            EXPECT_EQ(piece->furnitureLevel, r.level) << r.piece;
            EXPECT_FLOAT_EQ(piece->speed, r.speed) << r.piece;
        }
    }
};

TEST_P(MapsStartTest, TheMapIsReachedBuiltFromItsGuidedStartServedAndKeptAcrossARelaunch) {
    const int scene = GetParam().scene;
    ASSERT_TRUE(StartGame(1));
    Maps()->Item(scene - 1)->isLocked = false;
    ASSERT_TRUE(Travel(scene - 1));
    EXPECT_TRUE(Shows("Panel-CreateDoor"));
    EXPECT_TRUE(Shows("InitMoney"));
    EXPECT_FALSE(Built(GetParam().firstTable) && Built(GetParam().firstTable)->activeSelf());
    ASSERT_NE(Areas(), nullptr) << "the map has its area controller";
    EXPECT_EQ(Areas()->activeIndex, 0);

    // The starting pile pays the first four panels, each with its camera visit and the guided start's tip.
    const int money = Money();
    ASSERT_TRUE(Go(At("InitMoney"), 0.3f));
    ASSERT_TRUE(StepUntil([&] { return Money() == money + 180; }, 3)) << Money();
    ASSERT_TRUE(PayPanel("Panel-CreateDoor"));
    WaitOutVisit();
    EXPECT_TRUE(Shows("Door-01"));
    ASSERT_TRUE(StepUntil([&] { return Shows(GetParam().firstTable); }, 8)) << "the door's step shows the table";
    ASSERT_TRUE(StepUntil([&] { return Tip() == Key("001"); }, 8)) << Tip();
    ASSERT_TRUE(PayPanel(GetParam().firstTable));
    ASSERT_TRUE(StepUntil([&] { return Tip() == Key("002"); }, 8)) << Tip();
    ASSERT_TRUE(StepUntil([] { return Shows("Panel-CreateBurgerMachine01"); }, 8));
    ASSERT_TRUE(PayPanel("Panel-CreateBurgerMachine01"));
    ASSERT_TRUE(StepUntil([] { return Tip() == "0003"; }, 8)) << Tip();
    ASSERT_TRUE(StepUntil([] { return Shows("Panel-CreateCash"); }, 8));
    ASSERT_TRUE(PayPanel("Panel-CreateCash"));
    ASSERT_TRUE(StepUntil([&] { return Tip() == Key("003"); }, 10)) << Tip();
    EXPECT_EQ(Money(), money) << "the four panels cost the pile";

    // The first customer: burgers from the machine to the desk, then served from behind the desk. The burger bar
    // serves only facing right, so the last step onto the spot goes that way.
    HamburgerMachine* machine = BuiltPart<HamburgerMachine>("HamburgerMachine-01");
    CashDesk* desk = BuiltPart<CashDesk>("Cash-01");
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(StepUntil([&] { return machine->currentCount >= 2; }, 20)) << "the machine produces";
    ASSERT_TRUE(Go(BuiltPart<ProductionMachineCollider>("HamburgerMachine-01")->transform()->position()));
    ASSERT_TRUE(StepUntil([] { return DailyResourceManager::Instance()->CarriedCount() > 0; }, 5));
    ASSERT_TRUE(Go(BuiltPart<PutDownBurgerToCashCollider>("Cash-01")->transform()->position()));
    ASSERT_TRUE(StepUntil([] { return DailyResourceManager::Instance()->CarriedCount() == 0; }, 5));
    ASSERT_TRUE(StepUntil([&] { return desk->customer.Get() != nullptr; }, 40)) << "a customer reaches the desk";
    Customer* first = desk->customer.Get();
    ASSERT_TRUE(Go(ServeSpot("Cash-01") + Vector3{-0.4f, 0, 0}));
    ASSERT_TRUE(Go(ServeSpot("Cash-01")));
    ASSERT_TRUE(StepUntil([&] { return desk->customer.Get() != first; }, 20)) << "the first customer is served";

    // Every other panel, in the order the guided start shows them, each paid standing on it. Every star level's
    // camera visit on the way finds what it shows.
    // With the map's battle cleared, the burger bar's level 11 also opens the next restaurant.
    engine::LogCapture log;
    Maps()->Item(scene - 1)->isClearanceBattle = true;
    Global()->SetMoney(5'000'000);
    std::vector<std::string> pieces;
    for (const auto& def : Panels()) {
        if (!def.NeedCreateObjName.empty() && def.NeedCreateObjName != "CounterUpgrade")
            pieces.push_back(def.NeedCreateObjName);
        if (!Built(def.Name)) continue;  // paid already
        const int level = Hud()->currentStartLevel;
        ASSERT_TRUE(StepUntil(
            [&] {
                TakePanels();
                return Shows(def.Name);
            },
            15))
            << def.Name << " is never shown";
        PlayerTransform()->SetPosition(At(def.Name));
        ASSERT_TRUE(StepUntil(
            [&] {
                TakePanels();
                return Built(def.Name) == nullptr;
            },
            20))
            << def.Name << " is not paid";
        ASSERT_TRUE(SettleLikeAPlayer()) << "the player is let go after " << def.Name;
        // The last levels come with the panel that shows the upgrade their visit goes to.
        for (int reached = level + 1; reached <= Hud()->currentStartLevel; ++reached)
            if (reached >= 9 && reached <= 11) {
                const std::string& visited = GetParam().lastVisits[static_cast<std::size_t>(reached - 9)];
                EXPECT_TRUE(Shows(visited)) << "level " << reached << " visits " << visited << " after " << def.Name;
            }
    }
    EXPECT_EQ(Hud()->currentStartLevel, 11) << Hud()->currentStartCount << " stars: every level's visit was made";
    for (const engine::LogLine& line : log.lines())
        EXPECT_EQ(line.text.find("没有找到"), std::string::npos) << "a camera visit found nothing: " << line.text;
    for (const std::string& piece : pieces) EXPECT_TRUE(Shows(piece)) << piece << " was built";
    ExpectRaised();
    if (scene == scenes::kHamburgerScene) {
        EXPECT_FALSE(Maps()->Item(2)->isLocked) << "the factory opens";
        ASSERT_TRUE(Maps()->unLockMapItemPanel->activeInHierarchy()) << "and the map shows its unlock";
        EXPECT_EQ(Maps()->unLockMapItemPanelScript->multilingualConfig_MapName->inputText->text, "Factory");
        EXPECT_EQ(Maps()->unLockMapItemPanelScript->multilingualConfig_Details->inputText->text,
                  "Lunch for the factory's workers");
        Maps()->unLockMapItemPanelScript->btn_Close->Press();
        Maps()->mapPanel->transform()->Find("Btn_Close")->GetComponent<engine::Button>()->Press();
        EXPECT_FALSE(Maps()->mapPanel->activeSelf());
    }
    EXPECT_EQ(Areas()->activeIndex, 9) << "the guided start opens every stage";
    if (scene == scenes::kHamburgerScene)
        EXPECT_TRUE(engine::GameObject::Find("GarbageBin-02")) << "stage 7 sets out bin 2";
    // The customers the built pieces bring: cars at the pack desk, pack customers at the shelf.
    PackCashDesk* packDesk = BuiltPart<PackCashDesk>("PackCashDesk-01");
    ASSERT_NE(packDesk, nullptr);
    EXPECT_TRUE(StepUntil([&] { return packDesk->car.Get() != nullptr; }, 60)) << "a car comes to the pack desk";
    EXPECT_TRUE(
        StepUntil([] { return engine::FindObjectOfType<PackCustomerManager>()->currentPackCustomerCount > 0; }, 60))
        << "pack customers come to the shelf";

    // The ice-cream guests: ice creams from the map's newest machine to the ice-cream desk, the guest there served
    // from behind it (facing right, as the burger bar asks), then seated at an ice-cream table. The player is set
    // down at the machine and the desk: a walk there would pass the burger machines' pickups.
    HamburgerMachine* iceMachine = BuiltPart<HamburgerMachine>(GetParam().iceMachine);
    CashDesk* iceDesk = BuiltPart<CashDesk>("ICash-01");
    ASSERT_NE(iceMachine, nullptr);
    ASSERT_NE(iceDesk, nullptr);
    ASSERT_TRUE(StepUntil([&] { return iceDesk->customer.Get() != nullptr; }, 60)) << "an ice-cream guest comes";
    const engine::Ref<Customer> guest = iceDesk->customer.Get();
    EXPECT_TRUE(guest->isIceCreamCustomer);
    ASSERT_EQ(DailyResourceManager::Instance()->CarriedCount(), 0);
    for (int round = 0; round < 8 && iceDesk->customer.Get() == guest.Get(); ++round) {
        ASSERT_TRUE(StepUntil([&] { return iceMachine->currentCount >= 2; }, 30)) << "the new machine makes ice cream";
        PlayerTransform()->SetPosition(
            BuiltPart<ProductionMachineCollider>(GetParam().iceMachine)->transform()->position());
        ASSERT_TRUE(StepUntil([] { return DailyResourceManager::Instance()->CarriedCount() > 0; }, 5));
        StepUntil(
            [&] {
                return iceMachine->currentCount == 0 ||
                       DailyResourceManager::Instance()->CarriedCount() >= guest->foodCount;
            },
            3);
        PlayerTransform()->SetPosition(BuiltPart<PutDownBurgerToCashCollider>("ICash-01")->transform()->position());
        ASSERT_TRUE(StepUntil([] { return DailyResourceManager::Instance()->CarriedCount() == 0; }, 5))
            << "the desk takes the ice creams";
        ASSERT_TRUE(Go(ServeSpot("ICash-01") + Vector3{-0.4f, -0.3f, 0}));
        ASSERT_TRUE(Go(ServeSpot("ICash-01")));
        StepUntil([&] { return iceDesk->customer.Get() != guest.Get() || iceDesk->hamburgerCount == 0; }, 10);
    }
    ASSERT_NE(iceDesk->customer.Get(), guest.Get()) << "the guest is served, " << guest->foodCount << " to go";
    ASSERT_TRUE(StepUntil([&] { return guest && guest->chair; }, 20)) << "the guest takes a chair";
    EXPECT_TRUE(guest->chair->isIceCream) << "at an ice-cream table";
    StepSeconds(3);

    QuitAndRelaunch();
    ASSERT_TRUE(StartGame(scene)) << "the game comes back to the restaurant left";
    for (const std::string& piece : pieces) EXPECT_TRUE(Shows(piece)) << piece << " stays built";
    ExpectRaised();
    HamburgerMachine* kept = BuiltPart<HamburgerMachine>(GetParam().iceMachine);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(StepUntil([&] { return kept->currentCount >= 1; }, 20)) << "the new machine keeps making ice cream";
    for (const auto& def : Panels()) EXPECT_EQ(Built(def.Name), nullptr) << def.Name << " stays paid";
    EXPECT_EQ(Built("InitMoney"), nullptr);
    EXPECT_EQ(Areas()->activeIndex, 9);
}

INSTANTIATE_TEST_SUITE_P(
    Restaurants, MapsStartTest,
    ::testing::Values(MapCase{scenes::kHamburgerScene,
                              "Panel-CreateTable01",
                              "IceCreamMachine-02",
                              {{"Cash-01", 3, 0.9f}, {"IceTableTwo-01", 3, 3.7f}, {"IceSofa-01", 2, 4.65f}},
                              {"Panel-Upgrade-Cash-3", "Panel-Upgrade-IceSofa01-2", "Panel-Upgrade-ITableTwo01-3"}},
                      MapCase{scenes::kFactoryScene,
                              "Panel-CreateTableTwo01",
                              "IceCreamMachine-01",
                              {{"Cash-01", 3, 0.9f}, {"HighTable-01", 3, 3.7f}, {"HighTable-04", 2, 4.65f}},
                              {"Panel-Upgrade-Cash-3", "Panel-Upgrade-HighTable04-2", "Panel-Upgrade-HighTable01-3"}}),
    testsupport::CaseName());

}  // namespace
}  // namespace gg
