/*
 * Tests how the loader turns a map's stored layout into a playable scene, from the press on start
 * until the overlay goes. The world tests step frames and watch the loader, the overlay text, the
 * object registry and the preferences while the list is built, templates load, the saved game is
 * read and the menu hands over. The template key and the bar's share are static functions, tested
 * as tables without a world. Tests with their own layout put it in after the map's tables have
 * arrived and before start is pressed.
 */
#include "flow/AAPackLoader.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/PrefabLoad.h"
#include "engine/time/Time.h"
#include "game/GameWorld.h"
#include "progression/AllObjectManager.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/FurnitureManager.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Office.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/furniture/ToiletManager.h"
#include "restaurant/money/MoneyCollider.h"
#include "support/CaseName.h"

namespace gg {
namespace {

/// Rows of the hospital's shipped layout.
constexpr std::size_t kHospitalEntries = 59;

class AAPackLoaderTest : public testworld::GameWorldTest {
protected:
    // Looks the loader up afresh, because it exists just while the scene is being built: the
    // result is null before that and again after it has removed itself.
    static AAPackLoader* Loader() { return engine::FindObjectOfType<AAPackLoader>(); }
    /// Presses start and steps until the hospital's loader has built its list.
    AAPackLoader* EnterUntilListed() {
        PressStart();
        // The bar's share turns positive once the list is there. A gtest ASSERT cannot be used in
        // a function that returns a value, so callers must check the result for null themselves.
        EXPECT_TRUE(StepUntil([] { return Loader() && Loader()->TotalRat > 0; }, 2));
        return Loader();
    }
};

TEST_F(AAPackLoaderTest, TheBarCountsThroughTheLoadListThenTheSceneBecomesPlayable) {
    PressStart();
    // Collects the text of each frame, to be compared with shares of the 59 entries: 1/59 = 1.7%,
    // 30/59 = 50.8%, 58/59 = 98.3%. A layout with another number of rows changes these texts.
    std::set<std::string> shown;
    bool loading = true;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Loader()) {
                shown.insert(OverlayText());
                loading = loading && Enter()->isLoading;
            }
            return Loader() && Loader()->isLoadingOver;
        },
        6));
    EXPECT_TRUE(loading) << "saves are held while the scene is built";
    // The hospital's starter layout (tools/gen_layouts.py): its panels, the objects they build, three signs and the
    // starting money, 59 entries.
    for (const char* text : {"1.7%", "50.8%", "98.3%", "100.0%"})
        EXPECT_TRUE(shown.count(text)) << text << " in " << ::testing::PrintToString(shown);
    EXPECT_FLOAT_EQ(Global()->processImg->fillAmount, 1.0f);
    EXPECT_EQ(Loader()->allObjDataDetailsJson.size(), kHospitalEntries);

    // The key appears when the saved game is read, so its absence shows that a full bar alone has
    // not restored anything yet.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SaveData"));
    StepSeconds(0.12f);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("SaveData")) << "the saved game is read 0.1 s after the bar is full";
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(Enter()->isLoading);
    // 0.12 + 1.5 s passes the 1.6 s at which the overlay goes: 0.1 s until the restore and 1.5 s
    // more until the hand-over.
    StepSeconds(1.5f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Enter()->isLoading);
    EXPECT_FALSE(Menu()->mainMenuCanvas->activeSelf());
    EXPECT_FALSE(Menu()->obj_Bg->activeSelf());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("IsOpenSignIn")) << "the HUD took over";
    StepFrame();
    EXPECT_EQ(Loader(), nullptr) << "the loader removes itself";
}

TEST_F(AAPackLoaderTest, TheLoadListJoinsTheRowsWithTheirPanelDefinitions) {
    AAPackLoader* loader = EnterUntilListed();
    ASSERT_NE(loader, nullptr);
    const auto& list = loader->allObjDataDetailsJson;
    ASSERT_EQ(list.size(), kHospitalEntries);
    // A panel's entry takes name, position and state from the stored row, and type and price from
    // the panel definition. The price stays a text.
    EXPECT_EQ(list[0].Name, "Panel-CreateDoor");
    EXPECT_EQ(list[0].InstantiateType, "Panel-Horizontal");
    EXPECT_EQ(list[0].ConstMoney, "50");
    EXPECT_TRUE(list[0].IsActive);
    EXPECT_FLOAT_EQ(list[0].Pos.y, -4.2f);
    EXPECT_EQ(list[1].Name, "Door-01");
    EXPECT_EQ(list[1].InstantiateType, "") << "furniture rows carry only their own fields";
    EXPECT_FALSE(list[1].IsActive);
}

