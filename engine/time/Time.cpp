/*
 * Returns every static time value, settings such as the time scale included, to its header
 * default.
 */
#include "engine/time/Time.h"

namespace engine {

void Time::Reset() {
    deltaTime_ = unscaledDeltaTime_ = 0;
    fixedDeltaTime_ = 0.02f;
    timeScale_ = 1;
    maximumDeltaTime_ = 0.3333f;
    time_ = unscaledTime_ = realtime_ = fixedTime_ = 0;
    frameCount_ = 0;
    inFixedStep_ = false;
}

}  // namespace engine
