/*
 * Each update rewinds the clock, counts it down or, at zero, leaves it alone; new text goes out
 * through Show.
 */
#include "core/WaitTimeCounter.h"

#include <cmath>

#include "data/ConversionTime.h"
#include "engine/time/Time.h"

namespace gg {

void WaitTimeCounter::Update() {
    if (!isAction) {
        timeCounter = kWaitSeconds;
        Show("00M 00S");
        return;
    }
    if (timeCounter <= 0) return;
    timeCounter -= engine::Time::deltaTime();
    // Halves go to the even neighbour.
    const int seconds = static_cast<int>(std::nearbyint(timeCounter));
    Show(DataCollection::ConversionTime::ConversionMinuteAndSecond(seconds));
}

void WaitTimeCounter::Show(const std::string& text) {
    shownText_ = text;
    // The cast gives null for an empty reference or a component without IWaitTimeText; shownText_
    // is updated regardless.
    if (auto* target = dynamic_cast<IWaitTimeText*>(sceneText_Time.Get())) target->SetWaitTimeText(text);
}

}  // namespace gg
