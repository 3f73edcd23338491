#pragma once
// The outdoor queues (cars at the pack cash desk, pack customers at the shelf) share one shape: a marker stands one
// step behind the last place, a newcomer takes the marker's next place, and when the head leaves, everybody moves
// up one place and the marker steps back.
#include <algorithm>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

/// The marker's next place for a newcomer (the marker moves there); the place is remembered in `places`.
inline engine::Vector3 JoinQueue(engine::Transform& marker, const engine::Vector3& step,
                                 std::vector<engine::Vector3>& places) {
    marker.SetPosition(marker.position() + step);
    places.push_back(marker.position());
    return marker.position();
}

/// The head leaves: `moveTo(member, place)` for every one left, the last place is dropped, the marker steps back and
/// `count` falls by one. Nothing happens when the queue is empty.
template <class T, class F>
void MoveQueueUp(std::vector<engine::Ref<T>>& members, std::vector<engine::Vector3>& places, engine::Transform* marker,
                 const engine::Vector3& step, int& count, F&& moveTo) {
    if (members.empty()) return;
    members.erase(members.begin());
    count = std::max(0, count - 1);
    if (!places.empty()) places.pop_back();
    for (std::size_t i = 0; i < members.size() && i < places.size(); ++i)
        if (T* member = members[i].Get()) moveTo(*member, places[i]);
    if (marker) marker->SetPosition(marker->position() - step);
}

}  // namespace gg
