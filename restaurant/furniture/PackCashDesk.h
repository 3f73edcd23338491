#pragma once
// The desk at the car lane. Packed boxes put down here pile up on the desk; the player, a waiter or a hired cashier
// hands them one at a time to the car waiting at the desk, which pays for each box. A handed box leaves the pile at
// once and flies into the car, so a box put down meanwhile is never the one taken off.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

class Car;
class CirCleCollider;
class MoneyCollider;
class PackSave;
class Waiter;

class PackCashDesk : public FurnitureManager {
public:
    static constexpr int kMaxItems = 50;
    static constexpr float kFlightSeconds = 0.25f;
    static constexpr float kBoxHeight = 0.25f;
    /// Payment per box: notes and base value.
    static constexpr int kNotesPerBox = 8;
    static constexpr int kBoxBaseValue = 24;

    std::vector<engine::Ref<engine::GameObject>> packedBoxStack;
    engine::Ref<PackSave> packSave;
    bool isFirstTip = false;
    bool isSecondTip = false;
    engine::Ref<engine::GameObject> arrow1;
    engine::Ref<engine::GameObject> arrow2;
    engine::Ref<engine::Transform> packBoxTransform;
    int packBoxCount = 0;
    engine::Ref<engine::GameObject> obj_NoFoodSign;
    bool isCreateCasher = false;
    bool isCashing = false;
    engine::Ref<engine::Transform> createMoneyPoint;
    /// The car at the desk and whether one waits; both set by the car.
    engine::Ref<Car> car;
    bool hadCar = false;
    engine::Ref<engine::Transform> putDownPackBoxPoint;
    engine::Ref<engine::Transform> TakePackBoxToDriverPoint;
    engine::Ref<Waiter> putDownPackBoxWaiter;
    engine::Ref<Waiter> payPackBoxWaiter;
    engine::Ref<CirCleCollider> circleCollider;
    engine::Ref<MoneyCollider> moneyCollider;

    void Awake() override;
    void Start() override;

    /// One box arrives from `initialTrans`'s position; ignored at 50.
    void PutDownPackedBox(engine::Transform* initialTrans, bool isTip);
    /// The same from a position read before the giver's item went back to its pool.
    void PutDownPackedBoxFrom(const engine::Vector3& from, bool isTip);
    /// One box goes to the car at the desk (into `endTrans`, the car's point), which pays for it.
    void TakePackedBox(engine::Transform* endTrans, bool isTip);
    /// The pack-cash-desk row of the status rules.
    void GetFurnitureStatusAndWaiter();
    /// Restore: `count` boxes on the desk.
    void RebuildHamburger(int count);
    void RebuildSprite();

    engine::Vector3 BoxPosition(int i) const { return {0, kBoxHeight * static_cast<float>(i), 0}; }

private:
    void ShowNoFoodSign();
    void UpdateAllPackCashDesks();
};

}  // namespace gg
