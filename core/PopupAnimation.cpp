/*
 * Sets the x and y scale to 0.1 before tweening, so each showing starts small again.
 */
#include "core/PopupAnimation.h"

#include "engine/tween/DOTween.h"

namespace gg {

void PopupAnimation::OnEnable() {
    if (!popupRect) popupRect = transform();
    engine::Transform* rect = popupRect.Get();
    rect->SetLocalScale({0.1f, 0.1f, 1});
    engine::DOScale(rect, engine::Vector3{1, 1, 1}, popupDuration).SetEase(popupEase);
}

}  // namespace gg
