#pragma once
// The special customer events and the phone orders: the HUD's sleep, phone and boost buttons with their texts, the
// two phone buttons and the two order panels; the signs and the player's trigger of every customer template; and the
// player's sensor those triggers see.
#include "engine/core/GameObject.h"

namespace gg {

class Customer;
class PhoneManager;
class SpecialEvents;

namespace scenes {

struct SpecialEventsHud {
    SpecialEvents* events = nullptr;
    PhoneManager* phones = nullptr;
};

/// Puts SpecialEvents and PhoneManager on `holder` (an object that stays active in every scene) and builds their
/// buttons and panels on `hud`.
SpecialEventsHud BuildSpecialEvents(engine::GameObject& holder, engine::GameObject& hud);

}  // namespace scenes

namespace prefab {

/// A customer's phone, sleep and toilet signs (on a small world canvas above it) and its trigger for the player.
void CustomerSigns(engine::GameObject& root, Customer& customer);
/// A pack customer's collider: marked as one, it does nothing, so it carries no trigger shape.
void PackCustomerCollider(engine::GameObject& root);
/// The player's sensor for the customers' triggers: a ColliderComp of type Player on a layer only they meet.
engine::GameObject* CustomerSensor(engine::GameObject& player);

}  // namespace prefab

}  // namespace gg
