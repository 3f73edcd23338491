#pragma once
// The take-away customers, with placeholder looks:
//  - "CustomerTakeAway": a take-away customer with its agent, animator ("run", "hold", "holdRun"), carried food,
//    five-minute clock, order display ("handed/ordered" over a burger), hand-over trigger (off until it waits at the
//    counter), angry and two happy effects, and the sound it plays when it orders.
//  - BuildTakeAwaySpawner: the spawner with the pool's spawn point, the counter spot, the door and the point where a
//    leaving customer disappears, and the scene values of its timers.
#include "engine/core/Math.h"

namespace gg {

class TakeAwayCustomerSpawner;

void RegisterTakeAwayPrefabs();

/// Where a map's take-away customers come from, stand and go, and when they come.
struct TakeAwayRoute {
    engine::Vector3 create;
    engine::Vector3 counter;
    engine::Vector3 door;
    engine::Vector3 disappear;
    /// Seconds from switching on to the first customer, and between one leaving and the next coming.
    float firstSeconds = 30;
    float delaySeconds = 90;
};

TakeAwayCustomerSpawner* BuildTakeAwaySpawner(const TakeAwayRoute& route);

}  // namespace gg
