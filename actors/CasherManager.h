#pragma once
// The hired cashiers of a restaurant. Each one stands for good behind one counter and serves it alone: cashier 0 the
// first cash desk, 1 the first pack cash desk, 2 the first pack table (packing burgers) and 3 the second cash desk.
// A counter with a cashier leaves the waiters' serving lists. A cashier beyond the fourth binds no counter and
// serves nothing, and one without a position of its own stands at the manager.
#include <memory>
#include <vector>

#include "engine/action/ActionKit.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletonDataAsset;
}

namespace gg {

class Casher;
class CashSave;
class CirCleCollider;
class PackSave;

class CasherManager : public engine::Behaviour {
public:
    static constexpr int kSlots = 4;
    /// A cashier owed by a restore counts as hired only this long after it was placed.
    static constexpr float kCountDelay = 0.5f;

    int currentCasherCount = 0;
    /// Cashiers hired; saved.
    int allCasherCount = 0;
    int temporarySaveCasherCount = 0;
    std::vector<engine::Ref<Casher>> casherList;
    /// Local position of cashier 0, 1, 2 and 3.
    std::vector<engine::Vector3> casherInitialPosition;
    engine::Ref<CashSave> cashSave;
    engine::Ref<PackSave> packSave;
    /// Entry 0 is the second cashier skin.
    std::vector<std::shared_ptr<engine::SkeletonDataAsset>> casherSkins;
    bool isOpenSecondSkin = false;

    void Awake() override;

    /// One more cashier, placed now.
    void ChangeCasherCount();
    /// Places the next cashier.
    void InitCasher();
    /// Places the next cashier now and counts it as hired 0.5 s later.
    void SetAllCasherCount();
    /// Binds `casher` to the counter of slot `index` (0 to 3); any other slot binds nothing.
    void SwitchFurniture(int index, Casher& casher);
    static void ChangeCircleCollider(CirCleCollider* circleCollider);
    /// Restore: places every hired cashier again.
    void RebuildCasher();
    /// The second skin for every placed cashier when `isOpen`; nothing otherwise.
    void ChangeSkin(bool isOpen);

    /// Whether slot `index` mirrors its cashier on the current map.
    static bool Mirrored(int index);

private:
    /// A cashier from the pool at the next position, or null.
    Casher* PlaceNext();
    void ShowSecondSkin(Casher& casher) const;
    engine::ActionController countDelay_;
};

}  // namespace gg
