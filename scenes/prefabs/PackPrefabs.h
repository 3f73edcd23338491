#pragma once
// The pack furniture and the drive-through, with placeholder looks:
//  - "<map prefix>PackTable": the open box with its four slot images, the waiting burgers, the box pile, the
//    put-down, packing and box-taking triggers on the player's side (left), the waiter points and the upgrade parts.
//  - "<map prefix>PackCashDesk": the box pile, the money pile, the box put-down and serving triggers (above).
//  - "Car": a car with its agent, picture list, order display and the point the boxes fly into.
//  - BuildCarLane: the car manager with its road outside the right wall, the loading spot at `loadingSpot`, the
//    queue running from it by `queueStep` (the road runs that way), and the road's piece of the navigation surface
//    under `nav`.
//  - "<map prefix>SelfPack": the shelf's two sections with their signs, its money pile and its put-down trigger
//    behind it; "PackCustomer" and BuildPackCustomerQueue: a pack customer, and the queue in front of the shelf.
//  - "Casher" and BuildCasherManager: a hired cashier, and the manager that places them.
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace gg {

void RegisterPackPrefabs();
void BuildCarLane(engine::GameObject& nav, engine::Vector3 loadingSpot, engine::Vector3 queueStep);
/// The cashier manager at the origin with the (world) positions of cashiers 0 to 3.
void BuildCasherManager(const std::vector<engine::Vector3>& positions);
/// The pack-customer manager: customers come in at `entrance` and queue toward larger x from `orderingSpot`.
void BuildPackCustomerQueue(engine::Vector3 orderingSpot, engine::Vector3 entrance);

}  // namespace gg