TEST_F(AAPackLoaderTest, StoredRowsThatDoNotReadAreLoggedAndKeptOut) {
    // The rows go into the preferences during the relaunch, so the loader meets them as stored
    // data. The first finds no panel definition; the second has a position and a sum of money that
    // are not numbers.
    RelaunchWith([] {
        engine::PlayerPrefs::SetString(
            "HospitalScene_FurnitureDataDetailsProperty",
            R"([{"ID":1,"Name":"Panel-Unknown","IsActive":"1","IsDestroy":"0","PosX":"0","PosY":"0","StartMoney":"0"},)"
            R"({"ID":2,"Name":"Cash-01","IsActive":"1","IsDestroy":"0","PosX":"east","PosY":"2","StartMoney":"x"}])");
    });
    engine::LogCapture log;
    AAPackLoader* loader = EnterUntilListed();
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(loader->allObjDataDetailsJson.size(), 1u) << "a panel without a definition gets no entry";
    EXPECT_EQ(loader->allObjDataDetailsJson[0].Name, "Cash-01");
    // The unreadable number becomes 0 and the entry is kept, so a damaged position does not cost
    // the player a piece of furniture.
    EXPECT_FLOAT_EQ(loader->allObjDataDetailsJson[0].Pos.x, 0);
    EXPECT_TRUE(log.Contains("PosX \"east\"", engine::LogLevel::Warn));
    EXPECT_TRUE(WaitPlayable(1));
}

TEST_F(AAPackLoaderTest, AnEmptyLayoutStillFinishes) {
    // With no entries no load ever advances the bar. The share for a count of 0 is defined as 1,
    // so the loading still ends with a full bar.
    RelaunchWith([] { engine::PlayerPrefs::SetString("HospitalScene_FurnitureDataDetailsProperty", "[]"); });
    EXPECT_TRUE(StartGame(1));
    EXPECT_EQ(OverlayText(), "100.0%");
}

TEST_F(AAPackLoaderTest, AStartRightAfterLaunchWaitsForTheLayoutTables) {
    // A fresh process whose start is pressed before its first frame has asked for the tables.
    engine::Application::RequestQuitFromPlatform();
    Shutdown();
    Boot();
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(scenes::kStartScene);
    StepFrame();
    StepFrame();  // the start-up object's first frame: the tables are on their way
    PressStart();
    ASSERT_TRUE(StepUntil([] { return Loader() && Loader()->isLoadingOver; }, 6));
    // The full 59 entries show that the loader waited for the tables instead of building its list
    // from nothing.
    EXPECT_EQ(Loader()->allObjDataDetailsJson.size(), kHospitalEntries);
}

