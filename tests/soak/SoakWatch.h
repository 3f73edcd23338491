#pragma once
// Watches a running game for faults that only hours of play show: checked once a second of game time, it notes
// negative currencies, carried counts that left their stacks and logged errors as they happen, and samples the
// engine's object counts so that a count that keeps climbing is caught at the end, while one that merely sits
// high (a busy restaurant) or jumps (a scene change) is not.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Log.h"

namespace gg::soak {

/// The counts sampled, by name: live objects, pooled objects handed out, timers (running actions and delayed
/// destroys), tweens, routines and event listeners.
struct Counts {
    static constexpr std::size_t kKinds = 6;
    static const char* Name(std::size_t kind);
    double value[kKinds] = {};
};

/// True when `floors` (the lowest value of each window of a stretch, in time order) rises in every window and by
/// more than `slack` overall: what a leak looks like, as opposed to a level or a spike.
bool SteadyGrowth(const std::vector<double>& floors, double slack);

/// The lowest value of each of `windows` equal windows of `samples`, after leaving out the first `warmUp` share.
std::vector<double> WindowFloors(const std::vector<double>& samples, int windows, double warmUp);

class SoakWatch {
public:
    /// The counts as the running engine and game have them now.
    static Counts Sample();

    /// Starts a stretch of play named `name` (the restaurant or battle it stays in); samples go to it until the next.
    /// Stretches of the same name are also compared with each other, visit by visit.
    void BeginStretch(const std::string& name);
    /// The once-a-second check at `gameTime` (seconds since the session began).
    void Check(double gameTime);
    /// Adds the growth found over every stretch so far to the faults.
    void FinishGrowthChecks();

    /// Each fault once, with the game time it was first seen; at most kMaxFaults are kept.
    const std::vector<std::string>& faults() const { return faults_; }
    int checks() const { return checks_; }
    /// The highest value of each count over the session.
    const Counts& peaks() const { return peaks_; }
    /// Warnings logged over the session (reported, not failed), by their text with the numbers taken out.
    int warnings() const { return warnings_; }
    const std::map<std::string, int>& warningKinds() const { return warningKinds_; }

    static constexpr std::size_t kMaxFaults = 40;

private:
    struct Stretch {
        std::string name;
        std::vector<double> samples[Counts::kKinds];
    };
    void Fault(double gameTime, const std::string& what);
    void CheckCurrencies(double gameTime);
    void CheckCarried(double gameTime);
    void CheckLog(double gameTime);

    engine::LogCapture log_;
    std::vector<Stretch> stretches_;
    std::vector<std::string> faults_;
    std::vector<std::string> seen_;
    Counts peaks_;
    int checks_ = 0;
    int warnings_ = 0;
    std::map<std::string, int> warningKinds_;
};

}  // namespace gg::soak
