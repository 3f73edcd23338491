/*
 * Works out time away and what remains of timers, counting negative spans as zero and capping the
 * results.
 */
#include "data/OfflineTime.h"

#include <algorithm>

namespace gg::OfflineTime {

std::int64_t SecondsAway(engine::DateTime exit, engine::DateTime now) {
    return std::max<std::int64_t>(0, now.seconds - exit.seconds);
}

int OfflineSeconds(int storedSeconds, std::int64_t away) {
    // Returning early also keeps a huge `away` from overflowing the sum below. With 20000 stored
    // and 3000 away, the total of 23000 is cut to 21600.
    if (away >= kMaxOfflineSeconds) return kMaxOfflineSeconds;
    const std::int64_t total = std::max(0, storedSeconds) + std::max<std::int64_t>(0, away);
    return static_cast<int>(std::min<std::int64_t>(total, kMaxOfflineSeconds));
}

bool IsSameDay(engine::DateTime a, engine::DateTime b) {
    return a.Date() == b.Date();
}

float TreasureRemainder(float remaining, std::int64_t away) {
    return std::min(kMaxTreasureRemainder, remaining - static_cast<float>(std::max<std::int64_t>(0, away)));
}

}  // namespace gg::OfflineTime
