#pragma once
// One toilet of a toilet block. A toilet goes free -> reserved (`isUsing`, set by the customer who takes it) -> a
// timed visit -> dirty and free -> clean (the player walks into it). Only `isDirty` is saved; reservations and visits
// start empty in every scene. A toilet registers with the scene's ToiletSave when it is created.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"

namespace gg {

class Customer;
class ToiletSave;

class Toilet : public engine::Behaviour {
public:
    engine::Ref<ToiletSave> toiletSave;
    /// Toilet number, matched by the door triggers.
    int index = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::string normalSprite;
    std::string dirtySprite;
    /// The dirty sign.
    engine::Ref<engine::GameObject> sign;
    /// Needs cleaning.
    bool isDirty = false;
    /// The customer using it.
    engine::Ref<Customer> customer;
    /// The customer's place on the toilet.
    engine::Ref<engine::Transform> toiletTran;
    /// A visit is being timed.
    bool isStartTimeCounter = false;
    /// Reserved or occupied.
    bool isUsing = false;
    float time = 0;             // seconds
    float timeCounter = 20.0f;  // seconds a visit lasts

    void Awake() override;
    void Update() override;

    /// Shows the dirty or the clean look without changing `isDirty`.
    void SetDirty(bool dirty);
    void MakeDirty() { isDirty = true; }
    /// A dirty toilet becomes clean and one garbage item flies from it onto the player's stack; a clean one is left.
    void Clean();
    /// Keeps the save component's list of toilets that need work up to date.
    void GetFurnitureStatusAndWaiter();
    /// Usable for a new visit: clean, free, and its block built (its parent active).
    bool IsUsable() const;
};

}  // namespace gg
