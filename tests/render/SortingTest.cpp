/*
 * Checks the order in which sprites are drawn, first through the layer table alone and then
 * through the sorted renderer list. The table is static state that SetLayers replaces, so both
 * fixtures put the defaults back after each test. The sprite tests build small scenes with the
 * Sprite helper and compare the names from Order() with an expected sequence, where an earlier
 * name sorts behind a later one. No frame is stepped: a changed group, layer or active flag has to
 * show in the very next call.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class SortingLayerTest : public ::testing::Test {
protected:
    void TearDown() override { SortingLayer::ResetToDefaults(); }
};

// Values express the draw order and are relative to Default at 0, so most checks compare two
// layers instead of fixing numbers. IDs are a separate identity, and an ID that is not in the
// table gives an empty name rather than a failure.
TEST_F(SortingLayerTest, DefaultTableOrdersTheGameLayers) {
    EXPECT_EQ(SortingLayer::layers(), SortingLayer::DefaultLayers());
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Default"), 0);
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Background"), SortingLayer::GetLayerValueFromName("Floor"));
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Characters"), SortingLayer::GetLayerValueFromName("UI"));
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Characters"), SortingLayer::GetLayerValueFromName("Instance"))
        << "carried items and banknotes show over whoever stands there";
    EXPECT_LT(SortingLayer::GetLayerValueFromName("Instance"), SortingLayer::GetLayerValueFromName("Effects"));
    EXPECT_EQ(SortingLayer::GetLayerValueFromName("Nope"), 0) << "unknown names sort as Default";
    EXPECT_EQ(SortingLayer::NameToID("Nope"), 0);
    EXPECT_EQ(SortingLayer::IDToName(SortingLayer::NameToID("Floor")), "Floor");
    EXPECT_EQ(SortingLayer::IDToName(987654), "");
}

// The IDs are read before the table changes, to be compared afterwards. Values are positions
// counted from Default: in {"UI", "Default", "Floor"}, UI is at -1, Default at 0 and Floor at 1.
// An ID whose layer has gone sorts with value 0, like Default.
TEST_F(SortingLayerTest, IdsSurviveAReorderAndValuesFollowIt) {
    int floor = SortingLayer::NameToID("Floor");
    int ui = SortingLayer::NameToID("UI");
    int characters = SortingLayer::NameToID("Characters");
    SortingLayer::SetLayers({"UI", "Default", "Floor"});
    EXPECT_EQ(SortingLayer::NameToID("Floor"), floor);
    EXPECT_EQ(SortingLayer::NameToID("UI"), ui);
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(ui), -1) << "layers before Default have negative values";
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(floor), 1);
    EXPECT_FALSE(SortingLayer::IsValid(characters)) << "dropped from the table";
    EXPECT_EQ(SortingLayer::GetLayerValueFromID(characters), 0);
    SortingLayer::ResetToDefaults();
    EXPECT_EQ(SortingLayer::NameToID("Characters"), characters) << "a name keeps its ID when it comes back";
}

// Default is not in the list passed in, yet it comes out in front. Two of the four entries do not
// reach the table, the repeated Floor keeps its first place, and exactly two warnings are
// expected. The capture has to exist before SetLayers runs, or those warnings would not be
// counted.
TEST_F(SortingLayerTest, DefaultIsAlwaysPresentAndRepeatsAreDropped) {
    LogCapture log;
    SortingLayer::SetLayers({"Floor", "", "Floor", "Top"});
    EXPECT_EQ(SortingLayer::layers(), (std::vector<std::string>{"Default", "Floor", "Top"}));
    EXPECT_EQ(log.Count("SortingLayer.SetLayers", LogLevel::Warn), 2);
}

class SpriteSortingTest : public testsupport::EngineTest {
protected:
    // The layer table is reset here as well, because this fixture does not derive from
    // SortingLayerTest; the base teardown still has to be called explicitly.
    void TearDown() override {
        SortingLayer::ResetToDefaults();
        EngineTest::TearDown();
    }
    // The z value is local, so under a parent it is an offset from that parent. Creation order is
    // the last tie-breaker, which makes the order of calls to this helper part of what a test sets
    // up.
    SpriteRenderer* Sprite(const char* name, const char* layer, int order, float z = 0, Transform* parent = nullptr) {
        GameObject* go = GameObject::Create(name, parent);
        go->transform()->SetLocalPosition({0, 0, z});
        auto* sr = go->AddComponent<SpriteRenderer>();
        sr->sprite = "Square";
        sr->SetSortingLayerName(layer);
        sr->sortingOrder = order;
        return sr;
    }
    static std::vector<std::string> Order() {
        std::vector<std::string> names;
        for (SpriteRenderer* r : SortedSpriteRenderers()) names.push_back(r->gameObject()->name());
        return names;
    }
};

// Each key decides only when the ones before it are equal. "ui" comes last despite its order of
// -5, because its layer outranks the order number. Within Default all orders are 0, so z decides:
// 2, then 0, then -1. The two sprites at z 0 keep their creation order.
TEST_F(SpriteSortingTest, LayerThenOrderThenFartherZThenCreation) {
    Sprite("ui", "UI", -5);
    Sprite("floorHigh", "Floor", 3);
    Sprite("floorLow", "Floor", -3);
    Sprite("near", "Default", 0, -1);
    Sprite("far", "Default", 0, 2);
    Sprite("firstTie", "Default", 0, 0);
    Sprite("secondTie", "Default", 0, 0);
    EXPECT_EQ(Order(),
              (std::vector<std::string>{"far", "firstTie", "secondTie", "near", "floorLow", "floorHigh", "ui"}));
}

// The group stands in the outer list as Characters/1, between the effects at Characters/0 and
// Characters/2. The children's own keys, Background/-50 and UI/50, order them only against each
// other, so body precedes head.
TEST_F(SpriteSortingTest, ASortingGroupSortsItsSubtreeAsOneUnit) {
    GameObject* guest = GameObject::Create("guest");
    auto* group = guest->AddComponent<SortingGroup>();
    group->SetSortingLayerName("Characters");
    group->sortingOrder = 1;
    Sprite("head", "UI", 50, 0, guest->transform());  // its own layer only matters inside the group
    Sprite("body", "Background", -50, 0, guest->transform());
    Sprite("effectBelow", "Characters", 0);
    Sprite("effectAbove", "Characters", 2);
    EXPECT_EQ(Order(), (std::vector<std::string>{"effectBelow", "body", "head", "effectAbove"}));

    // Without the group, the children compete with their own keys: body drops to Background below
    // both effects, and head rises to UI above them.
    group->SetEnabled(false);
    EXPECT_EQ(Order(), (std::vector<std::string>{"body", "effectBelow", "effectAbove", "head"}))
        << "a disabled group no longer binds its children";
}

// Comparison goes level by level. The outer group at 5 follows "loose" at 4; inside it, the inner
// group at -1 precedes outerSprite at 0. The 100 on innerSprite counts only within the inner
// group, so it does not lift that sprite over its neighbours.
TEST_F(SpriteSortingTest, NestedGroupsSortInsideTheirParentGroup) {
    GameObject* outer = GameObject::Create("outer");
    outer->AddComponent<SortingGroup>()->sortingOrder = 5;
    GameObject* inner = GameObject::Create("inner", outer->transform());
    inner->AddComponent<SortingGroup>()->sortingOrder = -1;
    Sprite("innerSprite", "Default", 100, 0, inner->transform());
    Sprite("outerSprite", "Default", 0, 0, outer->transform());
    Sprite("loose", "Default", 4);
    EXPECT_EQ(Order(), (std::vector<std::string>{"loose", "innerSprite", "outerSprite"}));
}

// The object is destroyed and the list read without a frame in between, so a destroyed renderer
// has to disappear at once.
TEST_F(SpriteSortingTest, InactiveDisabledAndDestroyedRenderersAreLeftOut) {
    Sprite("shown", "Default", 0);
    Sprite("hidden", "Default", 0)->gameObject()->SetActive(false);
    Sprite("off", "Default", 0)->SetEnabled(false);
    Destroy(Sprite("gone", "Default", 0)->gameObject());
    EXPECT_EQ(Order(), (std::vector<std::string>{"shown"}));
}

// The warning is raised while the Sprite helper sets the layer name, so the capture must come
// first.
TEST_F(SpriteSortingTest, UnknownLayerNamesFallBackToDefaultWithAWarning) {
    LogCapture log;
    SpriteRenderer* r = Sprite("r", "NoSuchLayer", 0);
    EXPECT_EQ(r->sortingLayerID(), 0);
    EXPECT_EQ(r->sortingLayerName(), "Default");
    EXPECT_TRUE(log.Contains("NoSuchLayer", LogLevel::Warn));
    // Moving to Effects first makes the next step meaningful: the unknown ID must actively bring
    // the renderer back to Default, not just leave it there.
    r->SetSortingLayerID(SortingLayer::NameToID("Effects"));
    EXPECT_EQ(r->sortingLayerName(), "Effects");
    r->SetSortingLayerID(424242);
    EXPECT_EQ(r->sortingLayerName(), "Default");
}

}  // namespace
