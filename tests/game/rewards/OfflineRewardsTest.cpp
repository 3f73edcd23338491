// The offline reward panel on fixture production rows: what it offers for the time away, what Get and the advert
// pay, and that one offer pays once.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "data/config/OffLineProduceConfig.h"
#include "engine/ui/Text.h"
#include "game/rewards/RewardTestSupport.h"
#include "rewards/OfflineRewards.h"
#include "rewards/ShopManager.h"
#include "rewards/save/UIShopManagerSave.h"

namespace gg {
namespace {

using engine::GameObject;

// Fixture that wires an OfflineRewards component by hand from bare game objects, so no scene is
// needed. A test loads production rows with LoadRows, sets the absence with Away, then opens the
// panel and presses its buttons. The fields are filled in SetUp for every test, because gtest
// builds a new fixture object each time, so changes to locks, levels or time do not reach the next
// test.
class OfflineRewardsTest : public testing::RewardWorldTest {
protected:
    // The base SetUp has to run first, since the last step here stores the new component in
    // mapSave, which this method does not create.
    void SetUp() override {
        RewardWorldTest::SetUp();
        shop = GameObject::Create("Shop")->AddComponent<ShopManager>();
        shop->shopPanel = shop->gameObject()->AddComponent<ShopPanel>();
        // The save component is handed the shop pointer, so the shop must already exist. The shop
        // panel carries the multiplier that the offer cases set.
        GameObject::Create("ShopSave")->AddComponent<UIShopManagerSave>()->shopManager = shop;
        offline = GameObject::Create("Offline")->AddComponent<OfflineRewards>();
        offline->offLineRewardsPanel = GameObject::Create("Panel");
        offline->offLineRewardsPanel->SetActive(false);
        offline->btn_Offline = GameObject::Create("Btn_Offline");
        offline->btn_Offline->AddComponent<engine::Button>();
        offline->btn_Get = GameObject::Create("Get")->AddComponent<engine::Button>();
        offline->btn_AD = GameObject::Create("AD")->AddComponent<engine::Button>();
        offline->btn_Close = GameObject::Create("Close")->AddComponent<engine::Button>();
        offline->text_TimeTitle = GameObject::Create("Title")->AddComponent<engine::Text>();
        // 40001 is the money id and 40003 to 40005 are the materials of the three maps, the same
        // ids LoadRows writes. GetItemWithId(40004) finds its cell through this list.
        for (int id : {40001, 40003, 40004, 40005}) {
            auto* cell = GameObject::Create("Cell")->AddComponent<RewordItem>();
            cell->text_Amount = GameObject::Create("Amount", cell->transform())->AddComponent<engine::Text>();
            offline->battleRewardItemList.push_back({id, cell});
        }
        mapSave->offlineRewards = offline;
    }

    /// Production rows of level 1 of the three maps with storage `hours`: 100, 200 and 300 money and 1, 2 and 3
    /// material an hour.
    void LoadRows(int hours) {
        // Builds one JSON row per map. For map 1 the row gets ID 33101, coins "40001|200" and
        // material "40004|2"; the comma goes in front of every row but the first.
        std::string rows = "[";
        for (int map = 0; map < 3; ++map)
            rows += (map ? "," : "") + std::string(R"({"ID":)") + std::to_string(33001 + 100 * map) +
                    R"(,"CoinProduce":"40001|)" + std::to_string(100 * (map + 1)) + R"(","MaterialProduce":")" +
                    std::to_string(40003 + map) + "|" + std::to_string(map + 1) + R"(","StorageDuration":)" +
                    std::to_string(hours) + R"(,"UpgradeConsumption":""})";
        // The table file must be written before the loading starts, and LoadAndWait returns before
        // the test opens the panel.
        WriteTable("OffLineProduceConfig", rows + "]");
        LoadAndWait(MakeTable<OffLineProduceConfig>());
    }
    // Sets both time fields together, as they must agree. The hours are whole ones: 7300 seconds
    // gives 2, and the 100 seconds left over are what the tests expect to be carried on.
    void Away(int seconds) {
        offline->timeSeconds = seconds;
        offline->timeHour = seconds / 3600;
    }

    ShopManager* shop = nullptr;
    OfflineRewards* offline = nullptr;
};

