#pragma once
// The waiters of a restaurant scene: how many there are, how fast they walk and how much they carry, and the choice
// of each waiter's next job. A job kind is offered only while some piece has work for it and its destination piece
// exists; a claimed piece leaves its list at once, so no two waiters work one machine, desk or table.
//
// The skins' waiter bonuses are read from the skin save and the staff office's flag from the HUD whenever the
// numbers are worked out, so bought skins count from the first frame after a relaunch.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class BurgerMachineSave;
class CashSave;
class GarbageBinSave;
class PackSave;
class SelfPackSave;
class TableSave;
class Waiter;

class WaiterManager : public engine::Behaviour {
public:
    /// The staff room: parent of every waiter; a new waiter is placed at its origin.
    engine::Ref<engine::Transform> createWaiterTran;
    engine::Ref<engine::Transform> leaveRoomPointTran;
    engine::Ref<engine::Transform> cleanBurgerTableChangePointTran;
    engine::Ref<engine::Transform> cleanIceTableChangePointTran;
    engine::Ref<engine::Transform> iceAreaChangePointTran;
    engine::Ref<BurgerMachineSave> burgerSave;
    engine::Ref<CashSave> cashSave;
    engine::Ref<TableSave> tableSave;
    engine::Ref<GarbageBinSave> garbageBinSave;
    engine::Ref<PackSave> packSave;
    engine::Ref<SelfPackSave> selfPackSave;
    std::vector<engine::Ref<Waiter>> waiters;
    int currentWaiterCount = 0;
    int waiterAllCount = 0;
    float waiterBaseSpeed = 0.7f;
    int waiterBaseCapacity = 1;
    int waiterUpgradeCumulativeCount = 0;
    float waiterUpgradeCumulativeSpeed = 0;
    int waiterUpgradeCumulativeCapacity = 0;
    /// The job kinds available now, each once, in the order they became available.
    std::vector<int> InteractiveNumberList;

    /// The staff table's rows: the most upgrades of each kind a save may hold.
    static constexpr int kMostCountUpgrades = 10;
    static constexpr int kMostCapacityUpgrades = 10;
    static constexpr float kSpeedPerUpgrade = 0.2f;
    static constexpr int kMostSpeedUpgrades = 10;

    void Awake() override;

    /// Base and upgrades, plus the skins' bonus in percent of the base speed.
    float Speed() const;
    /// Base and upgrades, plus the skins' capacity.
    int Capacity() const;
    /// The upgrades' waiters, plus the skins' once the staff office is open.
    int WantedCount() const;

    void ChangeWaiterCount(int count);
    void UpdateWaiterCount();
    /// Creates waiters until there are as many as wanted; never removes one.
    void InitWaiter();
    void ChangeWaiterSpeed(float count);
    void UpdateWaiterSpeed();
    void ChangeWaiterCapacity(int count);
    void UpdateWaiterCapacity();
    /// The scene is being left: the sums go back to 0 and the waiters are switched off.
    void LoadScene();

    /// One waiter from the pool in the staff room, with the current speed and capacity.
    Waiter* CreateOneWaiter();

    /// Chooses and starts the waiter's next job, or a nap when there is none.
    void NewAction(Waiter* waiter);
    void UpdateIndex();
    void SwitchStatusAndPosition(int index, Waiter* waiter);
    /// Every save component's status walk, in the order the job choice needs.
    void RefreshStatus();
};

}  // namespace gg
