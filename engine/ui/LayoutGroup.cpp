/*
 * Measures and places the children of stacking and grid layouts, one axis at a time. For an axis,
 * CalculateLayoutInput comes first and stores the totals in total_, exposed through the size
 * getters; SetLayout then divides the real rect among the children, and the stacking groups read
 * those totals back. Axis 0 has to be finished before axis 1, because a flexible grid derives its
 * rows from its width. Positions pass through SetChildAlongAxis, which remembers them in placed_
 * to skip unchanged ones and counts the rest in LayoutPlacements. ContentSizeFitter works the
 * other way, sizing its own rect from the measured sizes.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <set>

#include "engine/core/EnabledRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
float Get(const Vector2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
void SetAxis(Vector2& v, int axis, float value) {
    (axis == 0 ? v.x : v.y) = value;
}
float SizeOf(const RectTransform* rt, int axis) {
    Rect r = rt->rect();
    return axis == 0 ? r.width : r.height;
}
}  // namespace

// ---- LayoutGroup

namespace detail {
std::uint64_t& LayoutPlacements() {
    static std::uint64_t count = 0;
    return count;
}
}  // namespace detail

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(transform());
}

void LayoutGroup::OnEnable() {
    detail::UIRegistry<LayoutGroup>::Add(this);
}

void LayoutGroup::OnDisable() {
    detail::UIRegistry<LayoutGroup>::Remove(this);
    // Without the old records, the first layout after a re-enable cannot skip a child on the
    // strength of an earlier placement.
    placed_[0].clear();
    placed_[1].clear();
}

std::vector<RectTransform*> LayoutGroup::RectChildren() const {
    std::vector<RectTransform*> out;
    if (!gameObject()) return out;
    for (auto& ch : gameObject()->children()) {
        if (!ch->activeInHierarchy()) continue;
        auto* rt = dynamic_cast<RectTransform*>(ch->transform());
        if (!rt) continue;
        bool ignored = false;
        for (LayoutElement* e : ch->GetComponents<LayoutElement>())
            if (e->isActiveAndEnabled() && e->ignoreLayout) ignored = true;
        if (!ignored) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // Relies on TextAnchor numbering its values row by row, three to a row: 5 gives 5 % 3 = 2, so
    // 1 (right), and 5 / 3 = 1, so 0.5 (middle).
    int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required =
        requiredSpaceWithoutPadding + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    RectTransform* rt = rectTransform();
    float available = rt ? SizeOf(rt, axis) : 0;
    // Negative when the content is too big; a centred block then sticks out equally beyond the
    // padding on both sides. With 300 available, padding 10 and 10, 180 required and alignment
    // 0.5, the surplus is 100 and the start 60.
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size, bool force, float scale) {
    if (!child) return;
    float used = size >= 0 ? size : Get(child->sizeDelta(), axis);
    long long id = child->gameObject()->GetInstanceID();
    bool anchored = child->anchorMin() == Vector2{0, 1} && child->anchorMax() == Vector2{0, 1};
    auto it = placed_[axis].find(id);
    // Compares with what was last given, not with where the child is now, so a child moved by hand
    // is left alone while the wanted values stay the same. Changed anchors or force defeat the
    // skip.
    if (!force && anchored && it != placed_[axis].end() && it->second.pos == pos && it->second.size == used) return;
    placed_[axis][id] = {pos, used};
    ++detail::LayoutPlacements();
    // With both anchors on the top-left corner, sizeDelta is the size itself and anchoredPosition
    // is measured from that corner.
    if (!anchored) child->SetAnchors({0, 1}, {0, 1});
    if (size >= 0) {
        Vector2 sd = child->sizeDelta();
        SetAxis(sd, axis, size);
        child->SetSizeDelta(sd);
    }
    Vector2 ap = child->anchoredPosition();
    Vector2 pivot = child->pivot();
    // pos is the near edge while anchoredPosition is the pivot, and y grows upwards, hence the
    // signs: pos 10, length 40, scale 1 and pivot 0.25 give x = 20 and y = -40.
    SetAxis(ap, axis, axis == 0 ? pos + used * pivot.x * scale : -pos - used * (1 - pivot.y) * scale);
    child->SetAnchoredPosition(ap);
}

void LayoutGroup::ForgetMissingChildren(const std::vector<RectTransform*>& children, int axis) {
    std::set<long long> present;
    for (RectTransform* c : children) present.insert(c->gameObject()->GetInstanceID());
    std::erase_if(placed_[axis], [&](const auto& kv) { return !present.count(kv.first); });
}

// ---- HorizontalOrVerticalLayoutGroup

namespace {
struct ChildSizes {
    float min = 0, preferred = 0, flexible = 0;
};
ChildSizes GetChildSizes(const RectTransform* child, int axis, bool controlSize, bool forceExpand) {
    ChildSizes s;
    if (!controlSize) {
        s.min = Get(child->sizeDelta(), axis);
        s.preferred = s.min;
        s.flexible = 0;
    } else {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // A share of at least 1 lets forced expansion also spread children that ask for no flexible
    // space.
    if (forceExpand) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}
float ScaleOn(const RectTransform* child, int axis, bool useScale) {
    if (!useScale) return 1;
    const Vector3& s = child->localScale();
    return axis == 0 ? s.x : s.y;
}
}  // namespace

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when axis runs across the stacking direction: for a vertical group axis 0 gives true !=
    // false, axis 1 gives true != true. Across it the largest child decides; along it the sizes
    // add up.
    bool alongOtherAxis = isVertical != (axis == 1);
    auto children = RectChildren();
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
        float k = ScaleOn(child, axis, useScale);
        if (alongOtherAxis) {
            totalMin = std::max(s.min * k + combinedPadding, totalMin);
            totalPreferred = std::max(s.preferred * k + combinedPadding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min * k + spacing;
            totalPreferred += s.preferred * k + spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after each child, one too many: 100 and 50 with spacing 10 make 170,
    // then 160.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInput(axis, totalMin, totalPreferred, totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical, bool force) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    float size = SizeOf(rt, axis);
    bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    bool useScale = axis == 0 ? childScaleWidth : childScaleHeight;
    bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = AlignmentOnAxis(axis);
    bool alongOtherAxis = isVertical != (axis == 1);
    auto children = RectChildren();
    ForgetMissingChildren(children, axis);
    if (reverseArrangement) std::reverse(children.begin(), children.end());
    float combinedPadding = static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
    if (alongOtherAxis) {
        float inner = size - combinedPadding;
        for (RectTransform* child : children) {
            ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
            float k = ScaleOn(child, axis, useScale);
            // A flexible child may fill the inner space, another stops at its preferred size: with
            // inner 180, minimum 20 and preferred 50 the result is 180 or 50. The minimum holds
            // even when the group is smaller.
            float required = Mathf::Clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            float start = StartOffset(axis, required * k);
            if (controlSize) {
                SetChildAlongAxis(child, axis, start, required, force, k);
            } else {
                float offsetInCell = (required - Get(child->sizeDelta(), axis) * k) * alignment;
                SetChildAlongAxis(child, axis, start + offsetInCell, -1, force, k);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexMultiplier = 0;
    // Holds the values CalcAlongAxis stored for this axis, so that has to have run since the
    // children last changed.
    const Total& t = total_[axis];
    float surplus = size - t.preferred;
    // Space beyond the preferred total goes to flexible children by weight or, if none is
    // flexible, moves the whole block by alignment. With size 300, preferred 200 and weights 1 and
    // 3, the multiplier is 25 and they gain 25 and 75.
    if (surplus > 0) {
        if (t.flexible == 0)
            pos = StartOffset(axis, t.preferred - combinedPadding);
        else if (t.flexible > 0)
            flexMultiplier = surplus / t.flexible;
    }
    float minMaxLerp = 0;
    // Between the totals, the children grow from minimum to preferred in step: totals 100 and 200
    // in a size of 150 give 0.5. Below the minimum it stays 0 and the children overflow. The test
    // avoids dividing by zero.
    if (t.min != t.preferred) minMaxLerp = Mathf::Clamp01((size - t.min) / (t.preferred - t.min));
    for (RectTransform* child : children) {
        ChildSizes s = GetChildSizes(child, axis, controlSize, forceExpand);
        float k = ScaleOn(child, axis, useScale);
        float childSize = Mathf::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexMultiplier;
        if (controlSize) {
            SetChildAlongAxis(child, axis, pos, childSize, force, k);
        } else {
            float offsetInCell = (childSize - Get(child->sizeDelta(), axis) * k) * alignment;
            SetChildAlongAxis(child, axis, pos + offsetInCell, -1, force, k);
        }
        pos += childSize * k + spacing;
    }
}

// ---- GridLayoutGroup

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    int n = static_cast<int>(RectChildren().size());
    int count = std::max(1, constraintCount);
    if (axis == 0) {
        int minColumns = 1, preferredColumns = 1;
        if (constraint == Constraint::FixedColumnCount) {
            minColumns = preferredColumns = count;
        } else if (constraint == Constraint::FixedRowCount) {
            // The small subtraction keeps a quotient a hair above a whole number from adding a
            // column: 6 / 3 stays 2, while 7 / 3 gives 3.
            minColumns = preferredColumns =
                Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(count) - 0.001f);
        } else {
            minColumns = 1;
            preferredColumns = Mathf::CeilToInt(std::sqrt(static_cast<float>(n)));
        }
        float pad = static_cast<float>(padding.horizontal());
        // There is one gap fewer than columns, so one spacing comes off: 3 columns of 100 with
        // spacing 10 need 320 plus padding.
        SetLayoutInput(0, pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                       pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x, -1);
        return;
    }
    int minRows = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(count) - 0.001f);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = count;
    } else {
        // Rows follow from how many columns fit the current width, so the width has to be settled
        // first: 320 without padding, cells of 100 and spacing 10 give (320 + 10) / 110 = 3
        // columns, and 7 children need 3 rows.
        RectTransform* rt = rectTransform();
        float width = rt ? rt->rect().width : 0;
        int cellsX =
            cellSize.x + spacing.x <= 0
                ? std::max(1, n)
                : std::max(1,
                           Mathf::FloorToInt((width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                             (cellSize.x + spacing.x)));
        minRows = Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(cellsX));
    }
    float space =
        static_cast<float>(padding.vertical()) + (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInput(1, space, space, -1);
}

void GridLayoutGroup::SetLayout(int axis, bool force) {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    auto children = RectChildren();
    ForgetMissingChildren(children, axis);
    int n = static_cast<int>(children.size());
    // The clamps below use n as an upper bound, which must not fall under their lower bound of 1.
    if (n == 0) return;
    if (axis == 0) {
        // Widths first, so the children's own layouts know them; places follow with the heights.
        for (RectTransform* c : children) {
            long long id = c->gameObject()->GetInstanceID();
            auto it = placed_[0].find(id);
            // The record comes from the axis 1 pass. As in SetChildAlongAxis, a width changed by
            // hand stays until a forced run or a new cellSize.x.
            if (!force && it != placed_[0].end() && it->second.size == cellSize.x) continue;
            Vector2 sd = c->sizeDelta();
            if (sd.x == cellSize.x) continue;
            ++detail::LayoutPlacements();
            c->SetSizeDelta({cellSize.x, sd.y});
        }
        return;
    }
    Rect r = rt->rect();
    int count = std::max(1, constraintCount);
    int cellsX = 1, cellsY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = count;
        if (n > cellsX) cellsY = n / cellsX + (n % cellsX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = count;
        if (n > cellsY) cellsX = n / cellsY + (n % cellsY > 0 ? 1 : 0);
    } else {
        cellsX =
            cellSize.x + spacing.x <= 0
                ? n
                : std::max(1,
                           Mathf::FloorToInt((r.width - static_cast<float>(padding.horizontal()) + spacing.x + 0.001f) /
                                             (cellSize.x + spacing.x)));
        cellsY =
            cellSize.y + spacing.y <= 0
                ? n
                : std::max(1,
                           Mathf::FloorToInt((r.height - static_cast<float>(padding.vertical()) + spacing.y + 0.001f) /
                                             (cellSize.y + spacing.y)));
    }
    // Reads the corner's number as two bits, so the enum order matters: LowerRight is 3 and gives
    // 1 and 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int perMainAxis, actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        perMainAxis = cellsX;
        // Counts only the columns and rows in use, so alignment works on the occupied block: 2
        // children with room for 3 columns give 2.
        actualX = std::clamp(cellsX, 1, n);
        actualY = std::clamp(cellsY, 1,
                             std::max(1, Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(perMainAxis))));
    } else {
        perMainAxis = cellsY;
        actualY = std::clamp(cellsY, 1, n);
        actualX = std::clamp(cellsX, 1,
                             std::max(1, Mathf::CeilToInt(static_cast<float>(n) / static_cast<float>(perMainAxis))));
    }
    Vector2 required{static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                     static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == Axis::Horizontal) {
            px = i % perMainAxis;
            py = i / perMainAxis;
        } else {
            px = i / perMainAxis;
            py = i % perMainAxis;
        }
        // Counts from the far side instead: in a full 3-column grid, i = 3 starts at column 0 and
        // lands in column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* c = children[static_cast<std::size_t>(i)];
        // Both axes are placed here because, with a vertical start axis, the column depends on how
        // many rows fit the height.
        SetChildAlongAxis(c, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x, force);
        SetChildAlongAxis(c, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y, force);
    }
}

// ---- ContentSizeFitter

void ContentSizeFitter::OnEnable() {
    detail::UIRegistry<ContentSizeFitter>::Add(this);
}

void ContentSizeFitter::OnDisable() {
    detail::UIRegistry<ContentSizeFitter>::Remove(this);
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (fit == FitMode::Unconstrained || !rt) return;
    float size =
        fit == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
    // Returning before the count matters: a pass that counted a change runs again forced, so an
    // unchanged size must not add to it.
    if (SizeOf(rt, axis) == size) return;
    ++detail::LayoutPlacements();
    rt->SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
