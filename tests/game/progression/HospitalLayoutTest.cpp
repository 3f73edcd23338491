// The hospital's shipped layout tables (tools/gen_layouts.py) played through: the scene is built from them as the
// loader builds it, and the open panel is paid, one after another, until no panel is left to pay.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/AppConfig.h"
#include "data/DataRows.h"
#include "data/GlobalData.h"
#include "engine/core/ObjectOps.h"
#include "engine/json/Json.h"
#include "engine/scene/Prefab.h"
#include "game/restaurant/RestaurantFixture.h"
#include "progression/AllObjectManager.h"
#include "progression/CreatePanelCollider.h"
#include "progression/CreatePanelManager.h"
#include "scenes/prefabs/PanelPrefabs.h"
#include "support/CaseName.h"

using namespace engine;

namespace gg::testing {
namespace {

// Reads one layout table from the source assets. A parse error is reported under the table's name
// without stopping the test, and the caller then gets whatever rows were read.
template <class T>
std::vector<T> ReadTable(const std::string& name) {
    std::ifstream in(testsupport::SourceAssets() / "Resources" / "ExcelConfig" / (name + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    std::vector<T> rows;
    EXPECT_TRUE(FromJsonText(text.str(), rows)) << name;
    return rows;
}

// Builds a map from its two tables, joined by name: the furniture rows say what exists and what
// starts active, the panel rows how a panel is configured.
class HospitalLayoutTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        Build(1, "HospitalScene");
    }

    // The order matters: templates and registry must exist before Create uses them, and the rows
    // are stored in AppConfig first because panels save their progress there.
    void Build(int scene, const std::string& map) {
        RegisterPanelPrefabs();
        EnterScene(scene);
        auto* global = GameObject::Create("GlobalData")->AddComponent<GlobalData>();
        global->LoadGoods();
        // Enough for the whole run, so no panel stalls on an empty purse.
        global->SetMoney(1'000'000);
        registry = GameObject::Create("AllObjectManager")->AddComponent<AllObjectManager>();
        furniture = GameObject::Create("Furniture");
        rows = ReadTable<DataCollection::InitialDataDetailsJson>(map + "_FurnitureDataDetailsProperty");
        panels = ReadTable<DataCollection::PanelsDataDetailsJson>(map + "_PanelsDataDetailsProperty");
        AppConfig::Instance()->SetInitialDataDetailsJson(scene, rows);
        for (const auto& row : rows) Create(row);
        StepFrame();
    }

    // Makes one listed object per row. Names containing "Panel" become configured panels; other
    // rows become empty objects, which is enough because the tests check just name and active
    // state.
    void Create(const DataCollection::InitialDataDetailsJson& row) {
        const DataCollection::PanelsDataDetailsJson* def = nullptr;
        for (const auto& p : panels)
            if (p.Name == row.Name) def = &p;
        GameObject* go = nullptr;
        if (row.Name.find("Panel") != std::string::npos) {
            // A panel row without a definition fails here and leaves only Create, so that panel is
            // missing from the registry while the other rows are still built.
            ASSERT_NE(def, nullptr) << row.Name;
            go = Instantiate(Prefab{def->InstantiateType});
            ASSERT_NE(go, nullptr) << def->InstantiateType;
            go->SetName(row.Name);
            go->SetActive(row.IsActive != "0");
            // The 0 is the saved remainder, so the panels start unpaid at their full price.
            go->GetComponent<CreatePanelManager>()->SetCreatePanelDetails(
                def->ID, def->InstantiateType, def->ConstMoney, 0, def->NeedCreateObjName, furniture->transform(),
                def->IsAddStartCount, def->AddStartCount, def->IsLookAt, def->LookAtStatus, def->LookAtObjName,
                def->NeedCreateObjName, def->UpgradeType, def->UpgradeTypeIndex);
        } else {
            go = GameObject::Create(row.Name, furniture->transform());
            go->SetActive(row.IsActive != "0");
        }
        registry->nowObject.emplace_back(go);
    }

    // Keeps the registry's order, which follows the table, so tests can compare whole lists. The
    // null check passes over entries whose object has been destroyed.
    std::vector<std::string> ActiveNames() const {
        std::vector<std::string> out;
        for (const auto& ref : registry->nowObject)
            if (ref && ref->activeSelf()) out.push_back(ref->name());
        return out;
    }
    /// The one panel the player can pay now; fails when there are several.
    CreatePanelManager* OpenPanel() const {
        CreatePanelManager* open = nullptr;
        for (const auto& ref : registry->nowObject) {
            // Signs have no CreatePanelCollider and cannot be paid, so a visible one does not
            // count as open.
            if (!ref || !ref->activeSelf() || !ref->GetComponentInChildren<CreatePanelCollider>()) continue;
            // The message is built only on failure, when open is not null. With several panels
            // open, the last one listed is returned.
            EXPECT_EQ(open, nullptr) << "two panels open: " << open->name() << " and " << ref->name();
            open = ref->GetComponent<CreatePanelManager>();
        }
        return open;
    }
    bool Active(const std::string& name) const {
        GameObject* go = registry->ReturnNowObjActiveWithName(name);
        return go && go->activeSelf();
    }

    /// Pays the one open panel until none is left; answers the panels paid, in order.
    std::vector<std::string> PayInOrder() {
        std::vector<std::string> paid;
        // Bounds the rounds, so a panel that never completes cannot loop forever. The longest run
        // expected below has 16 panels.
        for (int guard = 0; guard < 40; ++guard) {
            CreatePanelManager* open = OpenPanel();
            if (!open) break;
            // The name is taken before paying, as the panel no longer exists afterwards.
            paid.push_back(open->name());
            Ref<CreatePanelManager> ref = open;
            for (int tick = 0; tick < 30 && ref; ++tick) ref->GaveMoneyToPanel(0.08f);
            EXPECT_FALSE(ref) << paid.back() << " was not completed";
            // The next panel appears with a delay. Searching too early would find nothing open and
            // end the run before its time.
            StepSeconds(2.1f);
        }
        return paid;
    }

    AllObjectManager* registry = nullptr;
    GameObject* furniture = nullptr;
    // The tables as loaded. Progress is read back from AppConfig, not from this member.
    std::vector<DataCollection::InitialDataDetailsJson> rows;
    std::vector<DataCollection::PanelsDataDetailsJson> panels;
};

TEST_F(HospitalLayoutTest, AFirstLaunchShowsOnlyTheDoorPanelAndTheStartingMoney) {
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"Panel-CreateDoor", "InitMoney"}));
}

