#pragma once
// Layout groups place and size their children (the active ones without LayoutElement::ignoreLayout, in hierarchy
// order), anchoring each to the group's top-left corner. A vertical group stacks them downwards, a horizontal one to
// the right, a grid fills rows or columns of equal cells.
//
// When layouts run: every UI pass, and at once with LayoutRebuilder::ForceRebuildLayoutImmediate. A pass changes a
// layout only when what it wants for some child differs from what it last gave it (a child was added, removed or
// resized, the group was resized, a setting changed); then every child of that layout is placed again, so its
// children stay consistent with each other. So a child the game moves by hand (a dragged item) stays where it
// was put until its layout has a new reason to run. A forced rebuild places every child.
#include <cstdint>
#include <map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

namespace detail {
/// Counts the places and sizes layouts changed (a pass that changed any runs again forced).
std::uint64_t& LayoutPlacements();
}  // namespace detail

class RectTransform;
class GameObject;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

class LayoutGroup : public UIBehaviour, public ILayoutElement {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    float minWidth() const override { return total_[0].min; }
    float preferredWidth() const override { return total_[0].preferred; }
    float flexibleWidth() const override { return total_[0].flexible; }
    float minHeight() const override { return total_[1].min; }
    float preferredHeight() const override { return total_[1].preferred; }
    float flexibleHeight() const override { return total_[1].flexible; }

    void OnEnable() override;
    void OnDisable() override;

    /// Layout steps for one axis (0 horizontal, 1 vertical): the sizes it asks for, then the children's places.
    virtual void CalculateLayoutInput(int axis) = 0;
    virtual void SetLayout(int axis, bool force) = 0;

    RectTransform* rectTransform() const;
    /// The children the group lays out.
    std::vector<RectTransform*> RectChildren() const;

protected:
    struct Total {
        float min = 0, preferred = 0, flexible = 0;
    };
    void SetLayoutInput(int axis, float min, float preferred, float flexible) {
        total_[axis] = {min, preferred, flexible};
    }
    float AlignmentOnAxis(int axis) const;
    /// Start of a block of `requiredSpaceWithoutPadding` aligned inside the group on `axis`.
    float StartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// Places `child` on `axis` at `pos` from the top-left, `size` long (a negative size keeps the child's).
    void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, bool force, float scale = 1);

    void ForgetMissingChildren(const std::vector<RectTransform*>& children, int axis);

    Total total_[2];
    struct Placed {
        float pos = 0, size = 0;
    };
    // What this group last gave each child on each axis, by the child's instance id.
    std::map<long long, Placed> placed_[2];
};

/// Shared by the vertical and horizontal groups.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childScaleWidth = false;
    bool childScaleHeight = false;
    bool reverseArrangement = false;

protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical, bool force);
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, true); }
    void SetLayout(int axis, bool force) override { SetChildrenAlongAxis(axis, true, force); }
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInput(int axis) override { CalcAlongAxis(axis, false); }
    void SetLayout(int axis, bool force) override { SetChildrenAlongAxis(axis, false, force); }
};

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100, 100};
    Vector2 spacing{};
    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis, bool force) override;
};

/// Sizes its own rect to its layout's minimum or preferred size (a list's content growing with its rows).
class ContentSizeFitter : public UIBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void OnEnable() override;
    void OnDisable() override;
    /// Sizes the rect on `axis` when it differs from what the fit asks for.
    void SetLayout(int axis);
};

}  // namespace engine
