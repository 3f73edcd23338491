/*
 * Keeps one current entry per track, with later entries linked behind it through next_. Update
 * moves each current entry's time forward, raises Start and Complete as they fall due, then hands
 * the track to the queued entry. Event handlers may change the tracks while this runs, so the code
 * puts the track in its new state before it raises End, and Update compares the slot with its own
 * entry after raising events. Entries taken off a track are parked in ended_ until the next Update
 * clears it.
 */
#include "engine/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Log.h"

namespace engine {

namespace {
// Absorbs float rounding in sums of frame times, so an end reached within this margin counts in
// this frame and not the next.
constexpr float kTolerance = 1e-5f;
}

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

std::shared_ptr<TrackEntry>& AnimationState::Track(int trackIndex) {
    // Growing the vector moves its slots, so a reference returned earlier must not be used after
    // another call that may grow it. The index must not be negative, which NewEntry has checked
    // for both callers.
    if (trackIndex >= static_cast<int>(tracks_.size())) tracks_.resize(static_cast<std::size_t>(trackIndex) + 1);
    return tracks_[static_cast<std::size_t>(trackIndex)];
}

// Runs before the track is touched, so a refused name or index leaves what is playing as it was.
std::shared_ptr<TrackEntry> AnimationState::NewEntry(int trackIndex, std::string_view animationName, bool loop) {
    if (trackIndex < 0) {
        Log::Warn("AnimationState: track index {} is negative", trackIndex);
        return nullptr;
    }
    SkeletonAnimationInfo info{std::string(animationName), kPlaceholderDuration};
    if (data_ && !data_->animations.empty()) {
        const SkeletonAnimationData* a = data_->FindAnimation(animationName);
        if (!a) {
            Log::Warn("AnimationState: animation not found: {} (skeleton '{}')", animationName, data_->name);
            return nullptr;
        }
        info.Duration = a->duration;
    }
    auto entry = std::make_shared<TrackEntry>();
    entry->Animation = std::move(info);
    entry->TrackIndex = trackIndex;
    entry->Loop = loop;
    return entry;
}

void AnimationState::EndEntry(const std::shared_ptr<TrackEntry>& entry) {
    if (!entry) return;
    // Stored before the handlers run, so the entry outlives its own End event even when nothing
    // else holds it.
    ended_.push_back(entry);
    entry->End.Invoke(entry.get());
    End.Invoke(entry.get());
}

void AnimationState::FireStart(TrackEntry& entry) {
    if (entry.started_) return;
    // Set before the handlers run, so Start cannot be raised twice for one entry.
    entry.started_ = true;
    entry.Start.Invoke(&entry);
    Start.Invoke(&entry);
}

void AnimationState::FireComplete(TrackEntry& entry) {
    entry.Complete.Invoke(&entry);
    Complete.Invoke(&entry);
}

TrackEntry* AnimationState::SetAnimation(int trackIndex, std::string_view animationName, bool loop) {
    auto entry = NewEntry(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    std::shared_ptr<TrackEntry> previous = std::move(Track(trackIndex));
    // The new entry is in place before End is raised, so a handler that asks for the current entry
    // already gets this one.
    Track(trackIndex) = entry;
    if (previous) {
        // Anything queued behind the old entry goes with it.
        for (auto q = previous->next_; q; q = q->next_) ended_.push_back(q);
        // Entries dropped from the queue are kept alive for a while but get no End event, since
        // they never became current.
        previous->next_.reset();
        EndEntry(previous);
    }
    return entry.get();
}

TrackEntry* AnimationState::AddAnimation(int trackIndex, std::string_view animationName, bool loop, float delay) {
    auto entry = NewEntry(trackIndex, animationName, loop);
    if (!entry) return nullptr;
    std::shared_ptr<TrackEntry>& current = Track(trackIndex);
    if (!current) {
        current = entry;
        entry->TrackTime = -std::max(delay, 0.0f);  // waits; starts when its time reaches 0
        return entry.get();
    }
    TrackEntry* last = current.get();
    while (last->next_) last = last->next_.get();
    if (delay <= 0) {
        float end = last->Animation.Duration;
        // Finds the end of the loop now playing. With a duration of 2 and 3 seconds played,
        // ceil(3.00001 / 2) is 2, so the end is 4, and a delay of -0.5 queues the new entry at
        // 3.5. At least one full loop is counted.
        if (last->Loop && end > 0) {
            const float played = std::max(last->TrackTime, 0.0f);
            end *= std::max(1.0f, std::ceil((played + kTolerance) / end));
        }
        delay += end;
    }
    entry->Delay = std::max(delay, 0.0f);
    last->next_ = entry;
    return entry.get();
}

TrackEntry* AnimationState::GetCurrent(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return nullptr;
    return tracks_[static_cast<std::size_t>(trackIndex)].get();
}

void AnimationState::ClearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(tracks_.size())) return;
    // The slot is emptied before End is raised, so a handler may set a new animation on the track
    // without it being wiped afterwards.
    std::shared_ptr<TrackEntry> entry = std::move(tracks_[static_cast<std::size_t>(trackIndex)]);
    tracks_[static_cast<std::size_t>(trackIndex)].reset();
    if (!entry) return;
    for (auto q = entry->next_; q; q = q->next_) ended_.push_back(q);
    entry->next_.reset();
    EndEntry(entry);
}

