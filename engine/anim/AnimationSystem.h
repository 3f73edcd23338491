#pragma once
// AnimationSystem: evaluates the enabled animators and advances the skeletal animations once a frame, after Update,
// the routines and the timers and before LateUpdate (the tween phase of the frame), with the scaled frame time. So a
// bone follower's LateUpdate sees this frame's pose, and Complete callbacks run before any LateUpdate.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/loop/Engine.h"

namespace engine {

class Animator;
class SkeletonRenderer;

class AnimationSystem final : public EngineSystem {
public:
    static AnimationSystem& Get();
    /// Null when the current engine has none yet (or there is no engine).
    static AnimationSystem* Find();

    void Register(Animator* animator);
    void Unregister(Animator* animator);
    void Register(SkeletonRenderer* skeleton);
    void Unregister(SkeletonRenderer* skeleton);

    void OnTweens() override;

private:
    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<SkeletonRenderer>> skeletons_;
};

}  // namespace engine
