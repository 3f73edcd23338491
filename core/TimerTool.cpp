/*
 * Adds frame time to a counter in Update and calls the stored actions; SetTimerEvent starts a run
 * and Reset ends it.
 */
#include "core/TimerTool.h"

#include "engine/time/Time.h"

namespace gg {

void TimerTool::SetTimerEvent(float durationTime, Action updateAction, Action finishAction, bool loop) {
    timeCounter = 0;
    time = durationTime;
    mOnUpdateAction = std::move(updateAction);
    mFinishAction = std::move(finishAction);
    isStartTiming = true;
    isLoop = loop;
}

void TimerTool::Reset() {
    timeCounter = 0;
    isStartTiming = false;
    isLoop = false;
    mOnUpdateAction = nullptr;
    mFinishAction = nullptr;
}

void TimerTool::Update() {
    if (!isStartTiming) return;
    // With `time` 0.1 and frames of 0.04 the counter reaches 0.12 on the third frame and the
    // fourth finishes; a zero duration finishes at once.
    if (time > timeCounter) {
        timeCounter += engine::Time::deltaTime();
        if (mOnUpdateAction) {
            Action update = mOnUpdateAction;  // a copy: the action may replace itself
            update();
        }
        return;
    }
    timeCounter = 0;
    if (mFinishAction) {
        // Copied because the finish action may call SetTimerEvent or Reset, which overwrite the
        // stored function while it runs.
        Action finish = mFinishAction;
        finish();
    }
    isStartTiming = isLoop;
}

}  // namespace gg
