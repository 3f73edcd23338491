/*
 * Checks which object a screen point hits and in what order hits are listed. Scenes are built from
 * canvases and images, then mostly queried through TopHit or RaycastAll without stepping a frame,
 * so a change must show in the very next query. The cases cover drawing order, canvas groups,
 * masks, disabled and rotated graphics, a world-space canvas seen by the main camera, and world
 * objects supplied by a picker. The last test alone drives the pointer through frames and reads
 * the recorded events.
 */
#include "engine/core/ObjectOps.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "ui/UITestSupport.h"

using namespace engine;
using uitest::UITest;

namespace {

using UIRaycastTest = UITest;

TEST_F(UIRaycastTest, LaterSiblingIsOnTopAndHigherSortingOrderBeatsHierarchy) {
    Canvas* front = MakeCanvas("Front", 5);  // created first, sorts above
    Canvas* back = MakeCanvas("Back", 0);
    MakeImage("backA", back->transform(), 100, 100, 200, 200);
    MakeImage("backB", back->transform(), 150, 150, 200, 200);
    // Both images cover (160, 160), as backA spans 100 to 300 and backB 150 to 350; (110, 110)
    // lies in backA alone.
    EXPECT_EQ(TopHit({160, 160})->name(), "backB");
    EXPECT_EQ(TopHit({110, 110})->name(), "backA");

    MakeImage("front", front->transform(), 140, 140, 50, 50);
    EXPECT_EQ(TopHit({160, 160})->name(), "front");

    // Back's 0 now beats -1. No frame is stepped in between, so an order cached by the earlier
    // query would fail here.
    front->sortingOrder = -1;
    EXPECT_EQ(TopHit({160, 160})->name(), "backB");
}

TEST_F(UIRaycastTest, RaycastAllListsEveryTargetTopmostFirstAndSkipsNonTargets) {
    Canvas* c = MakeCanvas();
    MakeImage("bottom", c->transform(), 0, 0, 300, 300);
    Image* mid = MakeImage("mid", c->transform(), 0, 0, 300, 300);
    MakeImage("top", c->transform(), 0, 0, 300, 300);
    mid->raycastTarget = false;
    auto hits = EventSystem::current()->RaycastAll({10, 10});
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].gameObject->name(), "top");
    EXPECT_EQ(hits[1].gameObject->name(), "bottom");
    EXPECT_TRUE(hits[0].isUI);
    EXPECT_TRUE(EventSystem::current()->RaycastAll({400, 400}).empty());
}

// Settings for a CanvasGroup on the panel and perhaps a second one on the item; innerBlocks and
// innerIgnoresParents count only when innerHasGroup is true.
struct GroupCase {
    const char* name;
    bool outerBlocks;
    bool innerHasGroup;
    bool innerBlocks;
    bool innerIgnoresParents;
    bool outerEnabled;
    const char* expectedHit;
};

class CanvasGroupRaycastTest : public UITest, public ::testing::WithParamInterface<GroupCase> {};

TEST_P(CanvasGroupRaycastTest, TopmostTargetRespectsBlocksRaycasts) {
    const GroupCase& p = GetParam();
    Canvas* c = MakeCanvas();
    MakeImage("below", c->transform(), 0, 0, 200, 200);
    GameObject* panel = MakeRect("panel", c->transform(), 0, 0, 200, 200);
    auto* outer = panel->AddComponent<CanvasGroup>();
    outer->blocksRaycasts = p.outerBlocks;
    outer->SetEnabled(p.outerEnabled);
    Image* item = MakeImage("item", panel->transform(), 50, 50, 50, 50);
    if (p.innerHasGroup) {
        auto* inner = item->gameObject()->AddComponent<CanvasGroup>();
        inner->blocksRaycasts = p.innerBlocks;
        inner->ignoreParentGroups = p.innerIgnoresParents;
    }
    GameObject* hit = TopHit({60, 60});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), p.expectedHit);
}

// In innerCannotUndoOuter the item's own group blocks but the panel's does not, and the ray falls
// through to below. Setting ignoreParentGroups cuts the panel's group out, so the same pair gives
// item. A disabled panel group counts as absent, even with blocksRaycasts off.
INSTANTIATE_TEST_SUITE_P(
    Cases, CanvasGroupRaycastTest,
    ::testing::Values(GroupCase{"blocking", true, false, false, false, true, "item"},
                      GroupCase{"notBlocking", false, false, false, false, true, "below"},
                      GroupCase{"disabledGroupHasNoEffect", false, false, false, false, false, "item"},
                      GroupCase{"innerCannotUndoOuter", false, true, true, false, true, "below"},
                      GroupCase{"innerIgnoringParentsBlocks", false, true, true, true, true, "item"},
                      GroupCase{"innerNotBlocking", true, true, false, false, true, "below"}),
    [](const auto& c) { return std::string(c.param.name); });