// Three panels wait for a star level instead of the panel before them: with no level-up here, paying runs dry at
// each of them until the level's own reveal (as the level-up panel does it) opens the next run.
TEST_F(HospitalLayoutTest, PayingTheOpenPanelEachTimeBuildsTheRestaurantStepByStep) {
    // A stretch of panels that open one another, up to the point where a star level is needed.
    // levelShows is null for the last stretch.
    struct Run {
        std::vector<std::string> paid;
        const char* levelShows;  // what the next star level shows once this run is paid
    };
    const std::vector<Run> runs = {
        {{"Panel-CreateDoor", "Panel-CreateTableTwo01", "Panel-CreateBurgerMachine01", "Panel-CreateCash",
          "Panel-CreateTableTwo02", "Panel-CreateHROffice", "Panel-CreateUpgradeOffice", "Panel-CreateDistrict",
          "Panel-CreateHighTable01"},
         "Panel-LockArea01"},
        {{"Panel-LockArea01", "Panel-CreateTableTwo03", "Panel-LockArea02", "Panel-CreateBurgerMachine02"},
         "Panel-LockArea03"},
        {{"Panel-LockArea03", "Panel-CreateTableTwo04", "Panel-LockArea04", "Panel-CreateSkin", "Panel-Upgrade-Cash-2"},
         "Panel-CreateToilet"},
        {{"Panel-CreateToilet", "Panel-LockArea05", "Panel-CreateHighTable04", "Panel-Upgrade-HighTable01-2",
          "Panel-Upgrade-Cash-3", "Panel-Upgrade-HighTable04-2", "Panel-Upgrade-HighTable01-3",
          "Panel-Upgrade-HamburgerMachine-2", "Panel-CreateTableTwo05", "Panel-CreateTableFour01",
          "Panel-CreateTableTwo06", "Panel-CreateHighTable02", "Panel-CreateHighTable03", "Panel-CreatePackTable",
          "Panel-CreatePackCashDesk", "Panel-CreateSelfPack"},
         nullptr},
    };
    for (const Run& run : runs) {
        EXPECT_EQ(PayInOrder(), run.paid);
        if (!run.levelShows) break;
        // Checked before the reveal, so a panel that opens without its level is caught here.
        EXPECT_FALSE(Active(run.levelShows)) << run.levelShows << " waits for its level";
        if (std::string(run.levelShows) == "Panel-LockArea01") {
            EXPECT_TRUE(Active("Panel-UnLock03")) << "the sign stands where the level will open the area";
            // No level-up runs in this test, so the sign is removed by hand before the panel that
            // replaces it is shown. Its row is then among those expected to be destroyed at the
            // end.
            registry->RemoveNowObjectListWithName("Panel-UnLock03");
        }
        registry->SetGameObjectActive(run.levelShows, true);
    }
    for (const char* built :
         {"Door-01",       "TableTwo-01",     "HamburgerMachine-01", "Cash-01",      "TableTwo-02",  "OfficeHR",
          "OfficeUpgrade", "TableTwo-03",     "HamburgerMachine-02", "TableTwo-04",  "TableTwo-05",  "TableFour-01",
          "TableTwo-06",   "HighTable-01",    "HighTable-02",        "HighTable-03", "HighTable-04", "Toilet-01",
          "PackTable-01",  "PackCashDesk-01", "SelfPack-01"})
        EXPECT_TRUE(Active(built)) << built;
    for (const char* gone : {"Panel-UnLock02", "Panel-UnLock03", "Panel-UnLock04"})
        EXPECT_EQ(registry->ReturnNowObjActiveWithName(gone), nullptr) << gone << " was shown and taken away again";
    // Covers signs as well as paid panels, since both have "Panel" in their names.
    for (const auto& row : *AppConfig::Instance()->GetInitialDataDetailsJson(1))
        if (row.Name.find("Panel") != std::string::npos) EXPECT_EQ(row.IsDestroy, "1") << row.Name;
}

