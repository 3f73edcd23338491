#pragma once
// A per-frame countdown: calls an action every frame while it counts and another when the time is up, once or over
// and over.
//
// The finish runs on the first frame that begins with `timeCounter` >= `time`, one frame after the counter reached
// the duration; that frame adds no time and calls no update action. After the finish action, `isStartTiming` takes
// the value of `isLoop`, so a finish action that starts a run with loop = true keeps the timer going, one that starts
// a run with loop = false, or calls Reset, leaves it stopped.
#include <functional>

#include "engine/core/Component.h"

namespace gg {

class TimerTool : public engine::Behaviour {
public:
    using Action = std::function<void()>;

    /// Duration of a run, in seconds.
    float time = 0;
    /// Seconds counted so far in the current run.
    float timeCounter = 0;
    bool isStartTiming = false;
    bool isLoop = false;
    Action mOnUpdateAction;
    Action mFinishAction;

    /// Starts a run from 0. Either action may be empty.
    void SetTimerEvent(float durationTime, Action updateAction, Action finishAction, bool loop);
    /// Stops and forgets both actions.
    void Reset();
    void SetTime(float value) { time = value; }
    float GetTimeCounter() const { return timeCounter; }
    void SetTimeCounter(float value) { timeCounter = value; }
    /// Pauses or continues without resetting the count.
    void StartTiming(bool isStart) { isStartTiming = isStart; }
    void SetLoop(bool loop) { isLoop = loop; }
    void SetOnUpdateAction(Action action) { mOnUpdateAction = std::move(action); }
    void SetOnFinishAction(Action action) { mFinishAction = std::move(action); }

    void Update() override;
};

}  // namespace gg
