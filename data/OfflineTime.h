#pragma once
// How much time the player was away, for the offline reward, the treasure timer and the daily resets.
// A clock set back counts as no time away, so it neither takes offline money nor stretches a timer.
#include <cstdint>

#include "engine/time/Clock.h"

namespace gg::OfflineTime {

/// The most offline time that is paid for: six hours.
inline constexpr int kMaxOfflineSeconds = 21600;
/// The treasure hunt resets weekly, so no remainder is longer than seven days.
inline constexpr float kMaxTreasureRemainder = 7.0f * 24 * 3600;

/// Whole seconds from `exit` to `now`; 0 when the clock reads earlier than the exit.
std::int64_t SecondsAway(engine::DateTime exit, engine::DateTime now);

/// The unpaid offline seconds after `away` more seconds: the stored ones plus the time away, at most six hours.
int OfflineSeconds(int storedSeconds, std::int64_t away);

/// Whole offline hours of `offlineSeconds`.
inline int OfflineHours(int offlineSeconds) {
    return offlineSeconds / 3600;
}

/// True when both moments fall on the same calendar date (year, month and day).
bool IsSameDay(engine::DateTime a, engine::DateTime b);

/// The treasure timer's seconds left after `away` seconds; 0 or less means it ran out. Never above seven days.
float TreasureRemainder(float remaining, std::int64_t away);

}  // namespace gg::OfflineTime