void AnimationState::ClearTracks() {
    for (std::size_t i = 0; i < tracks_.size(); ++i) ClearTrack(static_cast<int>(i));
    tracks_.clear();
}

std::string AnimationState::CurrentAnimationName() const {
    const TrackEntry* e = GetCurrent(0);
    return e ? e->Animation.Name : std::string();
}

void AnimationState::Update(float delta) {
    ended_.clear();
    delta *= TimeScale;
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        // A shared copy keeps the entry alive while its handlers run, even if one of them replaces
        // it.
        std::shared_ptr<TrackEntry> entry = tracks_[i];
        if (!entry) continue;
        const float before = entry->TrackTime;
        const float after = before + delta * entry->TimeScale;
        entry->TrackTime = after;
        if (after < 0) continue;  // a delayed first entry that has not begun
        FireStart(*entry);
        if (tracks_[i] != entry) continue;  // a handler replaced it

        // Completions crossed by this step.
        const float duration = entry->Animation.Duration;
        const float from = std::max(before, 0.0f);
        if (!entry->Loop) {
            if (!entry->completed_ && after + kTolerance >= duration) {
                entry->completed_ = true;
                FireComplete(*entry);
            }
        } else if (duration <= kTolerance) {
            // A loop of practically no length completes once per Update, which also avoids
            // dividing by zero below.
            FireComplete(*entry);
        } else {
            const auto loopsBefore = static_cast<long>(std::floor((from + kTolerance) / duration));
            const auto loopsAfter = static_cast<long>(std::floor((after + kTolerance) / duration));
            // Raises one Complete for each loop end crossed. With a duration of 1, going from 0.9
            // to 2.1 counts from 0 to 2 and raises two, unless a handler replaces the entry after
            // the first.
            for (long k = loopsBefore; k < loopsAfter && tracks_[i] == entry; ++k) FireComplete(*entry);
        }
        if (tracks_[i] != entry) continue;

        // A queued entry takes over once its delay has passed.
        if (std::shared_ptr<TrackEntry> next = entry->next_; next && entry->TrackTime + kTolerance >= next->Delay) {
            // Time past the delay carries over: with a delay of 1 and a track time of 1.05, the
            // next entry starts at 0.05.
            const float overshoot = std::max(entry->TrackTime - next->Delay, 0.0f);
            // Unlinked before End is raised, so the ended entry no longer reports a next one.
            entry->next_.reset();
            tracks_[i] = next;
            next->TrackTime = overshoot;
            EndEntry(entry);
            if (tracks_[i] != next) continue;
            FireStart(*next);
            // An entry that does not loop and is shorter than the carried time is already over, so
            // it completes in this same Update.
            if (tracks_[i] == next && !next->Loop && next->Animation.Duration <= overshoot + kTolerance) {
                next->completed_ = true;
                FireComplete(*next);
            }
        }
    }
}

}  // namespace engine
