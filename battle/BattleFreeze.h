#pragma once
// The one way to halt and resume a battle, for every panel and advert that stops it (pause, result panels, airdrops,
// institute, automatic merge): battle clock, ordinary spawning and level timer off, living zombies stopped, guns
// paused, the airdrop crate's timer held; resuming restores them, with the level timer on unless the current level
// is the last of its map.
//
// An advert asked for behind a freeze always ends it: on success the reward comes first, then the resume; a failure,
// or no answer within kAdvertWaitSeconds of real time, resumes the same way without the reward.
#include <functional>

namespace engine {
class Button;
class Component;
}  // namespace engine

namespace gg {

struct BattleFreezeOptions {
    /// Also stops zombies that are attacking the refuge (their pending attack waits).
    bool stopAttackingZombies = false;
};

class BattleFreeze {
public:
    using Options = BattleFreezeOptions;

    static constexpr float kAdvertWaitSeconds = 60;

    static void Freeze(Options options = {});
    static void Unfreeze(Options options = {});
    /// The last level of a map (30020, 30070, 30570): its timer never runs.
    static bool IsFinalLevel(int level);

    /// Freezes, shows a rewarded advert from `button` and resumes on every outcome; `reward` only on success (also
    /// when the success comes after the wait ran out). `owner` bounds the wait: gone with it, no resume is owed.
    static void FreezeForAdvert(engine::Button* button, engine::Component* owner, std::function<void()> reward,
                                Options options = {});
};

}  // namespace gg
