#pragma once
// HamburgerMachine: a burger machine, or an ice-cream machine (`isIceCream`), that makes one item every `speed`
// seconds while `isCreating`, stacks them on `createTransform` two to a row, and stops with the full marker shown at
// `capacity`. The player takes items through the machine's pickup trigger (ProductionMachineCollider).
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

class BurgerMachineSave;
class Waiter;

class HamburgerMachine : public FurnitureManager {
public:
    engine::Ref<BurgerMachineSave> burgerMachineSave;
    /// Items on the machine, last made on top (back).
    std::vector<engine::Ref<engine::GameObject>> hamburgerStack;
    engine::Ref<engine::Transform> createTransform;
    /// Seconds since the last item, while producing.
    float timeCounter = 0;
    int currentCount = 0;
    engine::Ref<engine::GameObject> maxText;
    engine::Ref<engine::GameObject> arrow;
    bool isCreating = false;
    bool isFirstTip = false;
    bool isSecondTip = false;
    bool isIceCream = false;
    engine::Ref<engine::Transform> takeBurgerPoint;
    engine::Ref<Waiter> waiter;
    bool isHadWaiter = false;

    /// Most items a machine ever holds, whatever a stored count says.
    static constexpr int kMaxItems = 50;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// The player takes one item (called every 0.1 s by the pickup trigger).
    void TakeHamburger();
    /// A waiter takes one item, unless the machine is empty or the waiter carries its capacity.
    void WaiterTakeBurger(Waiter* taker);
    /// The two machine rows of the furniture status rules.
    void GetFurnitureStatusAndWaiter();
    /// Local position of the item at 0-based stack position `count`, by scene and kind.
    engine::Vector3 CalculateHamburgerTransform(int count) const;
    /// Fills the machine with `count` items from the pool (restore); items are not turned in the factory.
    void RebuildHamburger(int count);
    void RebuildSprite();

    /// Pool name of the items ("IceCream" or "Hamburger") and their pool index (4 or 0).
    const char* ItemPoolName() const { return isIceCream ? "IceCream" : "Hamburger"; }
    int ItemPoolIndex() const { return isIceCream ? 4 : 0; }

private:
    void CreateHamburger();
    void ShowFull(bool shown);
    /// Takes the top item off the machine and answers its world position (it is back in its pool).
    engine::Vector3 PopToPool();
    void UpdateSaveStatus();
};

}  // namespace gg
