/*
 * Carries one pooled icon from throw to return by handing control from step to step. SetDrop picks
 * the sprite and calls Drop, Drop starts the path tween, the tween's completion starts the wait,
 * and the end of the wait sets isStartFade, which lets Update fade the icon and call Return. Drop
 * resets the state left by an earlier use, so a reused icon must pass through it again.
 */
#include "battle/ZombieDropItem.h"

#include "battle/ZombieSpawner.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"

namespace gg {

// Maps 40001 to index 0 and 40005 to index 4; 40006, or an id whose index lies past the end of a
// shorter itemSpriteList, gives "".
std::string ZombieDropItem::GetIconSprite(int id) const {
    const int index = id - 40001;
    if (index < 0 || index > 4 || static_cast<std::size_t>(index) >= itemSpriteList.size()) return "";
    return itemSpriteList[static_cast<std::size_t>(index)];
}

void ZombieDropItem::Return() {
    isStartFade = false;
    if (ZombieSpawner* pools = spawner.Get())
        pools->ReturnObjectToPool(gameObject());
    else
        gameObject()->SetActive(false);
}

void ZombieDropItem::SetOpacity(float alpha) {
    if (engine::SpriteRenderer* icon = itemIcon.Get()) icon->color.a = alpha;
}

void ZombieDropItem::SetDrop(int id) {
    const std::string sprite = GetIconSprite(id);
    if (sprite.empty()) return Return();
    if (engine::SpriteRenderer* icon = itemIcon.Get()) icon->sprite = sprite;
    Drop();
}

void ZombieDropItem::Drop() {
    // A reused icon may still hold the flight or the wait of the battle it was taken back from.
    engine::DOKill(transform());
    fadeDelay_.Stop();
    isStartFade = false;
    startFadeDurationTimer = 0;
    SetOpacity(1);
    // The two limits are sorted first, so either may be the larger: the defaults 0.2 and 0.3 give
    // 0.2 to 0.3.
    const float d =
        engine::Random::Range(std::min(directionMinX, directionMaxX), std::max(directionMinX, directionMaxX));
    const float side = engine::Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
    const engine::Vector3 start = transform()->position();
    targetPosition = {start.x + side * d, start.y + directionY, start.z};
    // With start y 1, directionY -0.1 and height 0.2 the target y is 0.9 and the top of the arc
    // 1.2.
    const engine::Vector3 middle{(start.x + targetPosition.x) / 2, std::max(start.y, targetPosition.y) + height,
                                 (start.z + targetPosition.z) / 2};
    engine::DOPath(transform(), {start, middle, targetPosition}, throwDuration, engine::PathType::CatmullRom,
                   engine::PathMode::Full3D, 10)
        .SetEase(engine::Ease::OutQuad)
        .OnComplete(
            [this] { fadeDelay_ = engine::ActionKit::Delay(kFadeDelay, [this] { isStartFade = true; }).Start(this); });
}

void ZombieDropItem::Update() {
    if (!isStartFade) return;
    // After 0.1 s of a 0.5 s fade the alpha is 0.8. The step that reaches the full duration falls
    // through to the exact 0 below, and a duration of 0 skips the division.
    if (startFadeDurationTimer < startFadeDuration) {
        startFadeDurationTimer += engine::Time::deltaTime();
        SetOpacity((startFadeDuration - startFadeDurationTimer) / startFadeDuration);
        if (startFadeDurationTimer < startFadeDuration) return;
    }
    SetOpacity(0);
    Return();
}

}  // namespace gg