// The other two maps: their guided start runs through every stage, and a step may open two panels at once (the
// pack cash desk also shows the second machine's), so the open panel that comes first in the table is paid.
struct MapCase {
    // Keys the row table in AppConfig and must belong to the map named beside it.
    int scene;
    std::string map;
};

void PrintTo(const MapCase& c, std::ostream* os) {
    *os << c.map;
}

// Reuses the hospital fixture's building and lookup helpers with the scene and map of the current
// case.
class MapLayoutTest : public HospitalLayoutTest, public ::testing::WithParamInterface<MapCase> {
protected:
    void SetUp() override {
        // Skips HospitalLayoutTest::SetUp on purpose, as that would build the hospital first and
        // leave its objects beside this map's.
        RestaurantTest::SetUp();
        Build(GetParam().scene, GetParam().map);
    }

    // Like PayInOrder, but it goes by the panel table and takes the first open entry, so two open
    // panels give a fixed order instead of a failure.
    std::vector<std::string> PayInTableOrder() {
        std::vector<std::string> paid;
        for (int guard = 0; guard < 60; ++guard) {
            Ref<CreatePanelManager> open;
            // The search starts again from the top each round. Paid panels are no longer listed,
            // so their lookup gives null and they drop out.
            for (const auto& def : panels)
                if (GameObject* go = registry->ReturnNowObjActiveWithName(def.Name);
                    go && go->activeSelf() && go->GetComponentInChildren<CreatePanelCollider>()) {
                    open = go->GetComponent<CreatePanelManager>();
                    break;
                }
            if (!open) break;
            paid.push_back(open->name());
            // Completion clears the Ref, which ends the loop before the limit of 60.
            for (int tick = 0; tick < 60 && open; ++tick) open->GaveMoneyToPanel(0.08f);
            EXPECT_FALSE(open) << paid.back() << " was not completed";
            StepSeconds(2.1f);
        }
        return paid;
    }
};

TEST_P(MapLayoutTest, EveryPanelIsRevealedInTurnAndBuildsItsPiece) {
    EXPECT_EQ(ActiveNames(), (std::vector<std::string>{"Panel-CreateDoor", "InitMoney"}));
    std::vector<std::string> expected;
    // Signs cannot be paid and are left out. The rest must be paid in exactly the table's order,
    // so reordering the table changes what this test demands.
    for (const auto& def : panels)
        if (def.InstantiateType != "Panel-UnLock") expected.push_back(def.Name);
    EXPECT_EQ(PayInTableOrder(), expected);
    // Panels with no object to build are passed over here; their completion shows in the row check
    // below.
    for (const auto& def : panels)
        if (!def.NeedCreateObjName.empty()) EXPECT_TRUE(Active(def.NeedCreateObjName)) << def.NeedCreateObjName;
    for (const char* gone : {"Panel-UnLock02", "Panel-UnLock04"})
        EXPECT_EQ(registry->ReturnNowObjActiveWithName(gone), nullptr) << gone << " was shown and taken away again";
    for (const auto& row : *AppConfig::Instance()->GetInitialDataDetailsJson(GetParam().scene))
        if (row.Name.find("Panel") != std::string::npos && row.Name != "Panel-UnLock03")
            EXPECT_EQ(row.IsDestroy, "1") << row.Name;
}

INSTANTIATE_TEST_SUITE_P(Maps, MapLayoutTest,
                         ::testing::Values(MapCase{2, "HamburgerScene"}, MapCase{3, "FactoryScene"}),
                         testsupport::CaseName());

}  // namespace
}  // namespace gg::testing