TEST_F(UIRaycastTest, MaskedPartsOfAScrollViewAreNotHit) {
    Canvas* c = MakeCanvas();
    MakeImage("behind", c->transform(), 0, 0, 540, 960);
    GameObject* viewport = MakeRect("viewport", c->transform(), 100, 100, 100, 100);
    viewport->AddComponent<RectMask2D>();
    // Covers y 150 to 350 on screen, of which the mask leaves 150 to 200: (150, 180) is in that
    // strip, (150, 260) is in the row but outside the mask.
    MakeImage("row", viewport->transform(), 0, 50, 100, 200);  // reaches 150 px above the viewport
    EXPECT_EQ(TopHit({150, 180})->name(), "row");
    EXPECT_EQ(TopHit({150, 260})->name(), "behind");
}

TEST_F(UIRaycastTest, InactiveObjectsAndDisabledGraphicsAreNotHit) {
    Canvas* c = MakeCanvas();
    MakeImage("below", c->transform(), 0, 0, 100, 100);
    Image* top = MakeImage("top", c->transform(), 0, 0, 100, 100);
    top->SetEnabled(false);
    EXPECT_EQ(TopHit({10, 10})->name(), "below");
    // Enabled again so that only the inactive object can explain the next miss.
    top->SetEnabled(true);
    top->gameObject()->SetActive(false);
    EXPECT_EQ(TopHit({10, 10})->name(), "below");
    c->SetEnabled(false);
    EXPECT_EQ(TopHit({10, 10}), nullptr);
}

TEST_F(UIRaycastTest, RotatedImageIsHitOnlyInsideItsTurnedRect) {
    Canvas* c = MakeCanvas();
    GameObject* go = ui::CreateUIObject("diamond", c->transform());
    RT(go)->SetSizeDelta({100, 100});
    RT(go)->SetAnchoredPosition({0, 0});  // centre of the screen: (270, 480)
    go->AddComponent<Image>();
    go->transform()->SetLocalEulerAngles({0, 0, 45});
    // Half the diagonal of a 100 px square is about 70.7, so 65 above the centre is inside. The
    // point (45, 45) off the centre is about 63.6 away, past the turned edge, which lies at 50 in
    // that direction.
    EXPECT_NE(TopHit({270, 480 + 65}), nullptr);       // along the turned diagonal
    EXPECT_EQ(TopHit({270 + 45, 480 + 45}), nullptr);  // the unturned square's corner
}

TEST_F(UIRaycastTest, WorldSpaceCanvasIsHitThroughTheMainCamera) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->transform()->SetPosition({0, 0, -10});
    camGo->AddComponent<Camera>()->orthographicSize = 4.8f;  // 100 px per world unit on 960 px
    Canvas* c = MakeCanvas("World");
    c->renderMode = RenderMode::WorldSpace;
    RT(c)->SetSizeDelta({200, 200});
    // 200 units at 0.01 make 2 world units, or 200 px at this camera size.
    RT(c)->SetLocalScale({0.01f, 0.01f, 1});
    RT(c)->SetPosition({1, 0, 0});  // world (0..2, -1..1) is screen (270..470, 380..580)
    c->gameObject()->AddComponent<Image>();
    EXPECT_EQ(TopHit({300, 400}), c->gameObject());
    // x 250 is world -0.2, just left of the canvas edge at 0.
    EXPECT_EQ(TopHit({250, 400}), nullptr);
}

TEST_F(UIRaycastTest, WorldObjectsGetThePointerWhenNoUIIsUnderIt) {
    GameObject* camGo = GameObject::Create("Main Camera");
    camGo->tag = "MainCamera";
    camGo->AddComponent<Camera>()->orthographicSize = 4.8f;
    GameObject* crate = GameObject::Create("crate");
    Record(crate);
    std::vector<Vector2> asked;
    // Answers crate for every point, so a click on the button can miss the crate only because the
    // UI comes first. The hook is static; the fixture's TearDown clears it.
    EventSystem::worldPicker = [&](Vector2 world) {
        asked.push_back(world);
        return std::vector<GameObject*>{crate};
    };
    Canvas* c = MakeCanvas();
    MakeImage("button", c->transform(), 0, 0, 100, 100);
    Record(c->transform()->Find("button")->gameObject());

    Click({370, 580});  // world (1, 1)
    EXPECT_EQ(events, (std::vector<std::string>{"down:crate", "init:crate", "up:crate", "click:crate"}));
    ASSERT_FALSE(asked.empty());
    EXPECT_NEAR(asked.back().x, 1.0f, 1e-4f);
    EXPECT_NEAR(asked.back().y, 1.0f, 1e-4f);
    // The pointer is over the crate here, yet a world object does not count; the button below
    // does.
    EXPECT_FALSE(EventSystem::current()->IsPointerOverGameObject());

    events.clear();
    Click({50, 50});
    EXPECT_EQ(events, (std::vector<std::string>{"down:button", "init:button", "up:button", "click:button"}));
    EXPECT_TRUE(EventSystem::current()->IsPointerOverGameObject());
    auto hits = EventSystem::current()->RaycastAll({50, 50});
    ASSERT_EQ(hits.size(), 2u);  // the UI first, then what lies under it in the world
    EXPECT_EQ(hits[1].gameObject.Get(), crate);
}

}  // namespace
