/*
 * Compares the wanted look with the last one applied, once per frame.
 */
#include "restaurant/furniture/CirCleCollider.h"

#include "engine/core/Transform.h"
#include "engine/tween/DOTween.h"

namespace gg {

void CirCleCollider::Update() {
    engine::SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer) return;
    const int want = isCashing ? 1 : 0;
    renderer->sprite = isCashing ? inSprite : normalSprite;
    if (want == shown_) return;
    shown_ = want;
    // A tween still running is stopped first, or two would pull on the same scale.
    engine::DOKill(renderer->transform());
    engine::DOScale(renderer->transform(), isCashing ? 1.0f : 0.8f, 0.2f);
}

}  // namespace gg
