#pragma once
// ColliderComp: relays a trigger's contacts as events and tells what the trigger is for; ColliderActionType lists the
// trigger kinds the player's collider acts on.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace gg {

enum class ColliderActionType {
    None,
    Player,
    HamburgMachine,
    GarbageBin,
    PutDownBurgerToCashDesk,
    TakeFood,
    CashDeskMoney,
    Table,
    TableMoney,
    CreatePanel,
    InitMoney,
    Door,
    HROffice,
    UpgradeOffice,
    Counter,
    PutDownBurgerToPackTable,
    PackBurger,
    TakePackedBox,
    PutDownPackedBox,
    TakePackBoxToCar,
    SelfPackTable,
    Toilet,
    TakeBurgerToTable,
    TakeAwayCustomer,
    EnterSkinRoom,
};

class ColliderComp : public engine::Behaviour {
public:
    engine::Event<engine::Collider2D*> mEasyEventOfEnter;
    engine::Event<engine::Collider2D*> mEasyEventOfStay;
    engine::Event<engine::Collider2D*> mEasyEventOfExit;
    ColliderActionType mColliderActionType = ColliderActionType::None;
    engine::Ref<engine::Transform> point;
    /// The last collider seen; null once it is gone.
    engine::Ref<engine::Collider2D> mCollider;

    ColliderComp() = default;
    // Events are per instance: a clone starts with no handlers.
    ColliderComp(const ColliderComp& other)
        : engine::Behaviour(other), mColliderActionType(other.mColliderActionType), point(other.point) {}

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;
    /// Fires the exit event with the last collider seen (null when that collider is already gone).
    void OnDestroy() override;
};

}  // namespace gg
