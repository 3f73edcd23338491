#pragma once
// A floating damage number: drifts from the zombie to a random point of a small circle over a second, turns
// transparent, and goes back to its pool 1.5 s later (or at once when it is switched off with its zombie).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}  // namespace engine

namespace gg {

class PoolTool;

class HurtTextShow : public engine::Behaviour {
public:
    static constexpr float kMoveSeconds = 1;
    static constexpr float kShowSeconds = 1.5f;
    static constexpr float kNormalSize = 1.2f;
    static constexpr float kCriticalSize = 1.7f;
    static constexpr float kCriticalExtraRadius = 0.1f;

    engine::Ref<PoolTool> hurtEffectPool;
    engine::Ref<engine::Text> hurtText;
    engine::Color normalColor = engine::Color::white();
    engine::Color criticalColor{1, 0.85f, 0.1f, 1};
    float rangeRadius = 0.4f;
    bool isMoveEnd = false;
    float time = 0;

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void Show(bool isCritical, float damage, PoolTool* pool);
    engine::Vector3 GetRandomPointOnCircle(engine::Vector3 center, bool isCritic) const;

private:
    void ReturnToPool();
};

}  // namespace gg
