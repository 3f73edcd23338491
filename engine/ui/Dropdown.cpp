/*
 * Keeps a selected index over a list of options and builds the popup for choosing one from scratch
 * each time it opens. Show creates two objects under the topmost enabled canvas, a full-size
 * blocker and the list above it, and Hide destroys both. Their button listeners lead back to this
 * dropdown: a row sets the value and hides, the blocker just hides. Changes to the value or to the
 * options through these methods end in RefreshShownValue, which brings the caption up to date.
 */
#include "engine/ui/Dropdown.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

void Dropdown::RemapClonedRefs() {
    Selectable::RemapClonedRefs();
    RemapRef(captionText);
    RemapRef(captionImage);
    // A clone must not share the open list of its source, or hiding the clone would destroy that
    // list.
    list_ = nullptr;
    blocker_ = nullptr;
}

void Dropdown::Set(int v, bool notify) {
    // Setting the current value again returns here, without a refresh or a notification.
    if (options.empty() || v == value_) return;
    if (v < 0 || v >= static_cast<int>(options.size())) {
        Log::Warn("Dropdown '{}': value {} is outside its {} options; the value stays {}", name(), v, options.size(),
                  value_);
        return;
    }
    value_ = v;
    RefreshShownValue();
    if (notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshShownValue() {
    const OptionData* o = nullptr;
    // The index is clamped for display while value_ stays as it is: with value_ 5 and three
    // options, the third is shown.
    if (!options.empty())
        o = &options[static_cast<std::size_t>(std::clamp(value_, 0, static_cast<int>(options.size()) - 1))];
    if (Text* t = captionText.Get()) t->text = o ? o->text : std::string();
    if (Image* img = captionImage.Get()) {
        img->sprite = o ? o->image : std::string();
        img->SetEnabled(o && !o->image.empty());
    }
}

void Dropdown::ClearOptions() {
    options.clear();
    // The selection returns to 0 without invoking onValueChanged.
    value_ = 0;
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
    for (const auto& t : texts) options.emplace_back(t);
    RefreshShownValue();
}

void Dropdown::AddOptions(const std::vector<OptionData>& more) {
    options.insert(options.end(), more.begin(), more.end());
    RefreshShownValue();
}

void Dropdown::OnPointerClick(PointerEventData& e) {
    if (e.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    if (IsExpanded())
        Hide();
    else
        Show();
}

void Dropdown::OnDisable() {
    Hide();
    Selectable::OnDisable();
}

void Dropdown::Show() {
    if (IsExpanded() || options.empty()) return;
    auto* self = dynamic_cast<RectTransform*>(transform());
    Canvas* canvas = nullptr;
    // The climb goes on past the first match, so canvas ends up as the topmost enabled one.
    for (GameObject* g = gameObject(); g; g = g->parentObject()) {
        auto* rt = dynamic_cast<RectTransform*>(g->transform());
        if (rt && rt->uiCanvas && rt->uiCanvas->enabled()) canvas = rt->uiCanvas.Get();
    }
    if (!self || !canvas || !canvas->rectTransform()) {
        Log::Warn("Dropdown '{}' is not on a canvas; its list cannot open", name());
        return;
    }
    RectTransform* root = canvas->rectTransform();
    // The listeners hold a Ref and test it, since a click could arrive after the dropdown is gone.
    Ref<Dropdown> me(this);

    // A full-canvas catcher under the list: a click outside the list closes it.
    GameObject* blocker = ui::CreateUIObject("Blocker", root);
    auto* brt = dynamic_cast<RectTransform*>(blocker->transform());
    brt->SetAnchors({0, 0}, {1, 1});
    brt->SetSizeDelta({0, 0});
    brt->SetAnchoredPosition({0, 0});
    auto* bc = blocker->AddComponent<Canvas>();
    bc->overrideSorting = true;
    // One below the list's 30000, so the blocker covers canvases of lower order yet leaves the
    // rows clickable.
    bc->sortingOrder = 29999;
    blocker->AddComponent<Image>()->color = Color::clear();
    blocker->AddComponent<Button>()->onClick.AddListener([me] {
        if (me) me->Hide();
    });

    Rect own = self->rect();
    float rowHeight = itemHeight > 0 ? itemHeight : own.height;
    float height = rowHeight * static_cast<float>(options.size());
    auto corners = self->GetWorldCorners();
    root->ForceUpdateRectTransforms();
    Vector3 bottomLeft = root->InverseTransformPoint(corners[0]);
    Vector3 topLeft = root->InverseTransformPoint(corners[1]);
    Rect canvasRect = root->rect();
    float top = bottomLeft.y;
    // Opens downwards unless the list would cross the canvas bottom and fits above. With the
    // canvas from -300 to 300, the dropdown from -250 to -220 and a height of 120, the bottom
    // would be -370, so top becomes -100. If neither side fits, it stays below.
    if (top - height < canvasRect.yMin() && topLeft.y + height <= canvasRect.yMax()) top = topLeft.y + height;

    GameObject* list = ui::CreateUIObject("Dropdown List", root);
    auto* lrt = dynamic_cast<RectTransform*>(list->transform());
    lrt->SetPivot({0, 1});
    lrt->SetSizeDelta({own.width, height});
    lrt->SetAnchoredPosition({bottomLeft.x, top});
    auto* lc = list->AddComponent<Canvas>();
    lc->overrideSorting = true;
    lc->sortingOrder = 30000;
    list->AddComponent<Image>()->color = Color::white();
    int fontSize = captionText ? captionText->fontSize : 14;
    for (std::size_t i = 0; i < options.size(); ++i) {
        GameObject* item = ui::CreateUIObject("Item " + std::to_string(i) + ": " + options[i].text, list->transform());
        auto* irt = dynamic_cast<RectTransform*>(item->transform());
        irt->SetAnchors({0, 1}, {1, 1});
        irt->SetPivot({0.5f, 1});
        irt->SetSizeDelta({0, rowHeight});
        // Rows hang from the top edge: with height 30 their tops lie at 0, -30, -60.
        irt->SetAnchoredPosition({0, -rowHeight * static_cast<float>(i)});
        auto* bg = item->AddComponent<Image>();
        bg->color = static_cast<int>(i) == value_ ? Color{0.85f, 0.85f, 0.85f, 1} : Color::white();
        int index = static_cast<int>(i);
        item->AddComponent<Button>()->onClick.AddListener([me, index] {
            if (!me) return;
            me->SetValue(index);
            me->Hide();
        });
        GameObject* label = ui::CreateUIObject("Item Label", item->transform());
        auto* trt = dynamic_cast<RectTransform*>(label->transform());
        trt->SetAnchors({0, 0}, {1, 1});
        trt->SetSizeDelta({-20, 0});
        trt->SetAnchoredPosition({0, 0});
        auto* text = label->AddComponent<Text>();
        text->text = options[i].text;
        text->fontSize = fontSize;
        text->color = Color::black();
        text->alignment = TextAnchor::MiddleLeft;
        // Keeps the label from taking the click meant for the row's button.
        text->raycastTarget = false;
    }
    list_ = list;
    blocker_ = blocker;
}

void Dropdown::Hide() {
    // Either object may have been destroyed already; clearing the refs afterwards makes a second
    // Hide do nothing.
    if (GameObject* l = list_.Get()) Destroy(l);
    if (GameObject* b = blocker_.Get()) Destroy(b);
    list_ = nullptr;
    blocker_ = nullptr;
}

}  // namespace engine
