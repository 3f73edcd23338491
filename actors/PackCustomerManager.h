#pragma once
// The shelf queue: while spawning is on, a pack customer comes every `createPackCustomerInterval` seconds up to
// `currentPackCustomerMaxCount`. A newcomer takes the place 0.7 behind the last (the first place is the ordering spot
// at the shelf); when the head leaves, the others move up one place. Half of them order ice cream once the third
// machine stands; without a third machine all order burgers.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class PackCustomer;

class PackCustomerManager : public engine::Behaviour {
public:
    static constexpr float kQueueStep = 0.7f;

    bool isFirst = false;
    engine::Ref<engine::Transform> createTran;
    /// The ordering spot at the shelf.
    engine::Ref<engine::Transform> targetTran;
    /// The moving end-of-queue marker; it starts one step before the ordering spot.
    engine::Ref<engine::Transform> waitingTran;
    engine::Ref<engine::Transform> leaveTran;
    std::vector<engine::Vector3> packCustomerWaitingTranList;
    std::vector<engine::Ref<PackCustomer>> packCustomerList;
    /// Pack customers come once the shelf is built; saved.
    bool isCreatePackCustomer = false;
    int currentPackCustomerCount = 0;
    int currentPackCustomerMaxCount = 4;
    int createPackCustomerInterval = 6;
    float time = 0;

    void Update() override;

    /// Spawning itself is the per-frame step; the progression and the save call this after switching it on.
    void CreatePackCustomer() {}
    void UpdateWaitingTran(PackCustomer& customer);
    static int SelectCarFoodCount(const PackCustomer& packCustomer);
    void UpdateCustomerWaitingTran();
    /// Whether the machine registered third stands (customers may then order ice cream).
    static bool ThirdMachineActive();

private:
    void Spawn();
};

}  // namespace gg
