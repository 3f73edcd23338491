// The scene map of a playable hospital: the entries' looks, the production detail and its upgrade, the way to another
// restaurant, and the announcement of a restaurant just unlocked.
#include <gtest/gtest.h>

#include "data/MultilingualConfig.h"
#include "data/StringUtils.h"
#include "data/config/OffLineProduceConfig.h"
#include "engine/platform/AdvertStandIn.h"
#include "flow/BtnManager.h"
#include "flow/save/UIBtnManagerSave.h"
#include "game/GameWorld.h"
#include "progression/MapManager.h"
#include "progression/UpgradePanelManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "support/Adverts.h"
#include "support/CaseName.h"

namespace gg {
namespace {

// Exercises the scene map of a started game: which panel an entry opens, how a level is raised by
// money or by a video, and how a new restaurant is announced. SetUp fetches the map manager and
// its detail panel, which the tests then drive through buttons or direct calls. Entries are
// addressed by index, with 0 for the hospital, 1 for the next restaurant and 2 for the factory.
// Tests change an entry's lock or level directly to reach a state, and the detail panel shows that
// state once it is opened or refreshed.
class MapPanelTest : public testworld::GameWorldTest {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        ASSERT_TRUE(StartGame(1));
        maps = UIMapManagerSave::Instance()->mapManager.Get();
        ASSERT_NE(maps, nullptr);
        detail = maps->mapItemDetailPanelScript.Get();
        ASSERT_NE(detail, nullptr);
    }
    void TearDown() override {
        engine::AdvertStandIn::Reset();
        GameWorldTest::TearDown();
    }
    // SetMoney on the global store adds its argument, so the helper passes the difference: with
    // 100 held, asking for 99 passes -1.
    static void SetMoney(int amount) { Global()->SetMoney(amount - Global()->GetMoney()); }
    // Takes the id of a production record, not an entry index. 33001 is the hospital at level 1.
    static int UpgradePrice(int id) { return OffLineProduceConfig::Instance()->GetOffLineProduceUpGradeMoney(id); }
    static bool Shown(const engine::Ref<engine::Button>& b) { return b->gameObject()->activeSelf(); }

