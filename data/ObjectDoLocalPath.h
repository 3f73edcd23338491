#pragma once
// Throws an object along an arc: from where it stands at the call, over a point raised above the middle by half the
// distance, to the end, on a Catmull-Rom curve through the three points, with an out-quad ease. The motion runs on
// after the call returns; it belongs to the moved object and stops with it.
#include <functional>

#include "engine/core/GameObject.h"

namespace gg::DataCollection {

struct ObjectDoLocalPath {
    using Action = std::function<void()>;

    /// Moves the local position. `startAction` runs on the motion's first frame, `updateAction` on each frame it
    /// moves, `endAction` when it arrives; each may be empty.
    static void DoLocalPosition(engine::GameObject* obj, float endPosition_x, float endPosition_y, float endPosition_z,
                                float time, Action startAction, Action updateAction, Action endAction);
    /// The same with the world position.
    static void DoPosition(engine::GameObject* obj, float endPosition_x, float endPosition_y, float endPosition_z,
                           float time, Action startAction, Action updateAction, Action endAction);

    /// The point at `fraction` (0 to 1) of the arc's length from `p0` over the raised middle to `end`.
    static engine::Vector3 ArcPoint(const engine::Vector3& p0, const engine::Vector3& end, float fraction);
};

}  // namespace gg::DataCollection