struct KeyCase {
    const char* name;
    const char* instantiateType;
    const char* mapName;
    std::optional<std::string> key;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class AAPackLoaderKeyTest : public ::testing::TestWithParam<KeyCase> {};

TEST_P(AAPackLoaderKeyTest, EachEntryAsksForItsTemplate) {
    DataCollection::PanelsDataDetailsJson entry;
    entry.Name = GetParam().name;
    entry.InstantiateType = GetParam().instantiateType;
    EXPECT_EQ(AAPackLoader::TemplateKey(entry, GetParam().mapName), GetParam().key);
}

// Furniture drops its number and takes the map's name in front: TableTwo-01 gives HospitalTableTwo
// or FactoryTableTwo. Offices are shared by the maps and get no prefix. A panel uses its type as
// the key, but only a known panel type: an empty one or the map's name gives no key. A type on
// furniture is ignored, as for the ice cream machine.
INSTANTIATE_TEST_SUITE_P(
    Keys, AAPackLoaderKeyTest,
    ::testing::Values(KeyCase{"TableTwo-01", "", "Hospital", "HospitalTableTwo"},
                      KeyCase{"TableTwo-01", "", "Factory", "FactoryTableTwo"},
                      KeyCase{"Cash", "", "Hamburger", "HamburgerCash"},
                      KeyCase{"IceCreamMachine-02", "Panel-Horizontal", "Hospital", "HospitalIceCreamMachine"},
                      KeyCase{"OfficeHR", "", "Hospital", "OfficeHR"}, KeyCase{"OfficeHR", "", "Factory", "OfficeHR"},
                      KeyCase{"OfficeUpgrade-01", "", "Hamburger", "OfficeUpgrade"},
                      KeyCase{"Panel-CreateDoor", "Panel-Horizontal", "Hospital", "Panel-Horizontal"},
                      KeyCase{"Panel-CreateBurgerMachine01", "Panel-Vertical", "Hospital", "Panel-Vertical"},
                      KeyCase{"Panel-UnLock04", "Panel-UnLock", "Factory", "Panel-UnLock"},
                      KeyCase{"Panel-NewZone01", "Panel-NewZone", "Hamburger", "Panel-NewZone"},
                      KeyCase{"Panel-Odd", "Panel-Diagonal", "Hospital", std::nullopt},
                      KeyCase{"Panel-Odd", "", "Hospital", std::nullopt},
                      KeyCase{"Panel-Odd", "Hospital", "Hospital", std::nullopt}),
    testsupport::CaseName());

struct ProgressCase {
    int index;
    float percent;
    std::size_t count;
    float share;
};

void PrintTo(const ProgressCase& c, std::ostream* os) {
    *os << "entry " << c.index << " at " << c.percent;
}

class AAPackLoaderProgressTest : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(AAPackLoaderProgressTest, TheBarShowsTheEntriesDoneAndTheShareOfTheCurrentOne) {
    const ProgressCase c = GetParam();
    // The share is (index + percent) / count: entry 2 of 4 at half gives 2.5 / 4 = 0.625. A count
    // of 0 gives 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(AAPackLoader::Progress(c.index, c.percent, c.count), c.share);
}

INSTANTIATE_TEST_SUITE_P(Shares, AAPackLoaderProgressTest,
                         ::testing::Values(ProgressCase{2, 0.5f, 4, 0.625f}, ProgressCase{0, 0, 4, 0},
                                           ProgressCase{3, 1, 4, 1}, ProgressCase{0, 0.5f, 8, 0.0625f},
                                           ProgressCase{0, 0, 0, 1}),
                         testsupport::CaseName());

/// Marks what a template built and whether it woke.
class CrateMark : public engine::Behaviour {
public:
    // The count stays after the object is switched off, so a test can see that a hidden object had
    // been awake first.
    void Awake() override { ++awakes; }
    int awakes = 0;
};

/// The hospital entered on a layout of the test's own: rows and panel definitions replace the map's tables once
/// they have arrived, and "HospitalCrate" is a furniture template.
class AAPackLoaderLayoutTest : public AAPackLoaderTest {
protected:
    using Row = DataCollection::InitialDataDetailsJson;
    using PanelDef = DataCollection::PanelsDataDetailsJson;

    void SetUp() override {
        AAPackLoaderTest::SetUp();
        AAPackLoader::ResetHooks();
        engine::PrefabRegistry::Register("HospitalCrate", [](engine::GameObject& root) {
            root.AddComponent<CrateMark>();
            engine::GameObject::Create("Lid", root.transform());
        });
        // The build panels' own template may not be registered; any object serves to see what is created.
        if (!engine::PrefabRegistry::Has("Panel-Horizontal"))
            engine::PrefabRegistry::Register("Panel-Horizontal", [](engine::GameObject& root) { root.tag = "Panel"; });
        if (!engine::PrefabRegistry::Has("Panel-UnLock"))
            engine::PrefabRegistry::Register("Panel-UnLock", [](engine::GameObject& root) { root.tag = "Panel"; });
    }
    void TearDown() override {
        // The hooks are static and outlast a test. They are cleared before the world is taken down
        // because they may capture locals of the test body, which are gone by now, and a late call
        // would use them.
        AAPackLoader::ResetHooks();
        AAPackLoaderTest::TearDown();
    }

