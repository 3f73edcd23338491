#pragma once
// Times the take-away customers: once switched on (by the progression, or by the customer save restoring special
// customers as open), the first comes after `time` seconds and each later one `delayTime` seconds after the one
// before has gone. There is at most one at a time.
#include "actors/TakeAwayCustomer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class TakeAwayCustomerSpawner : public engine::Behaviour {
public:
    static constexpr int kMinOrder = 18;
    static constexpr int kMaxOrder = 22;

    /// Where the pool keeps the take-away customers; a new one starts there.
    engine::Ref<engine::Transform> createTran;
    /// The counter spot, the door and the point where a leaving customer disappears.
    engine::Ref<engine::Transform> targetTran;
    engine::Ref<engine::Transform> leaveToDoorTran;
    engine::Ref<engine::Transform> doorLeaveToDestroyTran;
    /// The first-arrival timer runs.
    bool isStartCreateTakeAwayCustomerTimeCounter = false;
    float timeCounter = 0;
    /// Seconds from switching on to the first customer.
    float time = 30;
    /// Later customers come.
    bool isStartDelayTimeCounter = false;
    float delayTimeCounter = 0;
    /// Seconds between one customer leaving and the next arriving.
    float delayTime = 90;
    /// A take-away customer is present.
    bool isCreateTakeAwayCustomer = false;

    void Update() override;

    /// Brings one take-away customer, unless one is already present.
    void CreateTakeAwayCustomer();
    /// The customer now present, or null.
    TakeAwayCustomer* current() const { return current_.Get(); }

private:
    engine::Ref<TakeAwayCustomer> current_;
};

}  // namespace gg
