#pragma once
// Templates and builders of the restaurant floor: the carried-item templates the pools hand out, the pools
// themselves (in kind order, so a kind's index is its pool's index), the player with its carry point and triggers,
// and a burger or ice-cream machine with its pickup trigger. Scene builders and tests share them.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace gg {

class PoolsManager;
class HamburgerMachine;
class BurgerMachineSave;
class DailyResourceManager;

/// Registers the item templates "Hamburger", "Garbage", "Money", "PackBox" and "IceCream".
void RegisterRestaurantPrefabs();

/// A PoolsManager with one built pool per item kind, tool i serving kind i.
PoolsManager* BuildRestaurantPools();
/// Adds the restaurant's pool tools to `pools` in their fixed positions: the five item kinds, then (with
/// `withCharacters`) waiters, props, cars and the four customer kinds. Templates are registered prefabs.
void AddRestaurantPoolTools(PoolsManager& pools, bool withCharacters);

struct PlayerDef {
    engine::Vector3 position{};
    /// Half size of the player's trigger box, world units.
    engine::Vector2 triggerSize{0.6f, 0.6f};
    /// Walking speed, world units per second.
    float baseSpeed = 3;
};

/// The player: a root object tagged "Player" with its skeleton (first child), its trigger child (a box trigger with
/// the PlayerCollider), its carry point, the controller, the animation and the carried-stack manager. Answers the
/// root.
engine::GameObject* BuildPlayer(const PlayerDef& def = {});

struct MachineDef {
    std::string name = "HamburgerMachine-01";
    engine::Vector3 position{};
    bool isIceCream = false;
    bool isCreating = true;
    int level = 1;
    /// Where the pickup trigger sits, relative to the machine.
    engine::Vector3 pickupOffset{0, -1, 0};
    engine::Vector2 pickupSize{1, 1};
};

/// A machine with its item parent, full marker, arrow, counter trigger and pickup trigger. Needs a
/// BurgerMachineSave in the scene first (BuildBurgerMachineSave) so the machine can register.
HamburgerMachine* BuildHamburgerMachine(const MachineDef& def = {});
/// The same machine built into `root` (a template's root); `def.position` is left to the caller.
HamburgerMachine* FillHamburgerMachine(engine::GameObject& root, const MachineDef& def);
BurgerMachineSave* BuildBurgerMachineSave();

}  // namespace gg
