#pragma once
// AnimationState: which named animation plays on each track, and when it completes. Only timing is modelled (bones
// keep their setup pose), so what game code sees is the track entries and their events:
//  - Start: at the first Update after the entry became current (so handlers added right after SetAnimation see it).
//  - Complete: each time the entry reaches the end of its animation: once for an entry that does not loop (which then
//    holds, still current, with IsComplete() true), every full loop for one that loops.
//  - End: when the entry stops being current (replaced by SetAnimation, followed by a queued entry, or cleared).
// Handlers may call SetAnimation or AddAnimation. An entry stays valid until the Update after it ended; do not keep
// TrackEntry pointers longer. Time advances by delta × TimeScale × the entry's TimeScale.
//
// Animation names: a data asset that lists animations accepts only those (another name is refused with a warning and
// gives null); data that lists none (a placeholder) accepts any name, lasting 1 second.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"
#include "engine/core/Event.h"

namespace engine {

struct SkeletonAnimationInfo {
    std::string Name;
    float Duration = 0;
};

class TrackEntry {
public:
    SkeletonAnimationInfo Animation;
    int TrackIndex = 0;
    bool Loop = false;
    float TrackTime = 0;  // seconds since the entry started
    float TimeScale = 1;
    /// For a queued entry: seconds after the previous entry's start at which this one starts.
    float Delay = 0;

    float AnimationEnd() const { return Animation.Duration; }
    bool IsComplete() const { return TrackTime + 1e-5f >= Animation.Duration; }
    TrackEntry* Next() const { return next_.get(); }

    Event<TrackEntry*> Start;
    Event<TrackEntry*> Complete;
    Event<TrackEntry*> End;

private:
    friend class AnimationState;
    std::shared_ptr<TrackEntry> next_;
    bool started_ = false;
    bool completed_ = false;  // an entry that does not loop completes once
};

class AnimationState {
public:
    static constexpr float kPlaceholderDuration = 1.0f;

    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    /// Makes `animationName` current on the track at once; the previous entry ends. Null when the name is refused.
    TrackEntry* SetAnimation(int trackIndex, std::string_view animationName, bool loop);
    /// Queues after the track's last entry. delay > 0: seconds after that entry's start; delay <= 0: when it
    /// completes (its next loop for a looping entry) plus delay. On an empty track it starts after `delay`.
    TrackEntry* AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay);
    TrackEntry* GetCurrent(int trackIndex) const;
    void ClearTrack(int trackIndex);
    void ClearTracks();
    /// The name on track 0, or "" when it is empty.
    std::string CurrentAnimationName() const;

    void Update(float delta);

    float TimeScale = 1;
    // Raised for every entry, after the entry's own handlers.
    Event<TrackEntry*> Start;
    Event<TrackEntry*> Complete;
    Event<TrackEntry*> End;

private:
    std::shared_ptr<TrackEntry> NewEntry(int trackIndex, std::string_view animationName, bool loop);
    void EndEntry(const std::shared_ptr<TrackEntry>& entry);
    void FireStart(TrackEntry& entry);
    void FireComplete(TrackEntry& entry);
    std::shared_ptr<TrackEntry>& Track(int trackIndex);

    std::shared_ptr<const SkeletonData> data_;
    std::vector<std::shared_ptr<TrackEntry>> tracks_;
    std::vector<std::shared_ptr<TrackEntry>>
        ended_;  // kept until the next Update, so pointers seen in callbacks stay valid
};

}  // namespace engine
