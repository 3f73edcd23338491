#pragma once
// One seat of a table. When created it joins its table (found among its parents) and the chair manager's list of its
// area (burger or ice cream), free.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace gg {

class Customer;
class Table;

class Chair : public engine::Behaviour {
public:
    /// Faces the viewer; chooses its sprite.
    bool isFace = false;
    engine::Ref<engine::SpriteRenderer> selfSpriteRenderer;
    /// Free for a new customer.
    bool isCanGo = false;
    /// Taken.
    bool isFull = false;
    /// The seated customer, set and cleared by the customers.
    engine::Ref<Customer> customer;
    /// Left side of its table; the tilt direction.
    bool isLeft = false;
    /// Where the customer sits.
    engine::Ref<engine::Transform> customerEatPoint;
    /// Belongs to the ice-cream area.
    bool isIceCream = false;
    engine::Ref<Table> table;

    void Awake() override;
};

}  // namespace gg
