/*
 * Runs one floating damage number from a pool. Show fills in the text and starts the drift; the
 * tween's completion makes it transparent and sets isMoveEnd, which lets Update count down to the
 * return. A number therefore keeps its pool object for about 1 + 1.5 = 2.5 seconds unless it is
 * disabled earlier.
 */
#include "battle/HurtTextShow.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/PoolTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Text.h"

namespace gg {

void HurtTextShow::OnEnable() {
    if (!hurtText) hurtText = GetComponentInChildren<engine::Text>();
}

void HurtTextShow::OnDisable() {
    // Switched off with its zombie before its time: back to the pool, unless the pool already took it.
    PoolTool* pool = hurtEffectPool.Get();
    // The return in Update may itself disable the object and lead here; the Keeps check prevents a
    // second return.
    if (pool && !pool->Keeps(gameObject())) pool->ReturnObjectToPool(gameObject());
    isMoveEnd = false;
    time = 0;
}

void HurtTextShow::Update() {
    if (!isMoveEnd) return;
    time += engine::Time::deltaTime();
    if (time < kShowSeconds) return;
    isMoveEnd = false;
    time = 0;
    ReturnToPool();
}

void HurtTextShow::ReturnToPool() {
    if (PoolTool* pool = hurtEffectPool.Get()) pool->ReturnObjectToPool(gameObject());
}

// With the default radius of 0.4, a normal number ends 0.4 from the centre and a critical one 0.5,
// in a random direction.
engine::Vector3 HurtTextShow::GetRandomPointOnCircle(engine::Vector3 center, bool isCritic) const {
    const float angle = engine::Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    const float radius = rangeRadius + (isCritic ? kCriticalExtraRadius : 0);
    return {center.x + std::cos(angle) * radius, center.y + std::sin(angle) * radius, 0};
}

void HurtTextShow::Show(bool isCritical, float damage, PoolTool* pool) {
    isMoveEnd = false;
    time = 0;
    hurtEffectPool = pool;
    engine::Transform* t = transform();
    // A tween left from an earlier use must be stopped before the position is reset, or it would
    // go on pulling the number towards its old end point.
    engine::DOKill(t);
    t->SetLocalPosition({0, 0, 0});
    if (engine::Text* text = hurtText.Get()) {
        // Whole numbers, halves to even.
        text->text = std::to_string(static_cast<long long>(std::nearbyint(damage)));
        // The colour has to be set on each use, since the previous one left the text transparent.
        text->color = isCritical ? criticalColor : normalColor;
        text->fontSize = isCritical ? kCriticalSize : kNormalSize;
    }
    const engine::Vector3 end = GetRandomPointOnCircle(t->localPosition(), isCritical);
    // The tween may outlive this component, so the callback checks a Ref instead of using a raw
    // this.
    engine::Ref<HurtTextShow> self(this);
    engine::DOLocalMove(t, end, kMoveSeconds).OnComplete([self] {
        HurtTextShow* show = self.Get();
        if (!show) return;
        if (engine::Text* text = show->hurtText.Get()) text->color = {0, 0, 0, 0};
        show->isMoveEnd = true;
    });
}

}  // namespace gg
