#include "flow/ScrollViewController.h"

#include "data/save/SkinSave.h"
#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"

namespace gg {

void ScrollViewController::Awake() {
    scrollRect = GetComponent<engine::ScrollRect>();
    engine::ScrollRect* view = scrollRect.Get();
    if (SkinManager* skins = skinManager.Get()) skins->scrollRect = view;
    if (view) changed_ = view->onValueChanged.AddListener([this](engine::Vector2 p) { OnScrollValueChanged(p); });
}

void ScrollViewController::OnEnable() {
    SkinManager* skins = skinManager.Get();
    if (!skins) return;
    skins->OpenSkinPanel();
    const SkinSave* save = SkinSave::Instance();
    if (engine::ScrollRect* view = scrollRect.Get())
        view->SetNormalizedPosition(SkinManager::GetPosition(save ? save->skinSaveIndex : 0));
}

void ScrollViewController::OnBeginDrag(engine::PointerEventData& /*eventData*/) {
    engine::ScrollRect* view = scrollRect.Get();
    if (!view) return;
    // One end-of-list listener at a time: a drag start adds it only when it is not attached yet.
    if (beginChanged_ == 0)
        beginChanged_ = view->onValueChanged.AddListener([this](engine::Vector2 p) { OnScrollValueBeginChanged(p); });
    view->onValueChanged.RemoveListener(changed_);
    changed_ = 0;
}

void ScrollViewController::OnEndDrag(engine::PointerEventData& /*eventData*/) {
    engine::ScrollRect* view = scrollRect.Get();
    if (!view || changed_ != 0) return;
    changed_ = view->onValueChanged.AddListener([this](engine::Vector2 p) { OnScrollValueChanged(p); });
}

void ScrollViewController::Select(int index) {
    SkinManager* skins = skinManager.Get();
    if (!skins) return;
    skins->skinIndex = index;
    if (SkinPanel* panel = skins->skinPanel.Get()) {
        panel->SelectedSkin(index);
        panel->ChangeSkinName(index);
    }
}

void ScrollViewController::OnScrollValueChanged(engine::Vector2 position) {
    engine::ScrollRect* view = scrollRect.Get();
    SkinManager* skins = skinManager.Get();
    if (!view || !skins) return;
    startPos = view->normalizedPosition();
    const engine::Vector2 snap = skins->SetPosition(position);
    Select(skins->skinIndex);
    engine::Ref<engine::ScrollRect> viewRef = view;
    // The ease's own steps report the position again: one already easing to this spot goes on, and one easing to
    // another skin's spot gives way (it would pull the list back to its own skin).
    if (snapTween_.IsActive() && snapTarget_ == snap) return;
    snapTween_.Kill();
    snapTarget_ = snap;
    snapTween_ = engine::DOTween::To([this] { return startPos; }, [this](engine::Vector2 v) { startPos = v; }, snap,
                                     kSnapSeconds)
                     .SetEase(engine::Ease::Linear)
                     .SetLink(gameObject())
                     .OnUpdate([this, viewRef] {
                         if (engine::ScrollRect* v = viewRef.Get()) v->SetNormalizedPosition(startPos);
                     });
}

void ScrollViewController::OnScrollValueBeginChanged(engine::Vector2 position) {
    if (position.x <= 0.05f)
        Select(0);
    else if (position.x > 0.95f)
        Select(13);
}

}  // namespace gg