    // Neither pointer is owned. Both belong to the current game and are fetched again for each
    // test.
    MapManager* maps = nullptr;
    MapItemDetailPanel* detail = nullptr;
};

struct ProduceCase {
    int entry, level, id;
    friend void PrintTo(const ProduceCase& c, std::ostream* os) { *os << c.entry << "_" << c.level; }
};

// Uses plain TestWithParam because ProduceId is static and needs no running game.
class ProduceIdTest : public ::testing::TestWithParam<ProduceCase> {};

TEST_P(ProduceIdTest, TheProductionRecordFollowsTheEntryAndItsLevelUpToTen) {
    EXPECT_EQ(MapItemDetailPanel::ProduceId(GetParam().entry, GetParam().level), GetParam().id);
}

// The id is 33000 plus 100 times the entry plus the level, so entry 1 at level 3 gives 33103.
// Level 12 is held at 10, so it gives 33210, the same as level 10.
INSTANTIATE_TEST_SUITE_P(Ids, ProduceIdTest,
                         ::testing::Values(ProduceCase{1, 3, 33103}, ProduceCase{2, 10, 33210},
                                           ProduceCase{2, 12, 33210}, ProduceCase{0, 1, 33001}),
                         testsupport::CaseName());

TEST_F(MapPanelTest, OpeningTheMapShowsTheOpenRestaurantsAndTheLockedOnes) {
    maps->OpenMap();
    ASSERT_TRUE(maps->mapPanel->activeSelf());
    // One restaurant is open at this point. The same text reads "2" in the star level 11 test,
    // after a second one opens.
    EXPECT_EQ(maps->dynamicMultilingualism->text, "1");
    MapItem* hospital = maps->Item(0);
    EXPECT_EQ(hospital->img_Item->sprite, "Map_Item");
    EXPECT_EQ(hospital->img_Sign->sprite, "Map_Sign") << "the current restaurant";
    EXPECT_TRUE(hospital->obj_Sign->activeSelf());
    for (int locked : {1, 2}) {
        EXPECT_EQ(maps->Item(locked)->img_Item->sprite, "Map_ItemLocked") << locked;
        EXPECT_EQ(maps->Item(locked)->multilingualConfig->key, maps->Item(locked)->key01) << locked;
    }

    maps->Item(2)->btn_Item->Press();
    ASSERT_TRUE(maps->lockMapItemPanel->activeSelf()) << "a locked restaurant shows its description";
    EXPECT_EQ(maps->lockMapItemPanelScript->multilingualConfig_MapName->key,
              maps->lockMapItemPanelScript->languageIdList[2]);
    // A locked entry must lead only to its description, never to the detail panel with its upgrade
    // buttons.
    EXPECT_FALSE(detail->gameObject()->activeSelf());
    maps->lockMapItemPanelScript->btn_Close->Press();
    EXPECT_FALSE(maps->lockMapItemPanel->activeSelf());
}

TEST_F(MapPanelTest, TheCurrentRestaurantsDetailHasNoWayInAndAnotherHasOne) {
    maps->OpenMap();
    maps->Item(0)->btn_Item->Press();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_FALSE(Shown(detail->btn_Enter)) << "the player is already there";
    EXPECT_EQ(detail->text_level->text, "LV.1");
    // The row is dereferenced below, so a missing record has to stop the test first.
    const auto row = OffLineProduceConfig::Instance()->GetOffLineProduce(33001);
    ASSERT_NE(row, nullptr);
    const int perHour = OffLineProduceConfig::Instance()->GetOffLineProduceMoney(33001);
    // The cap is the hourly money times the storage duration. The hourly value is widened first so
    // that the product is not computed in int.
    EXPECT_EQ(detail->text_MaxMoney->text,
              DataCollection::StringUtils::FormatCurrency(std::int64_t{perHour} * row->StorageDuration, 1));
    EXPECT_EQ(detail->tipMultilingualConfig->key, "1010");

    // Unlocks the entry by hand. The detail is still open from the hospital, so the press must
    // also replace what it shows.
    maps->Item(1)->isLocked = false;
    maps->Item(1)->btn_Item->Press();
    EXPECT_TRUE(Shown(detail->btn_Enter));
    EXPECT_EQ(detail->mapItemNameMultilingualConfig->key, "1005");
    EXPECT_EQ(detail->img_Material->sprite, "Map_Material1");
}

TEST_F(MapPanelTest, ALevelPastTheTopIsShownAndKeptAsTheTopWithNoUpgrade) {
    MapItem* factory = maps->Item(2);
    factory->isLocked = false;
    // Two levels above the top, as a bad record might hold. Opening the detail has to write 10
    // back to the entry, not just display it.
    factory->level = 12;
    maps->OpenMapItemDetailPanel(factory);
    EXPECT_EQ(factory->level, MapItem::kMaxLevel);
    EXPECT_EQ(detail->text_level->text, "LV.10");
    EXPECT_EQ(detail->tipMultilingualConfig->key, "1011");
    EXPECT_EQ(detail->tipMultilingualConfig->GetComponent<engine::Text>()->fontSize, 60.0f);
    EXPECT_FALSE(Shown(detail->btn_Money) || Shown(detail->btn_AD));
    // Saving after the correction shows that the record also holds 10, so the excess level does
    // not return on the next load.
    UIMapManagerSave::Instance()->SaveGlobalData();
    EXPECT_EQ(UIMapManagerSave::Instance()->mapManagerGlobalDataDetails.mapItemLevel.at(2), 10);
}

TEST_F(MapPanelTest, TheMoneyUpgradeIsChargedAndARefusedChargeRaisesNothing) {
    MapItem* hospital = maps->Item(0);
    const int price = UpgradePrice(33001);
    ASSERT_GT(price, 0);
    // Exactly the price, the smallest amount that still makes the button live.
    SetMoney(price);
    maps->OpenMap();
    maps->OpenMapItemDetailPanel(hospital);
    EXPECT_EQ(detail->btn_Money->GetComponent<engine::Image>()->sprite, "Map_BtnOn");
    ASSERT_NE(detail->text_Money.Get(), nullptr) << "the money button shows its price";
    EXPECT_EQ(detail->text_Money->text, DataCollection::StringUtils::FormatCurrency(price, 1));
    // The money goes elsewhere while the detail stays open.
    SetMoney(price - 1);
    // The button was drawn as affordable, so the refusal comes from the charge. The press also
    // redraws it as off and removes its listener.
    detail->btn_Money->Press();
    EXPECT_EQ(hospital->level, 1);
    EXPECT_EQ(Global()->GetMoney(), price - 1);
    EXPECT_EQ(detail->btn_Money->GetComponent<engine::Image>()->sprite, "Map_BtnOff");
    EXPECT_EQ(detail->btn_Money->onClick.GetListenerCount(), 0u);

    SetMoney(price);
    // The refused press left the button without a listener, so the detail is refreshed before the
    // button can sell again.
    detail->RefreshDetail();
    detail->btn_Money->Press();
    EXPECT_EQ(hospital->level, 2);
    EXPECT_EQ(Global()->GetMoney(), 0);
    EXPECT_EQ(detail->text_level->text, "LV.2");
}

// `level` is the hospital's expected level afterwards, starting from 1. Another test file has a
// struct of this name with other fields, and the unnamed namespaces keep the two apart.
struct VideoCase {
    std::string name;
    engine::AdvertStandIn::Mode mode;
    int level;
    friend void PrintTo(const VideoCase& c, std::ostream* os) { *os << c.name; }
};

class MapVideoTest : public MapPanelTest, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(MapVideoTest, OnlyAFinishedVideoRaisesTheLevel) {
    engine::AdvertStandIn::Set({.mode = GetParam().mode});
    maps->OpenMap();
    maps->OpenMapItemDetailPanel(maps->Item(0));
    detail->btn_AD->Press();
    // The outcome of the advert is not read straight after the press; these frames let it arrive.
    StepFrames(3);
    EXPECT_EQ(maps->Item(0)->level, GetParam().level);
}

INSTANTIATE_TEST_SUITE_P(Adverts, MapVideoTest,
                         ::testing::Values(VideoCase{"Finished", engine::AdvertStandIn::Mode::Succeed, 2},
                                           VideoCase{"Failed", engine::AdvertStandIn::Mode::Fail, 1}),
                         testsupport::CaseName());

TEST_F(MapPanelTest, StarLevelElevenAfterAClearedBattleAnnouncesTheNextRestaurant) {
    BtnManager* row = UIBtnManagerSave::Instance()->btnManager.Get();
    // The next restaurant is announced from a state with the battle open and the hospital's battle
    // cleared, so both are set before the level is reached.
    row->isOpenBtn_Battle = true;
    maps->Item(0)->isClearanceBattle = true;
    // Marks where the new events begin, so that those from starting the game are not searched.
    const std::size_t events = testsupport::TrackedEvents().size();
    Hud()->currentStartLevel = 11;
    Hud()->UpgradeStar(11);
    // Close appears only after its delay, and the announcement is checked after leaving by it.
    StepSeconds(UpgradePanelManager::kCloseDelay + 0.1f);
    UpgradePanelManager::Instance()->btn_Close->Press();
    EXPECT_FALSE(maps->Item(1)->isLocked);
    EXPECT_TRUE(maps->mapPanel->activeSelf());
    EXPECT_TRUE(maps->unLockMapItemPanel->activeSelf());
    EXPECT_EQ(maps->unLockMapItemPanelScript->multilingualConfig_MapName->key,
              maps->unLockMapItemPanelScript->languageIdList[1]);
    EXPECT_EQ(maps->unLockMapItemPanelScript->multilingualConfig_Details->key,
              maps->unLockMapItemPanelScript->languageDetailsList[1]);
    EXPECT_EQ(maps->dynamicMultilingualism->text, "2");
    // Opening the next restaurant also takes back the battle set up above, both its flag and its
    // map button.
    EXPECT_FALSE(row->isOpenBtn_Battle);
    EXPECT_FALSE(row->btn_MapBattle->gameObject()->activeSelf());
    const auto tracked = testsupport::TrackedEvents();
    for (std::size_t i = events; i < tracked.size(); ++i)
        EXPECT_EQ(tracked[i].find("UnLock"), std::string::npos) << "the hospital records no unlock: " << tracked[i];
}

}  // namespace
}  // namespace gg
