/*
 * Turns waypoints into a table of running lengths at construction, then looks distances up in it,
 * so that equal steps of the fraction cover equal measured length. The constructor fills the table
 * once and the queries just read it. Evaluate searches it for the sample interval and goes back to
 * the curve for the position, while WaypointFraction reads the entry at a waypoint directly.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine {

TweenPath::TweenPath(std::vector<Vector3> points, PathType type, int resolution)
    : type_(type), resolution_(std::max(1, resolution)) {
    kept_.reserve(points.size());
    for (const Vector3& p : points) {
        // Repeats are judged by squared distance, so points up to 1e-6 units apart count as one.
        // Given A, A, B, points_ becomes {A, B} and kept_ {0, 0, 1}.
        if (points_.empty() || (p - points_.back()).sqrMagnitude() > 1e-12f) points_.push_back(p);
        kept_.push_back(points_.size() - 1);
    }
    if (points_.size() < 2) return;
    const int per = samplesPerSegment();
    cumulative_.reserve((points_.size() - 1) * static_cast<std::size_t>(per) + 1);
    cumulative_.push_back(0.0f);
    Vector3 prev = points_.front();
    for (std::size_t seg = 0; seg + 1 < points_.size(); ++seg) {
        for (int k = 1; k <= per; ++k) {
            Vector3 p = k == per ? points_[seg + 1] : SegmentPoint(seg, static_cast<float>(k) / per);
            cumulative_.push_back(cumulative_.back() + Vector3::Distance(prev, p));
            prev = p;
        }
    }
}

Vector3 TweenPath::SegmentPoint(std::size_t seg, float u) const {
    const Vector3& p1 = points_[seg];
    const Vector3& p2 = points_[seg + 1];
    if (type_ == PathType::Linear) return Vector3::LerpUnclamped(p1, p2, u);
    const Vector3& p0 = seg == 0 ? p1 : points_[seg - 1];
    const Vector3& p3 = seg + 2 < points_.size() ? points_[seg + 2] : p2;
    const float u2 = u * u, u3 = u2 * u;
    // Uniform Catmull-Rom: tangents (p2 - p0) / 2 and (p3 - p1) / 2.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 TweenPath::Evaluate(float f) const {
    if (points_.empty()) return {};
    if (points_.size() == 1 || length() <= 0.0f) return points_.front();
    // Written as a negation so that a NaN fraction also ends up at the start.
    if (!(f > 0.0f)) return points_.front();
    if (f >= 1.0f) return points_.back();
    const float d = f * length();
    // The last sample whose cumulative length is <= d.
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    std::size_t k = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, (it - cumulative_.begin()) - 1));
    // Keeps k + 1 a valid entry even if d rounds up to the full length.
    k = std::min(k, cumulative_.size() - 2);
    const float span = cumulative_[k + 1] - cumulative_[k];
    const float within = span > 0.0f ? (d - cumulative_[k]) / span : 0.0f;
    const int per = samplesPerSegment();
    const std::size_t seg = k / static_cast<std::size_t>(per);
    // With 10 samples per segment, k = 23 and within = 0.5 give segment 2 and u = 0.35.
    const float u = (static_cast<float>(k % static_cast<std::size_t>(per)) + within) / per;
    if (u <= 0.0f) return points_[seg];
    if (u >= 1.0f) return points_[seg + 1];
    return SegmentPoint(seg, u);
}

float TweenPath::WaypointFraction(std::size_t index) const {
    if (points_.size() < 2 || length() <= 0.0f || kept_.empty()) return 0.0f;
    const std::size_t k = kept_[std::min(index, kept_.size() - 1)];
    return cumulative_[k * static_cast<std::size_t>(samplesPerSegment())] / length();
}

}  // namespace engine
