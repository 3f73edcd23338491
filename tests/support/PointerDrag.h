#pragma once
// A pointer drag as the player makes it: a press on `from`, a move in four steps and a release on `to`, with one
// frame stepped after each.
#include "engine/core/Math.h"
#include "engine/input/Input.h"

namespace testsupport {

template <class StepFrame>
void DragPointer(engine::Vector2 from, engine::Vector2 to, StepFrame&& stepFrame) {
    engine::Input::FeedPointerDown(from);
    stepFrame();
    for (int i = 1; i <= 4; ++i) {
        engine::Input::FeedPointer(from + (to - from) * (static_cast<float>(i) / 4));
        stepFrame();
    }
    engine::Input::FeedPointerUp(to);
    stepFrame();
}

}  // namespace testsupport
