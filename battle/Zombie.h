#pragma once
// STAND-IN for the zombie and its state machine: the members the guns, bullets and the battle run reach. Replace with
// the full class.
#include "data/SharedRecords.h"
#include "engine/core/Component.h"

namespace gg {

enum class ZombieStatus { Waiting = 0, GoingToHomeBase = 1, Attacking = 2, Dead = 3, Hurt = 4, Repel = 5 };

class Zombie : public engine::Behaviour {
public:
    int monsterID = 0;
    bool isBoss = false;
    /// Level id of the wave the zombie belongs to.
    int currentLevel = 0;
    bool isCanMove = false;
    bool isAttack = false;
    bool isPauseAttack = false;
    float currentHp = 0;
    ZombieAttribute zombieAttribute;
    ZombieStatus zombieStatus = ZombieStatus::Waiting;

    bool IsAlive() const { return zombieStatus != ZombieStatus::Dead && currentHp > 0; }
    /// A hit by equipment `equipmentId`; a zombie that is no longer alive ignores it.
    void Hurt(int /*equipmentId*/, bool /*isCrit*/, float damage) {
        if (!IsAlive()) return;
        currentHp -= damage;
        if (currentHp <= 0) zombieStatus = ZombieStatus::Dead;
    }
};

}  // namespace gg
