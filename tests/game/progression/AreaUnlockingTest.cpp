#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../restaurant/RestaurantFixture.h"
#include "data/save/DataGUID.h"
#include "engine/core/ObjectOps.h"
#include "engine/input/Input.h"
#include "engine/platform/Log.h"
#include "progression/CreateAreaManager.h"
#include "progression/FactoryArea.h"
#include "progression/HospitalArea.h"
#include "progression/save/AreaSave.h"
#include "restaurant/furniture/GarbageBin.h"
#include "scenes/prefabs/AreaPrefabs.h"
#include "support/CaseName.h"

using namespace engine;

namespace gg::testing {
namespace {

enum class Map { Hamburger, Hospital, Factory };

// Hospital takes the default branch. The same number ends the save keys, so a Factory stage is
// stored under "area-guid3" and a Hamburger stage under "area-guid2".
int BuildIndexOf(Map map) {
    switch (map) {
        case Map::Hamburger:
            return 2;
        case Map::Factory:
            return 3;
        default:
            return 1;
    }
}

class AreaUnlockingTest : public RestaurantTest {
protected:
    /// Enters the map's scene and builds its controller with `areas` areas and `decorations` decorations; the
    /// controller's first frame has run.
    AreaManagerBase* Build(Map map, int areas = 10, int decorations = 19, int hiddenBins = 0) {
        EnterScene(BuildIndexOf(map));
        // The bins exist before the controller does, so its first frame can find them. They start
        // hidden, so one that shows up later was switched on by the controller.
        for (int i = 0; i < hiddenBins; ++i) bins.push_back(AddBin(false));
        GameObject* root = GameObject::Create("Areas");
        switch (map) {
            case Map::Hamburger:
                controller = root->AddComponent<CreateAreaManager>();
                break;
            case Map::Hospital: {
                auto* hospital = root->AddComponent<HospitalArea>();
                special = GameObject::Create("Special", root->transform());
                hospital->special = special;
                controller = hospital;
                break;
            }
            case Map::Factory:
                controller = root->AddComponent<FactoryArea>();
                break;
        }
        // Both lists must be complete before the frame below, because that frame already applies a
        // stage to them.
        for (int i = 0; i < areas; ++i)
            controller->areaList.emplace_back(GameObject::Create("Area-" + std::to_string(i), root->transform()));
        // The default of 19 gives indices 0 to 18, and 18 is the highest one the stage table uses,
        // at Hamburger stage 8.
        for (int i = 0; i < decorations; ++i)
            controller->temporaryAppearance.emplace_back(
                GameObject::Create("Decoration-" + std::to_string(i), root->transform()));
        StepFrame();
        return controller;
    }
    GameObject* AddBin(bool active) {
        GameObject* bin = GameObject::Create("GarbageBin");
        bin->AddComponent<GarbageBin>();
        bin->SetActive(active);
        return bin;
    }

    // Gives the indices of the visible entries in rising order. A destroyed entry tests false and
    // is left out, and activeSelf looks at the object's own switch, not its parent's.
    std::vector<int> Shown(const std::vector<Ref<GameObject>>& list) const {
        std::vector<int> out;
        for (int i = 0; i < static_cast<int>(list.size()); ++i)
            if (list[static_cast<std::size_t>(i)] && list[static_cast<std::size_t>(i)]->activeSelf()) out.push_back(i);
        return out;
    }
    std::vector<int> ShownDecorations() const { return Shown(controller->temporaryAppearance); }
    std::vector<int> ShownAreas() const { return Shown(controller->areaList); }
    // Makes everything visible so that a stage has to hide what is not its own; otherwise a
    // missing hide would go unnoticed. It dereferences each entry, so call it before destroying
    // one.
    void ShowEverything() {
        for (auto& a : controller->areaList) a->SetActive(true);
        for (auto& d : controller->temporaryAppearance) d->SetActive(true);
        if (special) special->SetActive(true);
    }
    // The end is included: UpTo(2) gives 0, 1, 2 and UpTo(0) gives just 0.
    static std::vector<int> UpTo(int last) {
        std::vector<int> out;
        for (int i = 0; i <= last; ++i) out.push_back(i);
        return out;
    }