// One absence and its expected payment. The cases use designated initializers, which must follow
// the declaration order, so moving a field here means reordering the cases too. A case names only
// what differs from these defaults.
struct OfferCase {
    std::string name;
    int seconds = 0;
    int storage = 2;
    bool mapsOpen = true;
    int multiplier = 1;
    const char* press = "get";  // "get" or "ad"
    const char* adverts = "succeed";
    int factor = 1;  // what the base offer is paid times; 0: nothing paid
    std::string title;
    int left = 0;  // seconds carried to the next absence
};
// gtest finds this overload through the struct's namespace and prints the case name in failure
// messages instead of a raw byte dump.
void PrintTo(const OfferCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the case parameter to the same fixture, so plain TEST_F tests can go on using
// OfflineRewardsTest without one.
class OfflineOfferTest : public OfflineRewardsTest, public ::testing::WithParamInterface<OfferCase> {};

// Recomputes the offer independently of the component and compares. For the package with an
// advert, 7300 seconds give 2 hours, 600 * 2 * 2 = 2400 is offered and the advert pays 4800.
// Materials ignore the package multiplier: 2 hours at 1 an hour, doubled by the advert, make 4.
TEST_P(OfflineOfferTest, TheOfferFollowsTheHoursAwayAndIsPaidAsThePressSays) {
    const OfferCase& c = GetParam();
    LoadRows(c.storage);
    maps->mapItems[1]->isLocked = !c.mapsOpen;
    maps->mapItems[2]->isLocked = !c.mapsOpen;
    shop->shopPanel->buyUltimateCombinationPackageOfflineValue = c.multiplier;
    Adverts(c.adverts);
    Away(c.seconds);

    // Opening computes the offer, so rows, locks, multiplier and absence all have to be in place
    // before this call.
    offline->OpenPanel();
    // Storage caps the paid hours: six hours away with storage for two pays two.
    const int hours = std::min(c.seconds / 3600, c.storage);
    // 600 is the hourly sum 100 + 200 + 300 of all maps; with the other two locked only the first
    // map's 100 counts.
    const int base = (c.mapsOpen ? 600 : 100) * hours * c.multiplier;
    EXPECT_EQ(offline->offlineMoney, base);
    EXPECT_EQ(offline->moneyCountList.size(), 3u) << "every map keeps its entry";
    EXPECT_EQ(offline->GetItemWithId(40004)->gameObject()->activeSelf(), c.mapsOpen);
    EXPECT_NE(offline->text_TimeTitle->text.find(c.title), std::string::npos) << offline->text_TimeTitle->text;

    (std::string(c.press) == "ad" ? offline->btn_AD : offline->btn_Get)->Press();
    // Frames pass before the totals are read, so a payment or advert answer that comes after the
    // press is included.
    StepFrames(10);
    EXPECT_EQ(hud.money, base * c.factor);
    EXPECT_EQ(Goods(40003), hours * c.factor);
    EXPECT_EQ(Goods(40004), c.mapsOpen ? 2 * hours * c.factor : 0);
    // Only the part of an hour carries over, not the hours above the cap: 21600 seconds leave 0,
    // 5025 leave 1425. An unpaid offer keeps its whole time.
    EXPECT_EQ(offline->timeSeconds, c.factor ? c.left : c.seconds);
    EXPECT_EQ(offline->offLineRewardsPanel->activeSelf(), c.factor == 0) << "a failed advert leaves the offer open";
}

// 5025 seconds is 01:23:45, below the three-hour storage, so the title shows the real time;
// absences beyond the storage show the cap.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfflineOfferTest,
    ::testing::Values(
        OfferCase{.name = "SixHoursCappedAtTwo", .seconds = 21600, .title = "02:00:00"},
        OfferCase{.name = "OneHourShowsTheRealTime", .seconds = 5025, .storage = 3, .title = "01:23:45", .left = 1425},
        OfferCase{.name = "LockedMapsPayNothing", .seconds = 7300, .mapsOpen = false, .title = "02:00:00", .left = 100},
        OfferCase{.name = "PackageThenAdvertIsFourTimes",
                  .seconds = 7300,
                  .multiplier = 2,
                  .press = "ad",
                  .factor = 2,
                  .title = "02:00:00",
                  .left = 100},
        OfferCase{.name = "FailedAdvertPaysNothing",
                  .seconds = 7300,
                  .press = "ad",
                  .adverts = "fail",
                  .factor = 0,
                  .title = "02:00:00"},
        OfferCase{.name = "UnansweredAdvertPaysNothing",
                  .seconds = 7300,
                  .press = "ad",
                  .adverts = "never",
                  .factor = 0,
                  .title = "02:00:00"}),
    [](const ::testing::TestParamInfo<OfferCase>& info) { return info.param.name; });

// Closing and reopening must not add to the offer, and two advert requests are still pending when
// Get takes it. The maps keep their default locks here, so two hours pay only the first map's 100
// an hour.
TEST_F(OfflineRewardsTest, OneOfferPaysOnceWhateverIsPressedWhileTheAdvertRuns) {
    LoadRows(2);
    Away(7300);
    Adverts("late:5");
    offline->OpenPanel();
    offline->btn_Close->Press();
    offline->OpenPanel();
    offline->btn_AD->Press();
    offline->btn_AD->Press();
    offline->btn_Get->Press();
    // Runs long enough for the late advert answers to arrive after Get has already paid.
    StepFrames(30);
    EXPECT_EQ(hud.money, 100 * 2) << "Get paid the offer once; the late answers found it taken";
    EXPECT_EQ(offline->timeSeconds, 100);
    EXPECT_FALSE(offline->btn_Offline->activeSelf());
}

// The map flag selects the row: half of 100 is 50 for the first map, half of 200 is 100 for the
// second. The flags are switched by hand, so the old one is cleared before the new one is set.
TEST_F(OfflineRewardsTest, TheFloorsPropsTakeHalfTheCurrentMapsHourlyMoney) {
    LoadRows(2);
    EXPECT_EQ(offline->GetOfflineHourMoney(), 50);
    config->isMap_Hospital = false;
    config->isMap_Hamburger = true;
    EXPECT_EQ(offline->GetOfflineHourMoney(), 100);
    // LoadRows writes level 1 only, so level 9 has no row to find.
    maps->mapItems[1]->level = 9;
    EXPECT_EQ(offline->GetPropsMoney(), 0) << "a level without a production row pays nothing";
    config->isMap_Hamburger = false;
    EXPECT_EQ(offline->GetPropsMoney(), 0) << "outside the restaurants";
}

}  // namespace
}  // namespace gg
