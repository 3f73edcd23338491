#pragma once
// ArrowAnim: a marker arrow bobbing 0.5 down and back up, half a second each way, for as long as it exists.
#include "engine/action/ActionKit.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gg {

class ArrowAnim : public engine::Behaviour {
public:
    engine::Vector3 initTransform{};
    engine::Vector3 targetTransform{};
    engine::ActionController actionController;

    static constexpr float kDrop = 0.5f;
    static constexpr float kStepSeconds = 0.5f;

    void Start() override;
    void Move();
};

}  // namespace gg