    // Set by Build. A test that creates its controller another way must assign it before using the
    // Shown helpers, which read the lists through it.
    AreaManagerBase* controller = nullptr;
    // Stays null on maps other than Hospital, which is why ShowEverything checks it.
    GameObject* special = nullptr;
    std::vector<GameObject*> bins;
};

struct StageCase {
    Map map;
    int stage;
    std::vector<int> decorations;
    int openRandomPoints;
    // Read for Hospital cases only; the other maps have no such object.
    bool special;
};

// Builds names such as "HamburgerStage3". GoogleTest needs them unique and made of plain
// characters, and map plus stage meets both.
std::string CaseName(const ::testing::TestParamInfo<StageCase>& info) {
    const char* map = info.param.map == Map::Hamburger  ? "Hamburger"
                      : info.param.map == Map::Hospital ? "Hospital"
                                                        : "Factory";
    return std::string(map) + "Stage" + std::to_string(info.param.stage);
}

class AreaStageTableTest : public AreaUnlockingTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(AreaStageTableTest, AStageShowsItsAreasAndOnlyItsDecorations) {
    const StageCase c = GetParam();
    Build(c.map);
    ShowEverything();
    controller->CreateArea(c.stage);
    EXPECT_EQ(controller->activeIndex, c.stage);
    // Areas add up while decorations are replaced: Hamburger stage 4 shows areas 0 to 4 but only
    // decorations 10, 11 and 12.
    EXPECT_EQ(ShownAreas(), UpTo(c.stage));
    EXPECT_EQ(ShownDecorations(), c.decorations);
    EXPECT_EQ(controller->openRandomPointIndex, c.openRandomPoints);
    if (c.map == Map::Hospital) EXPECT_EQ(special->activeSelf(), c.special);
}

// The random point number never drops as the stages rise, but it can skip a value: Factory goes
// from 1 at stage 5 straight to 3 at stage 6. Stage 9 leaves no decoration on any map, and the
// special object belongs to Hospital stages 3 and 4 alone.
INSTANTIATE_TEST_SUITE_P(
    Maps, AreaStageTableTest,
    ::testing::Values(
        StageCase{Map::Hamburger, 0, {0, 1, 2, 3, 4, 5}, 1, false},
        StageCase{Map::Hamburger, 1, {1, 2, 3, 4, 5}, 1, false},
        StageCase{Map::Hamburger, 2, {4, 5, 6, 7, 8, 9}, 1, false},
        StageCase{Map::Hamburger, 3, {6, 7, 8, 9}, 2, false}, StageCase{Map::Hamburger, 4, {10, 11, 12}, 2, false},
        StageCase{Map::Hamburger, 5, {13, 14}, 3, false}, StageCase{Map::Hamburger, 6, {15, 16}, 4, false},
        StageCase{Map::Hamburger, 7, {15, 17}, 4, false}, StageCase{Map::Hamburger, 8, {15, 18}, 4, false},
        StageCase{Map::Hamburger, 9, {}, 4, false}, StageCase{Map::Hospital, 0, {0, 1, 2, 3, 4}, 1, false},
        StageCase{Map::Hospital, 1, {1, 2, 3, 4}, 1, false}, StageCase{Map::Hospital, 2, {1, 3, 4, 5, 6}, 1, false},
        StageCase{Map::Hospital, 3, {1, 4, 5, 6, 7}, 2, true}, StageCase{Map::Hospital, 4, {1, 4, 5, 7}, 2, true},
        StageCase{Map::Hospital, 5, {1, 7}, 2, false}, StageCase{Map::Hospital, 6, {8, 9, 10}, 3, false},
        StageCase{Map::Hospital, 7, {8, 9, 10}, 3, false}, StageCase{Map::Hospital, 8, {9, 10}, 3, false},
        StageCase{Map::Hospital, 9, {}, 4, false}, StageCase{Map::Factory, 0, {0, 1, 2, 3, 5, 6, 8}, 1, false},
        StageCase{Map::Factory, 1, {1, 2, 3, 5, 6, 7, 8}, 1, false},
        StageCase{Map::Factory, 2, {3, 4, 5, 6, 7, 8}, 1, false}, StageCase{Map::Factory, 3, {4, 5, 6, 7, 8}, 1, false},
        StageCase{Map::Factory, 4, {5, 6, 7, 8, 12}, 1, false}, StageCase{Map::Factory, 5, {6, 7, 8}, 1, false},
        StageCase{Map::Factory, 6, {9, 11}, 3, false}, StageCase{Map::Factory, 7, {10, 11}, 3, false},
        StageCase{Map::Factory, 8, {11}, 4, false}, StageCase{Map::Factory, 9, {}, 4, false}),
    CaseName);

TEST_F(AreaUnlockingTest, TheFirstFrameAppliesStageZero) {
    // No CreateArea call follows, so all that is checked below comes from the frame stepped inside
    // Build.
    Build(Map::Hospital);
    EXPECT_EQ(controller->activeIndex, 0);
    EXPECT_EQ(ShownAreas(), UpTo(0));
    EXPECT_EQ(ShownDecorations(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(controller->openRandomPointIndex, 1);
}

TEST_F(AreaUnlockingTest, HospitalSpecialIsHiddenAgainAfterItsStages) {
    Build(Map::Hospital);
    controller->CreateArea(3);
    EXPECT_TRUE(special->activeSelf());
    // Jumps over stage 4, so the hiding may not depend on passing through the stages one by one.
    controller->CreateArea(5);
    EXPECT_FALSE(special->activeSelf());
}

TEST_F(AreaUnlockingTest, ShortListsHideEverythingAndShowOnlyWhatTheyHave) {
    // Three areas and ten decorations, so the valid indices end at 2 and 9.
    Build(Map::Hamburger, 3, 10);
    ShowEverything();
    // Destroyed only after ShowEverything, which dereferences each entry.
    Destroy(controller->temporaryAppearance[2].Get());
    controller->CreateArea(4);
    EXPECT_EQ(ShownDecorations(), std::vector<int>{}) << "10 to 12 are outside a list of 10";
    // Stage 4 asks for areas 0 to 4 and gets the three that exist. The random point number below
    // is still the one for stage 4.
    EXPECT_EQ(ShownAreas(), UpTo(2));
    EXPECT_EQ(controller->openRandomPointIndex, 2);
    controller->CreateArea(0);
    EXPECT_EQ(ShownDecorations(), (std::vector<int>{0, 1, 3, 4, 5})) << "the destroyed one is skipped";
}

// Covers both directions: the bins appear at their stages, and going back from stage 7 to stage 2
// leaves both on.
TEST_F(AreaUnlockingTest, HamburgerShowsBinZeroFromTheStartAndBinOneFromStageSevenAndNeverHidesThem) {
    Build(Map::Hamburger, 10, 19, 2);
    GameObject* bin0 = bins[0];
    GameObject* bin1 = bins[1];
    EXPECT_TRUE(bin0->activeSelf());
    EXPECT_FALSE(bin1->activeSelf());
    controller->CreateArea(5);
    EXPECT_EQ(ShownAreas(), UpTo(5));
    EXPECT_EQ(ShownDecorations(), (std::vector<int>{13, 14}));
    EXPECT_EQ(controller->openRandomPointIndex, 3);
    EXPECT_FALSE(bin1->activeSelf());
    controller->CreateArea(7);
    EXPECT_TRUE(bin1->activeSelf());
    controller->CreateArea(2);
    EXPECT_TRUE(bin0->activeSelf());
    EXPECT_TRUE(bin1->activeSelf());
}

TEST_F(AreaUnlockingTest, AMapWithOneBinShowsItAndSkipsTheSecond) {
    Build(Map::Hamburger, 10, 19, 1);
    GameObject* bin0 = bins[0];
    // Stage 8 lies past the point where bin one is due. With no such bin, the rest of the stage
    // must still be applied, as the decorations show.
    controller->CreateArea(8);
    EXPECT_TRUE(bin0->activeSelf());
    EXPECT_EQ(ShownDecorations(), (std::vector<int>{15, 18}));
}

class AreaOutOfRangeTest : public AreaUnlockingTest, public ::testing::WithParamInterface<int> {};

TEST_P(AreaOutOfRangeTest, AStageOutsideZeroToNineChangesNothing) {
    Build(Map::Hospital);
    // Stage 6 differs from the starting stage and from both ends of the range, so a bad value that
    // was clamped or reset to zero would show.
    controller->CreateArea(6);
    const std::vector<int> areas = ShownAreas(), decorations = ShownDecorations();
    // Created after the valid call, so it holds just the messages of the two bad ones.
    LogCapture log;
    controller->CreateArea(GetParam());
    controller->SwitchArea(GetParam());
    EXPECT_TRUE(log.Contains("there is no area stage", LogLevel::Warn));
    EXPECT_EQ(controller->activeIndex, 6);
    EXPECT_EQ(controller->openRandomPointIndex, 3);
    EXPECT_EQ(ShownAreas(), areas);
    EXPECT_EQ(ShownDecorations(), decorations);
}

// -1 and 10 are the nearest values on either side of the valid stages 0 to 9.
INSTANTIATE_TEST_SUITE_P(Stages, AreaOutOfRangeTest, ::testing::Values(-1, 10, 100), testsupport::CaseName());

TEST_F(AreaUnlockingTest, TheRKeyReappliesTheCurrentStage) {
    Build(Map::Factory);
    controller->CreateArea(7);
    ShowEverything();
    // Spoils the state on purpose, together with ShowEverything. Unless the key applies the stage
    // again, the checks below would see all objects shown and 0 here.
    controller->openRandomPointIndex = 0;
    Input::FeedKeyDown(KeyCode::R);
    StepFrame();
    // Key state is fed through static functions, so the key is released again rather than left
    // down.
    Input::FeedKeyUp(KeyCode::R);
    EXPECT_EQ(ShownAreas(), UpTo(7));
    EXPECT_EQ(ShownDecorations(), (std::vector<int>{10, 11}));
    EXPECT_EQ(controller->openRandomPointIndex, 3);
}

// Sets the lists up by hand because Build steps the first frame before a test can choose a stage.
// The special object and the decorations are left unset, so stage 4 also has to work without them.
TEST_F(AreaUnlockingTest, AStageSetBeforeTheFirstFrameIsKept) {
    EnterScene(1);
    GameObject* root = GameObject::Create("Areas");
    auto* hospital = root->AddComponent<HospitalArea>();
    for (int i = 0; i < 10; ++i) hospital->areaList.emplace_back(GameObject::Create("Area", root->transform()));
    hospital->CreateArea(4);
    // On an untouched controller this frame applies stage zero; here it must keep stage 4.
    StepFrame();
    EXPECT_EQ(hospital->activeIndex, 4);
    EXPECT_TRUE(hospital->areaList[4]->activeSelf());
}

// The area save: the stage of the scene's controller, and back.
class AreaSaveTest : public AreaUnlockingTest {
protected:
    // The guid component goes on first, so the id is in place when AreaSave is added. Its text is
    // the first part of the save key.
    AreaSave* MakeSave() {
        GameObject* go = GameObject::Create("AreaSave");
        go->AddComponent<DataGUID>("area-guid");
        return go->AddComponent<AreaSave>();
    }
    // Takes the whole key, so the caller appends the build index itself, as in "area-guid2".
    static GameSaveData Stored(const std::string& guid, int stage) {
        GameSaveData data;
        // The container is optional and must be created before the next line can insert into it.
        data.CreateAreaManagerDataDict.emplace();
        data.CreateAreaManagerDataDict->emplace(guid, DataCollection::CreateAreaManagerDataDetails{stage});
        return data;
    }
};

TEST_F(AreaSaveTest, SavesTheStageAndRestoresItOnTheScenesController) {
    Build(Map::Factory);
    AreaSave* save = MakeSave();
    save->GetSceneComponent();
    ASSERT_EQ(save->factoryArea.Get(), controller);
    controller->CreateArea(6);
    const GameSaveData data = save->GenerateSaveData();
    ASSERT_TRUE(data.CreateAreaManagerDataDict);
    EXPECT_EQ(data.CreateAreaManagerDataDict->at("area-guid3").areaActiveIndex, 6);

    // Moves away from stage 6, so that finding 6 again proves the restore did the work.
    controller->CreateArea(0);
    save->RestoreData(data);
    EXPECT_EQ(controller->activeIndex, 6);
    EXPECT_EQ(ShownDecorations(), (std::vector<int>{9, 11}));
    EXPECT_EQ(controller->openRandomPointIndex, 3);
}

class AreaSaveBadStageTest : public AreaSaveTest, public ::testing::WithParamInterface<int> {};

TEST_P(AreaSaveBadStageTest, AStoredStageOutsideTheStagesIsIgnored) {
    Build(Map::Hamburger);
    AreaSave* save = MakeSave();
    save->GetSceneComponent();
    // Stage 3 is neither the starting stage nor a stored value, so keeping it means the bad value
    // was really ignored.
    controller->CreateArea(3);
    LogCapture log;
    save->RestoreData(Stored("area-guid2", GetParam()));
    EXPECT_TRUE(log.Contains("is not a stage", LogLevel::Warn));
    EXPECT_EQ(controller->activeIndex, 3);
    EXPECT_EQ(ShownDecorations(), (std::vector<int>{6, 7, 8, 9}));
}

// 1 << 30 still fits an int, so it arrives as a large positive stage, not a negative one.
INSTANTIATE_TEST_SUITE_P(Stored, AreaSaveBadStageTest, ::testing::Values(-3, 10, 1 << 30), testsupport::CaseName());

// With no controller to hold it, the stage read has to stay in the save itself: 8 goes in and 8
// comes out under the same key.
TEST_F(AreaSaveTest, WithoutItsControllerASceneKeepsTheLastStageRead) {
    EnterScene(1);
    AreaSave* save = MakeSave();
    save->GetSceneComponent();
    save->RestoreData(Stored("area-guid1", 8));
    const GameSaveData data = save->GenerateSaveData();
    ASSERT_TRUE(data.CreateAreaManagerDataDict);
    EXPECT_EQ(data.CreateAreaManagerDataDict->at("area-guid1").areaActiveIndex, 8);
}

TEST_F(AreaSaveTest, TheBattleSceneSavesAnEmptyContainer) {
    EnterScene(4);
    AreaSave* save = MakeSave();
    // Empty means the optional itself has no value, not that it holds a map without entries.
    EXPECT_FALSE(save->GenerateSaveData().CreateAreaManagerDataDict);
}

// Both indices go to ActivateFire each time, but only the one for the active map may count.
struct FireCase {
    Map map;
    int hamburgerIndex;
    int hospitalIndex;
    int lit;  // -1: none
};

class AreaFireTest : public AreaSaveTest, public ::testing::WithParamInterface<FireCase> {};

TEST_P(AreaFireTest, LightsTheActiveMapsFireWhenItsListHasIt) {
    const FireCase c = GetParam();
    Build(c.map);
    // particleFire is read through the concrete class. A Factory controller matches neither cast
    // and would stop at the assertion, so the table has Hamburger and Hospital cases only.
    std::vector<Ref<GameObject>>* fires = nullptr;
    if (auto* hamburger = dynamic_cast<CreateAreaManager*>(controller)) fires = &hamburger->particleFire;
    if (auto* hospital = dynamic_cast<HospitalArea*>(controller)) fires = &hospital->particleFire;
    ASSERT_NE(fires, nullptr);
    // Seven hidden fires, so 0 to 6 are valid and 7 is just past the end.
    for (int i = 0; i < 7; ++i) {
        GameObject* fire = GameObject::Create("Fire");
        fire->SetActive(false);
        fires->emplace_back(fire);
    }
    AreaSave* save = MakeSave();
    save->GetSceneComponent();
    ASSERT_EQ(save->CurrentArea(), controller);
    save->ActivateFire(c.hamburgerIndex, c.hospitalIndex);
    EXPECT_EQ(Shown(*fires), c.lit < 0 ? std::vector<int>{} : std::vector<int>{c.lit});
}

// The other map's index is often valid, to show it is ignored: Hospital with 3 and -1 lights
// nothing, though 3 would suit the Hamburger list.
INSTANTIATE_TEST_SUITE_P(Maps, AreaFireTest,
                         ::testing::Values(FireCase{Map::Hamburger, 0, -1, 0}, FireCase{Map::Hamburger, 6, 2, 6},
                                           FireCase{Map::Hamburger, -1, 2, -1}, FireCase{Map::Hamburger, 7, 0, -1},
                                           FireCase{Map::Hospital, 4, 5, 5}, FireCase{Map::Hospital, 3, -1, -1},
                                           FireCase{Map::Hospital, 0, 7, -1}),
                         testsupport::CaseName());

TEST_F(AreaUnlockingTest, TheHospitalBuilderFillsEveryListAndStartsAtStageZero) {
    EnterScene(1);
    HospitalArea* hospital = BuildHospitalAreas();
    StepFrame();
    // Lets ShownAreas and ShownDecorations read the lists of a controller that Build did not make.
    controller = hospital;
    EXPECT_EQ(hospital->areaList.size(), 10u);
    // Eleven entries reach index 10, the highest decoration a Hospital stage shows.
    EXPECT_EQ(hospital->temporaryAppearance.size(), 11u);
    EXPECT_EQ(hospital->particleFire.size(), 8u);
    ASSERT_TRUE(hospital->special);
    ASSERT_TRUE(hospital->hospitalDoorParent);
    EXPECT_EQ(ShownAreas(), UpTo(0));
    EXPECT_EQ(ShownDecorations(), (std::vector<int>{0, 1, 2, 3, 4}));
    for (const auto& fire : hospital->particleFire) EXPECT_FALSE(fire->activeSelf());
    hospital->CreateArea(9);
    EXPECT_EQ(ShownAreas(), UpTo(9));
    EXPECT_EQ(hospital->openRandomPointIndex, 4);
}

}  // namespace
}  // namespace gg::testing
