#pragma once
// PointingArrow: a stand-alone arrow that points at a fixed target from above or below it until the player's view is
// within 5 of the target; then it hides for good (until its object is shown again).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class PointingArrow : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> target;
    float arrowFaceUpPositionY = 3;
    float arrowFaceDownPositionY = -0.5f;

    static constexpr float kShowBeyond = 5;

    void Update() override;
    void ShowArrow(engine::Transform& targetTransform);
    static float GetDistance(const engine::Vector3& startPoint, const engine::Vector3& endPoint) {
        return engine::Vector3::Distance(startPoint, endPoint);
    }
};

}  // namespace gg