    // Numbers and flags are passed as texts, as in the stored rows, so the loader's parsing is
    // part of each test.
    static Row R(int id, const std::string& name, const char* active, const char* destroyed, const char* x = "0",
                 const char* y = "0", const char* startMoney = "0") {
        return {id, name, active, destroyed, x, y, startMoney};
    }
    static PanelDef P(int id, const std::string& name, const std::string& type, const std::string& price) {
        PanelDef def;
        def.ID = id;
        def.Name = name;
        def.InstantiateType = type;
        def.ConstMoney = price;
        def.NeedCreateObjName = "Crate-01";
        return def;
    }
    void UseLayout(std::vector<Row> rows, std::vector<PanelDef> panels) {
        // The tables must have settled first, or their arrival would replace the test's rows. Call
        // this before start is pressed, as the loader builds its list from these tables. A failed
        // ASSERT here leaves just this helper, not the test.
        ASSERT_TRUE(StepUntil([] { return Enter()->AreLayoutTablesSettled(1); }, 2));
        AppConfig::Instance()->SetInitialDataDetailsJson(1, std::move(rows));
        AppConfig::Instance()->SetPanelsDataDetailsJson(1, std::move(panels));
    }
    static AllObjectManager* Registry() { return AllObjectManager::Instance(); }
    static std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        // A reference whose object was destroyed is listed by a marker, so it shows up as a
        // difference in the names instead of a crash.
        for (const auto& ref : Registry()->nowObject) names.push_back(ref ? ref->name() : "(gone)");
        return names;
    }
};

TEST_F(AAPackLoaderLayoutTest, EntriesAreCreatedNamedPlacedShownOrHiddenAndListedInLoadOrder) {
    UseLayout({R(1, "Crate-01", "0", "0", "2.5", "-1.5"), R(2, "Panel-UnLock04", "1", "1"),
               R(3, "Panel-CreateCrate", "1", "0", "1", "1", "30"), R(4, "Crate-02", "1", "0", "-3", "4")},
              {P(2, "Panel-UnLock04", "Panel-UnLock", "10"), P(3, "Panel-CreateCrate", "Panel-Horizontal", "200")});
    std::vector<std::pair<std::string, int>> configured;
    engine::Transform* parentSeen = nullptr;
    // The hook runs for the live panel alone: the crates are furniture and the destroyed panel is
    // not created, so configured ends with a single pair. It writes to locals of this test, which
    // is valid because the loading ends inside it.
    AAPackLoader::configurePanel = [&](engine::GameObject& panel, const AAPackLoader::Entry& entry,
                                       engine::Transform* parent) {
        configured.emplace_back(panel.name(), entry.StartMoney);
        EXPECT_EQ(entry.ConstMoney, "200");
        EXPECT_EQ(entry.NeedCreateObjName, "Crate-01");
        parentSeen = parent;
    };
    ASSERT_TRUE(StartGame(1));

    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Crate-01", "Panel-CreateCrate", "Crate-02"}))
        << "a destroyed record is neither created nor listed";
    EXPECT_EQ(engine::GameObject::Find("Panel-UnLock04"), nullptr);
    EXPECT_EQ(configured, (std::vector<std::pair<std::string, int>>{{"Panel-CreateCrate", 30}}));

    engine::GameObject* hidden = Registry()->ReturnNowObjActiveWithName("Crate-01");
    ASSERT_NE(hidden, nullptr);
    EXPECT_FALSE(hidden->activeSelf()) << "an inactive entry waits hidden until the registry switches it on";
    ASSERT_NE(hidden->GetComponent<CrateMark>(), nullptr);
    EXPECT_EQ(hidden->GetComponent<CrateMark>()->awakes, 1) << "created awake, so it registers with its saves";
    EXPECT_EQ(hidden->transform()->position(), (engine::Vector3{2.5f, -1.5f, 0}));
    engine::GameObject* shown = Registry()->ReturnNowObjActiveWithName("Crate-02");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(shown->transform()->position(), (engine::Vector3{-3, 4, 0}));
    engine::GameObject* furniture = engine::GameObject::Find("Furniture");
    ASSERT_NE(furniture, nullptr);
    EXPECT_EQ(hidden->transform()->parent(), furniture->transform());
    EXPECT_EQ(parentSeen, furniture->transform());
}

