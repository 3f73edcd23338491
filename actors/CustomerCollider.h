#pragma once
// CustomerCollider: the customer's trigger for the player. While the player's sensor (a ColliderComp of type Player)
// stays in it, the sign's phone ring runs for a phoning customer and its sleep ring for a sleeping one; the player
// stepping out stops both. A pack customer's collider does nothing.
//
// It sits on a physics layer that meets only the player's customer sensor, so it is never a stay of a furniture
// trigger.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"

namespace gg {

class Customer;
class CustomerSign;

class CustomerCollider : public engine::Behaviour {
public:
    engine::Ref<Customer> customer;
    engine::Ref<engine::Collider2D> coll;
    bool isPackCustomer = false;

    void Awake() override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    /// A collider of the player's sensor: its object carries a ColliderComp of type Player.
    static bool IsPlayer(const engine::Collider2D* other);

private:
    CustomerSign* Sign() const;
};

}  // namespace gg
