#pragma once
// The table where car orders are packed. Burgers put down here wait on a stack; each packing step moves one into
// the open box, four to a box; a full box moves to the pile beside the table, from where the player or a waiter
// carries boxes to the pack cash desk. While a full box is on its way nobody packs.
//
// Packing takes the burger off the waiting stack at once and returns that very burger to its pool when its flight
// ends, so packing steps quicker than a flight never share a burger; taking a box tests the pile itself, so a box
// still flying to it is never handed out.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

class CirCleCollider;
class PackSave;
class Waiter;

class PackTable : public FurnitureManager {
public:
    static constexpr int kBurgersPerBox = 4;
    static constexpr int kMaxItems = 50;
    static constexpr float kFlightSeconds = 0.25f;
    /// A full box rests this long in the open box before it moves to the pile.
    static constexpr float kBoxRestSeconds = 0.3f;
    static constexpr float kBoxFlightSeconds = 0.5f;
    /// Sorting order of a burger flying into the open box (above the box) and of a fifth one (below it).
    static constexpr int kInBoxOrder = 5025;
    /// Pool index of a box handed to a carrier.
    static constexpr int kBoxPoolIndex = 3;

    engine::Ref<PackSave> packSave;
    std::vector<engine::Ref<engine::GameObject>> HamburgerStack;
    std::vector<engine::Ref<engine::GameObject>> packBoxStack;
    bool isCreateCasher = false;
    bool isFirstTip = false;
    bool isSecondTip = false;
    bool isThirdTip = false;
    engine::Ref<CirCleCollider> circleCollider;
    engine::Ref<engine::Transform> hamburgerTransform;
    int hamburgerCount = 0;
    engine::Ref<engine::GameObject> obj_NoFoodSign;
    engine::Ref<engine::Transform> packedTransform;
    /// Burgers in the open box, 0 to 4; the fourth closes it.
    int packBurgerCount = 0;
    /// The burger images inside the open box, one per slot.
    std::vector<engine::Ref<engine::GameObject>> packedBurgerObjList;
    bool isCashing = false;
    bool isPackBoxMoving = false;
    engine::Ref<engine::Transform> packBurgerTransform;
    int packBoxCount = 0;
    float packedBurgerHeight = 0.25f;
    /// The open box being filled.
    engine::Ref<engine::GameObject> packedBurgerPre;
    engine::Ref<engine::GameObject> arrow1;
    engine::Ref<engine::GameObject> arrow2;
    engine::Ref<engine::GameObject> arrow3;
    engine::Ref<engine::Transform> waiterPutDownBurgerTransform;
    engine::Ref<engine::Transform> waiterPackBurgerTransform;
    engine::Ref<engine::Transform> waiterTakePackedBoxTransform;
    engine::Ref<Waiter> packBurgerWaiter;
    engine::Ref<Waiter> takePackedBoxWaiter;

    void Awake() override;
    void Start() override;

    /// One burger arrives from `initalTransform`'s position; ignored at 50.
    void AddHamburger(engine::Transform* initalTransform, bool isTip);
    /// The same from a position read before the giver's item went back to its pool.
    void AddHamburgerFrom(const engine::Vector3& from, bool isTip);
    /// One waiting burger goes into the open box.
    void PackFood(bool isTip);
    /// The player takes one box from the pile.
    void TakePackedBox();
    /// The claiming waiter takes one box from the pile.
    void WaiterTakePackedBox();
    /// Both pack-table rows of the status rules.
    void GetFurnitureStatusAndWaiter();
    /// Restore: `rebuildHamburgerCount` waiting burgers, an open box of `packageCount` (4 or more counts as none) and
    /// `packedBoxCount` boxes on the pile.
    void RebuildHamburger(int rebuildHamburgerCount, int packageCount, int packedBoxCount);
    void RebuildSprite();

    /// Local position of waiting burger `c` (counted from 1).
    static engine::Vector3 WaitingBurgerPosition(int c);
    /// Local position of box `i` (from 0) on the pile.
    engine::Vector3 PilePosition(int i) const { return {0, packedBurgerHeight * static_cast<float>(i), 0}; }

private:
    engine::Routine MovePackBox();
    void ShowSlots(int shown);
    void ShowNoFoodSign();
    void UpdateAllPackTables();
    /// Burgers whose flight into the open box has ended.
    int landed_ = 0;
};

}  // namespace gg