TEST_F(AAPackLoaderLayoutTest, OfficesTakeTheHospitalsAreaAndTheDoorGoesUnderTheAreasDoorParent) {
    engine::PrefabRegistry::Register("HospitalDoor", [](engine::GameObject&) {});
    UseLayout({R(1, "OfficeHR", "1", "0", "4", "2"), R(2, "OfficeUpgrade", "0", "0", "-4", "2"),
               R(3, "Door-01", "0", "0", "0", "-5.5")},
              {});
    engine::Ref<engine::Transform> doorParent;
    // The parent is made when the loader first asks for it and reused after that, so it is created
    // in the scene loaded by then and not before the scene change.
    AAPackLoader::hospitalDoorParent = [&doorParent]() -> engine::Transform* {
        if (!doorParent) doorParent = engine::GameObject::Create("HospitalDoorParent")->transform();
        return doorParent.Get();
    };
    ASSERT_TRUE(StartGame(1));
    auto* hr = Registry()->ReturnNowObjActiveWithName("OfficeHR")->GetComponent<Office>();
    auto* upgrade = Registry()->ReturnNowObjActiveWithName("OfficeUpgrade")->GetComponent<Office>();
    ASSERT_NE(hr, nullptr);
    ASSERT_NE(upgrade, nullptr);
    // Both offices get the same area size, but each has its own offset.
    EXPECT_EQ(hr->offset, (engine::Vector2{0.18f, 0.25f}));
    EXPECT_EQ(hr->size, (engine::Vector2{3, 1.5f}));
    EXPECT_EQ(upgrade->offset, (engine::Vector2{-0.13f, 0.6f}));
    EXPECT_EQ(upgrade->coll->size, (engine::Vector2{3, 1.5f}));
    engine::GameObject* door = Registry()->ReturnNowObjActiveWithName("Door-01");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->transform()->parent(), doorParent.Get());
    EXPECT_EQ(door->transform()->position(), (engine::Vector3{0, -5.5f, 0}));
}

TEST_F(AAPackLoaderLayoutTest, LoadsThatFailCreateNothingAndStillFinish) {
    // Two ways to fail: an unknown panel type gives no key at all, while Ghost-01 gives the key
    // HospitalGhost, for which no template is registered. The crate after them shows that the
    // loader goes on with the list.
    UseLayout({R(1, "Panel-Odd", "1", "0"), R(2, "Ghost-01", "1", "0"), R(3, "Crate-01", "1", "0")},
              {P(1, "Panel-Odd", "Panel-Diagonal", "50")});
    engine::LogCapture log;
    ASSERT_TRUE(StartGame(1));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Crate-01"}));
    EXPECT_TRUE(log.Contains("\"Panel-Odd\" names no panel template", engine::LogLevel::Warn));
    EXPECT_TRUE(log.Contains("template \"HospitalGhost\" of \"Ghost-01\" did not load", engine::LogLevel::Warn));
    EXPECT_EQ(OverlayText(), "100.0%");
}

TEST_F(AAPackLoaderLayoutTest, HalfWayThroughTheThirdOfFourEntriesTheBarReadsFiveEighths) {
    UseLayout({R(1, "Crate-01", "1", "0"), R(2, "Crate-02", "1", "0"), R(3, "Crate-03", "1", "0"),
               R(4, "Crate-04", "1", "0")},
              {});
    PressStart();
    struct Sample {
        int index;
        float percent;
        float share;
        std::string text;
    };
    std::vector<Sample> samples;
    ASSERT_TRUE(StepUntil(
        [&] {
            AAPackLoader* loader = Loader();
            if (loader && loader->asyncOperationHandle)
                samples.push_back(
                    {loader->NowIdx, loader->asyncOperationHandle->PercentComplete(), loader->TotalRat, OverlayText()});
            return loader && loader->isLoadingOver;
        },
        3));
    // The bar is drawn in Update, before this frame's loads advance: it shows the state the previous frame left.
    bool halfSeen = false;
    // Sample i - 1 holds the state that the bar of sample i shows: index 2 at 0.5 must appear as
    // (2 + 0.5) / 4 = 0.625. The loop starts at 1 because the first sample has none before it.
    for (std::size_t i = 1; i < samples.size(); ++i)
        if (samples[i - 1].index == 2 && samples[i - 1].percent == 0.5f) {
            halfSeen = true;
            EXPECT_FLOAT_EQ(samples[i].share, 0.625f);
            EXPECT_EQ(samples[i].text, "62.5%");
        }
    // Without this check the test would pass when no sample hits 0.5 exactly, as happens if a load
    // takes an odd number of frames.
    EXPECT_TRUE(halfSeen) << "each template load takes " << engine::PrefabLoads::kDefaultFramesPerLoad << " frames";
    // The bar must not step back when one entry ends and the next starts at 0.
    for (std::size_t i = 1; i < samples.size(); ++i) EXPECT_GE(samples[i].share, samples[i - 1].share);
}

