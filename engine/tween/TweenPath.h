#pragma once
// A path through waypoints, walked at constant speed: Evaluate(f) is the point at fraction f of the path's length.
// Catmull-Rom curves pass through every waypoint (the ends repeat their end point as the outer control point);
// `resolution` is the number of samples per segment used to measure the length, so speed is constant to within
// that sampling. Waypoints sit on sample boundaries, so the path reaches each of them exactly. A waypoint equal to the
// one before it is dropped: a Catmull-Rom segment between two equal points would swing out and back (a path tween
// that starts on its first waypoint repeats the start).
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };
/// How a path tween would orient its target. Kept for call-site fidelity: path tweens here move, they never rotate.
enum class PathMode { Ignore, Full3D, TopDown2D, Sidescroller2D };

class TweenPath {
public:
    TweenPath() = default;
    TweenPath(std::vector<Vector3> points, PathType type, int resolution = 10);

    /// The point at fraction `f` (clamped to [0, 1]) of the path's length.
    Vector3 Evaluate(float f) const;
    /// Fraction of the length at which the path passes waypoint `index` (an index into the points given).
    float WaypointFraction(std::size_t index) const;
    /// Measured length in world units.
    float length() const { return cumulative_.empty() ? 0.0f : cumulative_.back(); }
    /// The waypoints kept (repeats dropped).
    const std::vector<Vector3>& points() const { return points_; }

private:
    /// Point at parameter u in [0, 1] of segment `seg` (from points_[seg] to points_[seg + 1]).
    Vector3 SegmentPoint(std::size_t seg, float u) const;
    int samplesPerSegment() const { return type_ == PathType::Linear ? 1 : resolution_; }

    std::vector<Vector3> points_;
    std::vector<std::size_t> kept_;  // for each point given, its index in points_
    PathType type_ = PathType::Linear;
    int resolution_ = 10;
    std::vector<float> cumulative_;  // length up to each sample; segments * samplesPerSegment + 1 entries
};

}  // namespace engine
