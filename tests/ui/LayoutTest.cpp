/*
 * Checks that layout groups, a content size fitter and text metrics put children where the
 * arithmetic says, inside one 300 x 500 panel. Each test adds a group to the panel, gives it
 * children, runs the layout, then compares rects measured from the panel's top-left corner. Layout
 * runs in two ways here: a forced rebuild acts at once, while stepping a frame lets the UI pass
 * lay out what has changed. Nothing may be read between changing a setting and one of these two,
 * as the children would still have their old places.
 */
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "ui/UITestSupport.h"

using namespace engine;
using uitest::UITest;

namespace {

class LayoutTest : public UITest {
protected:
    void SetUp() override {
        UITest::SetUp();
        canvas = MakeCanvas();
        panel = MakeRect("panel", canvas->transform(), 0, 0, 300, 500);
    }
    // The size is written to sizeDelta, so a group that does not control child sizes uses it as it
    // stands. Children are laid out in the order of these calls.
    RectTransform* AddChild(const std::string& name, float w, float h) {
        GameObject* go = ui::CreateUIObject(name, panel->transform());
        RT(go)->SetSizeDelta({w, h});
        return RT(go);
    }
    /// The child's rect relative to the panel's top-left corner, y down: {left, top, width, height}.
    Rect FromTopLeft(RectTransform* child) {
        // World corners run lower left, upper left, upper right, so index 1 is the top-left corner
        // of both rects. World y points up, so the child's top is subtracted from the panel's to
        // give a distance that grows downwards.
        auto c = child->GetWorldCorners();
        auto p = RT(panel)->GetWorldCorners();
        return {c[1].x - p[1].x, p[1].y - c[1].y, c[2].x - c[1].x, c[1].y - c[0].y};
    }
    Canvas* canvas = nullptr;
    GameObject* panel = nullptr;
};

TEST_F(LayoutTest, VerticalGroupStacksChildrenDownwardsAfterAForcedRebuild) {
    auto* v = panel->AddComponent<VerticalLayoutGroup>();
    v->spacing = 10;
    // The order is left, right, top, bottom: the 3 shows up as each child's x and the 5 as the
    // first child's top.
    v->padding = {3, 0, 5, 0};
    // With expansion on, the panel's spare height would be shared among the children and the tops
    // below would no longer follow from sizes and spacing alone.
    v->childForceExpandHeight = false;
    RectTransform* a = AddChild("a", 100, 20);
    RectTransform* b = AddChild("b", 50, 30);
    RectTransform* c = AddChild("c", 80, 40);
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(panel));
    EXPECT_EQ(FromTopLeft(a), (Rect{3, 5, 100, 20}));
    // 5 of padding + 20 for a + 10 of spacing = 35; c then starts at 35 + 30 + 10 = 75.
    EXPECT_EQ(FromTopLeft(b), (Rect{3, 35, 50, 30}));
    EXPECT_EQ(FromTopLeft(c), (Rect{3, 75, 80, 40}));
    EXPECT_EQ(v->preferredHeight(), 5 + 20 + 10 + 30 + 10 + 40);
}

TEST_F(LayoutTest, HorizontalGroupWithControlledSizesSharesTheWidth) {
    auto* h = panel->AddComponent<HorizontalLayoutGroup>();
    h->childControlWidth = true;
    h->childControlHeight = true;
    h->childForceExpandWidth = true;
    h->spacing = 0;
    h->childAlignment = TextAnchor::MiddleCenter;
    RectTransform* a = AddChild("a", 10, 10);
    RectTransform* b = AddChild("b", 10, 10);
    // Once the group controls widths, the 10 px given to AddChild no longer counts. Only this
    // element asks for width, so a starts from 0 and ends at 0 + 100, while b gets 100 + 100.
    auto* fixed = b->gameObject()->AddComponent<LayoutElement>();
    fixed->preferredWidthValue = 100;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(panel));
    // 300 wide: b wants 100; the 200 left over is shared evenly by the two expanding children.
    EXPECT_EQ(FromTopLeft(a), (Rect{0, 0, 100, 500}));
    EXPECT_EQ(FromTopLeft(b), (Rect{100, 0, 200, 500}));
}

