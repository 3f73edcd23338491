#pragma once
// The self-service shelf: the player and waiters stock its burger section and, once it is open, its ice-cream
// section; the pack customer at the shelf takes the items it ordered one every 0.3 s and pays with the last one.
// A section's content is the children of its holder; each holds at most 50.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

class PackCustomer;
class SelfPackSave;

class SelfPack : public FurnitureManager {
public:
    static constexpr int kMaxItems = 50;
    static constexpr float kServeInterval = 0.3f;
    /// A section with at most this many items asks the waiters for more.
    static constexpr int kRestockBelow = 7;
    static constexpr int kBaseOrder = 5004;

    engine::Ref<SelfPackSave> selfPackSave;
    engine::Ref<engine::Transform> createMoneyPoint;
    engine::Ref<engine::Transform> putDownPoint;
    engine::Ref<PackCustomer> customer;
    float time = 0;
    bool updatePack = false;
    std::vector<engine::Ref<engine::GameObject>> HamburgerStack;
    engine::Ref<engine::Transform> hamburgerTransform;
    int hamburgerSortingOrder = 5003;
    engine::Ref<engine::GameObject> burger;
    engine::Ref<engine::GameObject> burgerSign;
    engine::Ref<engine::GameObject> burgerTranSign;
    std::vector<engine::Ref<engine::GameObject>> IceCreamStack;
    engine::Ref<engine::Transform> iceCreamTransform;
    int iceCreamSortingOrder = 5003;
    engine::Ref<engine::GameObject> iceCream;
    engine::Ref<engine::GameObject> iceCreamSign;
    engine::Ref<engine::GameObject> iceCreamTranSign;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// One item arrives from `initialTransform`'s position: a burger when `isBurger`, else an ice cream.
    void AddHamburger(engine::Transform* initialTransform, bool isBurger);
    void AddHamburgerFrom(const engine::Vector3& from, bool isBurger);
    /// The customer at the shelf takes one item of that kind; the last one it wants pays.
    void CustomerTakeFood(bool isBurger);
    /// Both shelf rows of the status rules.
    void GetFurnitureStatusAndWaiter();
    void RebuildHamburger(int burgerCount, int iceCreamCount);

    int Count(bool isBurger) const;
    /// Whether the section can take one more item (the ice-cream section only while it is open).
    bool HasRoom(bool isBurger) const;
    /// Local position of item `i` (from 0) of a section on the current map.
    static engine::Vector3 ItemPosition(bool isBurger, int i);

private:
    void Layout();
};

}  // namespace gg
