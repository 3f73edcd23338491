#pragma once
// The icon thrown out of a dead zombie for each drop of money, diamonds or a map's material: a short arc to one side
// (0.5 s, ease out), a 0.5 s wait, a 0.5 s fade, then back to the spawner's pools. Other goods show no icon.
//
// The drop template is a world sprite, so the fade runs on the sprite's colour rather than a canvas group.
#include <string>
#include <vector>

#include "engine/action/ActionKit.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}

namespace gg {

class ZombieSpawner;

class ZombieDropItem : public engine::Behaviour {
public:
    static constexpr float kFadeDelay = 0.5f;

    engine::Vector3 targetPosition;
    /// Seconds.
    float throwDuration = 0.5f;
    /// The sideways distance lies between these two (world units).
    float directionMaxX = 0.2f;
    float directionMinX = 0.3f;
    float directionY = -0.1f;
    /// Arc height above the higher end point.
    float height = 0.2f;
    bool isStartFade = false;
    float startFadeDuration = 0.5f;
    float startFadeDurationTimer = 0;
    engine::Ref<engine::SpriteRenderer> itemIcon;
    /// Icons of goods 40001 to 40005, in that order.
    std::vector<std::string> itemSpriteList;
    /// Takes the icon back.
    engine::Ref<ZombieSpawner> spawner;

    /// Shows the icon of goods `id` and throws it; without one the icon goes straight back.
    void SetDrop(int id);
    /// The icon of goods `id`, "" for none.
    std::string GetIconSprite(int id) const;
    void Drop();
    void Update() override;

private:
    void SetOpacity(float alpha);
    void Return();
    engine::ActionController fadeDelay_;
};

}  // namespace gg
