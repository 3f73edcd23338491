#pragma once
// A table where paid customers eat. It holds the food brought to it, lets its customers eat one item at a time once
// every chair is taken, drops money for each item eaten and leaves one garbage item per item. When the customers have
// gone, the player or a waiter clears the garbage and the chairs are free again.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

class Chair;
class Customer;
class MoneyCollider;
class TableSave;

class Table : public FurnitureManager {
public:
    std::vector<engine::Ref<engine::GameObject>> foodStack;
    std::vector<engine::Ref<engine::GameObject>> garbageStack;
    engine::Ref<TableSave> tableSave;
    bool isTwo = false;
    bool isFour = false;
    bool isSofa = false;
    bool isFaceSofa = false;
    bool isHighTable = false;
    bool isFaceHighTable = false;
    bool isDifferentFaceHighTable = false;
    engine::Ref<engine::GameObject> arrow;
    /// The first-cleaning guidance is still due.
    bool isNeedTip = false;
    engine::Ref<engine::Transform> foodPointTransform;
    /// Food items brought to the table, landed or on their way, not yet eaten.
    int foodCount = 0;
    /// The seated customers are eating (set by the customer states).
    bool isEating = false;
    /// Seconds since the last item eaten.
    float eatingTimeCounter = 0;
    engine::Ref<engine::Transform> moneyPoint;
    std::vector<engine::Ref<Chair>> chairs;
    int chairFullCount = 0;
    bool chairHadSleepCustomer = false;
    int chairDaWeiWangCustomerCount = 0;
    engine::Ref<Customer> daWeiWangCustomer;
    engine::Ref<engine::Transform> cleanGarbagePoint;
    /// The waiter that has claimed this piece (a waiter component; the waiters come later).
    engine::Ref<engine::Behaviour> waiter;
    engine::Ref<engine::Transform> garbagePointTransform;
    int garbageCount = 0;
    /// Current eating divisor, 1 or 2 (the HUD's boost of the same name is a switch).
    int isOpenEatFoodSpeed = 1;
    /// Parent of the seated customers on sofa tables.
    engine::Ref<engine::GameObject> tableGroup;
    /// The scanner beside the table (hospital map).
    engine::Ref<engine::GameObject> scannerAnimation;
    engine::Ref<MoneyCollider> moneyCollider;
    /// The garbage may be cleared (set 0.5 s after the last customer stands up).
    bool isCanClean = false;
    /// All food brought has been eaten.
    bool foodIsEmpty = false;

    static constexpr int kMaxCarried = 50;
    /// Most garbage a restore rebuilds: more than any table's customers can leave, far less than a pool holds.
    static constexpr int kMaxGarbage = 100;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// One food item arrives: a copy of `obj` from the pool of the same name, flying from `obj`'s position.
    void AddBurger(engine::GameObject* obj);
    /// One garbage item arrives at the table, flying from `initialTransform`'s position.
    void AddGarbage(const engine::Vector3& from);
    /// The player starts clearing the table.
    void TakeGarbage();
    /// A customer left its chair: the first-cleaning guidance.
    void FirstClean();
    bool ChairIsFull();
    bool ChairHadDaWeiWangCustomer();
    /// The table row of the furniture status rules.
    void GetFurnitureStatusAndWaiter();
    void RebuildTable();
    void RebuildSprite();

    /// Local food position for the newest item; `countBefore` is foodCount before it.
    engine::Vector3 FoodPosition(int countBefore) const;
    /// Local garbage position with `c` children (the new one included).
    engine::Vector3 GarbagePosition(int c) const;

    /// A chair is claimed by a customer still walking to it. A chair counts as taken from its claim, but the meal
    /// waits for everyone to sit, or a late customer would find the food eaten and leave without its own meal.
    bool CustomerOnTheWay() const;

private:
    /// The table registered first with this table's save component, whose arrow the cleaning guidance uses.
    Table* FirstTable() const;
    engine::Routine IETakeGarbage(int count);
    void EatStep();
};

}  // namespace gg