TEST_F(LayoutTest, GridFillsRowsOfFixedColumnsAndSkipsIgnoredAndInactiveChildren) {
    auto* g = panel->AddComponent<GridLayoutGroup>();
    g->cellSize = {50, 40};
    g->spacing = {10, 5};
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 3;
    std::vector<RectTransform*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(AddChild("cell" + std::to_string(i), 1, 1));
    // The two children to be skipped sit between cell4 and cell5. If either took a slot, cell5
    // would move on to a third row instead of ending the second.
    RectTransform* hidden = AddChild("hidden", 1, 1);
    hidden->gameObject()->SetActive(false);
    RectTransform* free = AddChild("free", 7, 7);
    free->gameObject()->AddComponent<LayoutElement>()->ignoreLayout = true;
    cells.push_back(AddChild("cell5", 1, 1));
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(panel));
    EXPECT_EQ(FromTopLeft(cells[0]), (Rect{0, 0, 50, 40}));
    // Column 2 starts at 2 * (50 + 10) = 120, and the second row at 40 + 5 = 45.
    EXPECT_EQ(FromTopLeft(cells[2]), (Rect{120, 0, 50, 40}));
    EXPECT_EQ(FromTopLeft(cells[3]), (Rect{0, 45, 50, 40}));
    EXPECT_EQ(FromTopLeft(cells[5]), (Rect{120, 45, 50, 40}));
    EXPECT_EQ(free->sizeDelta(), (Vector2{7, 7}));
    // Six cells in three columns make two rows: 2 * 40 + 5 = 85. A slot for a skipped child would
    // add a third row.
    EXPECT_EQ(g->preferredHeight(), 85);
}

TEST_F(LayoutTest, ContentSizeFitterGrowsTheListWithItsRowsOnTheNextPass) {
    auto* v = panel->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    auto* fit = panel->AddComponent<ContentSizeFitter>();
    // The fitter takes its height from the group on the same object, so the panel's own 500 gives
    // way to 4 * 60 = 240.
    fit->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) AddChild("row", 100, 60);
    StepFrame();  // the UI pass lays out
    EXPECT_EQ(RT(panel)->rect().height, 240);
    AddChild("row", 100, 60);
    StepFrame();
    EXPECT_EQ(RT(panel)->rect().height, 300);
}

TEST_F(LayoutTest, PassesLeaveAHandMovedChildAloneUntilTheLayoutChanges) {
    auto* v = panel->AddComponent<VerticalLayoutGroup>();
    v->childForceExpandHeight = false;
    RectTransform* a = AddChild("a", 100, 50);
    RectTransform* b = AddChild("b", 100, 50);
    StepFrame();
    Rect placed = FromTopLeft(b);
    EXPECT_EQ(placed, (Rect{0, 50, 100, 50}));
    // Moving a child is not a layout change, so the group is not marked for another run and the
    // two frames below leave b where it was put.
    b->SetPosition({400, 400, 0});  // a drag moves it by hand
    StepFrames(2);
    EXPECT_EQ(b->position(), (Vector3{400, 400, 0}));
    // Resizing a child does mark the group: b's top becomes a's new height, 80, and the position
    // set by hand is lost.
    a->SetSizeDelta({100, 80});  // a reason to lay out again: b moves to its new place
    StepFrame();
    EXPECT_EQ(FromTopLeft(b), (Rect{0, 80, 100, 50}));
    b->SetPosition({400, 400, 0});
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(panel));  // forced: everything goes back
    EXPECT_EQ(FromTopLeft(b), (Rect{0, 80, 100, 50}));
}

TEST_F(LayoutTest, TextPreferredSizeDrivesAControlledRow) {
    auto* v = panel->AddComponent<VerticalLayoutGroup>();
    v->childControlHeight = true;
    v->childForceExpandHeight = false;
    Text::metrics().lineWidth = [](std::string_view s, int size, bool) {
        return static_cast<float>(s.size()) * static_cast<float>(size) * 0.5f;
    };
    Text::metrics().lineHeight = [](int size) { return static_cast<float>(size); };
    RectTransform* row = AddChild("label", 300, 10);
    auto* text = row->gameObject()->AddComponent<Text>();
    text->fontSize = 20;
    text->text = "one two three four five six seven";  // 33 chars of 10 px: wraps into two lines at 300 px
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(panel));
    // 33 * 10 = 330 px does not fit in 300, so there are two lines of 20. The row's original
    // height of 10 is replaced because the group controls heights.
    EXPECT_EQ(row->rect().height, 40);
    // Without wrapping the same text is one line, however wide, so the preferred height falls to
    // 20.
    text->horizontalOverflow = HorizontalWrapMode::Overflow;
    LayoutRebuilder::ForceRebuildLayoutImmediate(RT(panel));
    EXPECT_EQ(row->rect().height, 20);
}

}  // namespace
