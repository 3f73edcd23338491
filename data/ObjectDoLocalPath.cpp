/*
 * Moves an object along a raised curve at an eased pace. Start builds an Arc from the current
 * position and hands it to the Move coroutine, hosted by a component on the object itself. Each
 * frame Move turns elapsed time into eased progress and asks the arc for the point at that share
 * of its length. ArcPoint gives the same points without any motion.
 */
#include "data/ObjectDoLocalPath.h"

#include <algorithm>
#include <array>

#include "engine/routine/Routine.h"
#include "engine/time/Time.h"

namespace gg::DataCollection {

namespace {

using engine::Vector3;

// Samples per curve segment when measuring its length.
constexpr int kResolution = 10;

// Runs from b at t = 0 to c at t = 1; a and d only bend the curve between them.
Vector3 CatmullRom(const Vector3& a, const Vector3& b, const Vector3& c, const Vector3& d, float t) {
    const float t2 = t * t;
    const float t3 = t2 * t;
    return (b * 2.0f + (c - a) * t + (a * 2.0f - b * 5.0f + c * 4.0f - d) * t2 + (b * 3.0f - a - c * 3.0f + d) * t3) *
           0.5f;
}

struct Arc {
    // The curve runs through p0, p1 and p2; c0 and c3 mirror the inner point past the ends so the curve leaves and
    // arrives along its chords.
    std::array<Vector3, 5> points;
    // Running length at each sample: entry 0 is the start, entry 10 the raised middle and entry 20
    // the end.
    std::array<float, 2 * kResolution + 1> length{};

    Arc(const Vector3& from, const Vector3& to) {
        // From (0,0,0) to (4,0,0) the distance is 4, so the middle is (2,2,0) and the mirrored
        // outer points are (-2,-2,0) and (6,-2,0).
        const Vector3 middle = (from + to) * 0.5f + Vector3(0, Vector3::Distance(from, to) * 0.5f, 0);
        points = {from * 2.0f - middle, from, middle, to, to * 2.0f - middle};
        Vector3 previous = from;
        for (int i = 1; i <= 2 * kResolution; ++i) {
            const Vector3 p = At(i / kResolution, static_cast<float>(i % kResolution) / kResolution, i);
            length[static_cast<std::size_t>(i)] =
                length[static_cast<std::size_t>(i - 1)] + Vector3::Distance(previous, p);
            previous = p;
        }
    }

    Vector3 At(int segment, float t, int sample = -1) const {
        // There are two segments, 0 and 1. Sample 20 works out as segment 2, which would read past
        // the five points, so the end point is returned instead.
        if (sample == 2 * kResolution || segment >= 2) return points[3];
        const auto s = static_cast<std::size_t>(segment);
        return CatmullRom(points[s], points[s + 1], points[s + 2], points[s + 3], t);
    }

    Vector3 AtFraction(float fraction) const {
        fraction = std::clamp(fraction, 0.0f, 1.0f);
        const float total = length.back();
        // Start and end coincide, so there is no length to divide up.
        if (total <= 0) return points[3];
        const float wanted = fraction * total;
        // Finds the first sample at or beyond the wanted length. The minimum of 1 gives fraction 0
        // a lower neighbour, entry 0.
        auto it = std::lower_bound(length.begin(), length.end(), wanted);
        const auto i = static_cast<int>(std::max<std::ptrdiff_t>(1, it - length.begin()));
        const float lo = length[static_cast<std::size_t>(i - 1)];
        const float hi = length[static_cast<std::size_t>(i)];
        const float within = hi > lo ? (wanted - lo) / (hi - lo) : 0.0f;
        // Equal steps of t do not cover equal distances, so the place between two samples is
        // interpolated by length. A wanted length halfway between entries 12 and 13 gives sample
        // 12.5, which is segment 1 at t = 0.25.
        const float sample = static_cast<float>(i - 1) + within;  // in samples along the whole curve
        // The very end is sample 20, which would give segment 2; held at 1, it becomes t = 1 of
        // the last segment.
        const int segment = std::min(1, static_cast<int>(sample / kResolution));
        return At(segment, (sample - static_cast<float>(segment * kResolution)) / kResolution);
    }
};

// Starts fast and slows to a stop: at t = 0.5 it returns 0.75, so half the time covers three
// quarters of the arc.
float OutQuad(float t) {
    return -t * (t - 2.0f);
}

// Hosts the motions of one object, so they end with it.
class ArcMotion : public engine::Behaviour {};

// The parameters are taken by value because the coroutine runs on after its caller has returned,
// when references to the caller's locals would dangle.
engine::Routine Move(engine::Ref<engine::Transform> target, bool local, Arc arc, float duration,
                     ObjectDoLocalPath::Action startAction, ObjectDoLocalPath::Action updateAction,
                     ObjectDoLocalPath::Action endAction) {
    co_await engine::NextFrame{};
    engine::Transform* t = target.Get();
    if (!t) co_return;
    if (startAction) startAction();
    float elapsed = 0;
    for (;;) {
        // Looked up again every frame, since the object may be destroyed during the wait or by a
        // callback. The motion then ends without calling endAction.
        t = target.Get();
        if (!t) co_return;
        elapsed += engine::Time::deltaTime();
        // A duration of 0 or less counts as finished, so the object arrives on the first frame.
        const float progress = duration > 0 ? std::min(1.0f, elapsed / duration) : 1.0f;
        const Vector3 p = arc.AtFraction(OutQuad(progress));
        if (local)
            t->SetLocalPosition(p);
        else
            t->SetPosition(p);
        if (updateAction) updateAction();
        // Checked after the move, so the arriving frame still places the object and runs
        // updateAction before endAction.
        if (progress >= 1.0f) break;
        co_await engine::NextFrame{};
    }
    if (endAction) endAction();
}

void Start(engine::GameObject* obj, bool local, Vector3 end, float time, ObjectDoLocalPath::Action start,
           ObjectDoLocalPath::Action update, ObjectDoLocalPath::Action finish) {
    if (!obj || !obj->alive()) return;
    // Later throws of the same object reuse the host that the first one added.
    ArcMotion* host = obj->GetComponent<ArcMotion>();
    if (!host) host = obj->AddComponent<ArcMotion>();
    // The arc starts where the object stands now; the motion itself begins on the next frame.
    engine::Transform* t = obj->transform();
    const Arc arc(local ? t->localPosition() : t->position(), end);
    host->StartCoroutine(Move(t, local, arc, time, std::move(start), std::move(update), std::move(finish)));
}

}  // namespace

void ObjectDoLocalPath::DoLocalPosition(engine::GameObject* obj, float endPosition_x, float endPosition_y,
                                        float endPosition_z, float time, Action startAction, Action updateAction,
                                        Action endAction) {
    Start(obj, true, {endPosition_x, endPosition_y, endPosition_z}, time, std::move(startAction),
          std::move(updateAction), std::move(endAction));
}

void ObjectDoLocalPath::DoPosition(engine::GameObject* obj, float endPosition_x, float endPosition_y,
                                   float endPosition_z, float time, Action startAction, Action updateAction,
                                   Action endAction) {
    Start(obj, false, {endPosition_x, endPosition_y, endPosition_z}, time, std::move(startAction),
          std::move(updateAction), std::move(endAction));
}

// No easing is applied here: a motion at half its time is at fraction 0.75.
engine::Vector3 ObjectDoLocalPath::ArcPoint(const engine::Vector3& p0, const engine::Vector3& end, float fraction) {
    return Arc(p0, end).AtFraction(fraction);
}

}  // namespace gg::DataCollection
