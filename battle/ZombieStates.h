#pragma once
// The states of a zombie's machine. Each drives the zombie of the machine it belongs to.
#include "battle/Zombie.h"
#include "core/FSM.h"

namespace gg {

class ZombieFSM;

class ZombieState : public FSMState {
public:
    explicit ZombieState(ZombieFSM& machine) : machine_(machine) {}

protected:
    /// The zombie beside the machine; null once it is gone.
    Zombie* zombie() const;
    void Change(ZombieStatus status) const;
    ZombieFSM& machine_;
};

/// Passes on to walking at once.
class ZombieWaitingState : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
};

class ZombieGoingToHomeBaseState : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
    void OnFixedUpdate() override;
};

/// At the defence line: the animation starts once the attack timer passes `attackInterval`, and the hit lands once
/// `AnimTime` passes `AnimTimer` after it.
class ZombieAttackingState : public ZombieState {
public:
    using ZombieState::ZombieState;
    float attackInterval = 2.5f;
    float attackTimer = 0;
    bool IsStartAnim = false;
    float AnimTimer = 0.5f;
    float AnimTime = 0;
    void OnEnter() override;
    void OnUpdate() override;
};

/// Pays out the death and puts the zombie back in its pool, resting in GoingToHomeBase.
class ZombieDeadState : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
};

/// A knock-back: a short hop up, then walking again.
class ZombieRepelState : public ZombieState {
public:
    using ZombieState::ZombieState;
    void OnEnter() override;
};

}  // namespace gg