TEST_F(AAPackLoaderLayoutTest, AFullBarRestoresAfterATenthAndHandsOverOneAndAHalfSecondsLater) {
    UseLayout({R(1, "Crate-01", "1", "0")}, {});
    PressStart();
    ASSERT_TRUE(StepUntil([] { return Loader() && Loader()->isLoadingOver; }, 3));
    const float full = engine::Time::time();
    ASSERT_TRUE(StepUntil([] { return engine::PlayerPrefs::HasKey("SaveData"); }, 1));
    const float restored = engine::Time::time() - full;
    // Both moments are seen only between frames, so the tolerance is one and a half frames at 60
    // frames a second, 0.025 s.
    EXPECT_NEAR(restored, AAPackLoader::kRestoreDelay, 1.5f / 60) << "the saved game is read 0.1 s after the bar";
    EXPECT_TRUE(OverlayShown());
    ASSERT_TRUE(StepUntil([] { return !OverlayShown(); }, 3));
    // Measured from the full bar, so the two delays add up.
    EXPECT_NEAR(engine::Time::time() - full, AAPackLoader::kRestoreDelay + AAPackLoader::kHandOverDelay, 1.5f / 60);
    EXPECT_FALSE(Enter()->isLoading);
}

/// The hospital from the shipped layout tables: every listed object is built, in list order, where its row puts it.
/// Templates that other work ships (build panels, the door) are stood in for here when they are not registered yet.
TEST_F(AAPackLoaderTest, TheHospitalBuildsEveryObjectOfItsShippedLayout) {
    PressStart();
    std::vector<DataCollection::PanelsDataDetailsJson> list;
    std::vector<std::string> standIns;
    ASSERT_TRUE(StepUntil(
        [&] {
            AAPackLoader* loader = Loader();
            if (loader && list.empty() && !loader->allObjDataDetailsJson.empty()) {
                // Taken once, in the first frame that has a list. The copy is needed because the
                // loader removes itself and the checks below still use the entries.
                list = loader->allObjDataDetailsJson;
                for (const auto& entry : list)
                    if (auto key = AAPackLoader::TemplateKey(entry, loader->mapName);
                        key && !engine::PrefabRegistry::Has(*key)) {
                        // An unregistered key would make its entry fail to load and drop out of
                        // the built names, so an empty object takes its place. The key is
                        // remembered, as such an object has no piece to check.
                        engine::PrefabRegistry::Register(*key, [](engine::GameObject&) {});
                        standIns.push_back(*key);
                    }
            }
            return Playable(1);
        },
        10));
    ASSERT_FALSE(list.empty());
    std::vector<std::string> expected;
    for (const auto& entry : list)
        if (!entry.IsDestroy) expected.push_back(entry.Name);
    std::vector<std::string> built;
    for (const auto& ref : AllObjectManager::Instance()->nowObject) built.push_back(ref ? ref->name() : "(gone)");
    EXPECT_EQ(built, expected);

    for (const auto& entry : list) {
        engine::GameObject* obj = AllObjectManager::Instance()->ReturnNowObjActiveWithName(entry.Name);
        // A destroyed record has no object. The comparison of names above has already caught any
        // other entry that is absent.
        if (!obj) continue;
        EXPECT_EQ(obj->activeSelf(), entry.IsActive) << entry.Name;
        EXPECT_FLOAT_EQ(obj->transform()->position().x, entry.Pos.x) << entry.Name;
        EXPECT_FLOAT_EQ(obj->transform()->position().y, entry.Pos.y) << entry.Name;
        const std::string key = *AAPackLoader::TemplateKey(entry, "Hospital");
        if (entry.Name.find("Panel") != std::string::npos ||
            std::find(standIns.begin(), standIns.end(), key) != standIns.end())
            continue;
        // Furniture of a kind with a template of ours carries its piece; the starting money is a pile.
        EXPECT_TRUE(obj->GetComponent<FurnitureManager>() || obj->GetComponent<Office>() ||
                    obj->GetComponent<MoneyCollider>() || obj->GetComponent<ToiletManager>())
            << entry.Name;
    }
    // The check in the loop accepts any kind of furniture, so three pieces are also checked for
    // their exact type.
    EXPECT_NE(AllObjectManager::Instance()->ReturnNowObjActiveWithName("Cash-01")->GetComponent<CashDesk>(), nullptr);
    EXPECT_NE(AllObjectManager::Instance()
                  ->ReturnNowObjActiveWithName("HamburgerMachine-01")
                  ->GetComponent<HamburgerMachine>(),
              nullptr);
    EXPECT_NE(AllObjectManager::Instance()->ReturnNowObjActiveWithName("TableTwo-01")->GetComponent<Table>(), nullptr);
}

}  // namespace
}  // namespace gg
