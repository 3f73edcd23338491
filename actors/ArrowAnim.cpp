/*
 * Takes the position at start as the top of the bob, derives the bottom from it once, and leaves
 * an endless tween sequence to do the moving.
 */
#include "actors/ArrowAnim.h"

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"

namespace gg {

void ArrowAnim::Start() {
    initTransform = transform()->position();
    targetTransform = initTransform - engine::Vector3{0, kDrop, 0};
    Move();
}

void ArrowAnim::Move() {
    // Stops an earlier sequence first; otherwise two loops would tween the same y.
    actionController.Stop();
    actionController = engine::ActionKit::Repeat(-1)
                           .Callback([this] { engine::DOMoveY(transform(), targetTransform.y, kStepSeconds); })
                           .Delay(kStepSeconds)
                           .Callback([this] { engine::DOMoveY(transform(), initTransform.y, kStepSeconds); })
                           .Delay(kStepSeconds)
                           .Start(this);
}

}  // namespace gg
