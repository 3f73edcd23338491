#pragma once
// CustomerSign: the phone, sleep and toilet signs over a customer, each with a progress ring. Standing by a phoning
// or sleeping customer for 3 s (CustomerCollider sets the flags) ends the call or wakes the sleeper and pays 50; the
// toilet ring shows the 20 s of a toilet visit. The sign shown or hidden is the ring's parent object.
//
// A ring counts only while its customer still phones or sleeps: a call that ended or a sleeper that woke by itself
// (or a customer gone back to its pool) resets the ring and pays nothing.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace gg {

class Customer;

class CustomerSign : public engine::Behaviour {
public:
    engine::Ref<Customer> customer;
    engine::Ref<engine::Image> bluePhoneSign;
    engine::Ref<engine::Image> blueSleepSign;
    engine::Ref<engine::Image> blueUsingToilet;
    bool isTakingPhone = false;
    float status_TakingPhone_Time = 0;
    bool isSleep = false;
    float status_Sleep_Time = 0;
    bool isUsingToilet = false;
    float status_UsingToilet_Time = 0;

    static constexpr float kHelpSeconds = 3;
    static constexpr float kToiletSeconds = 20;
    static constexpr int kHelpMoney = 50;

    void Start() override;
    void Update() override;

    void ShowSleepSign();
    void CloseSleepSign();
    void ShowPhoneSign();
    void ClosePhoneSign();
    /// Starts the toilet ring and shows its sign.
    void StartToiletSign();

private:
    void PhoneRing(float dt);
    void SleepRing(float dt);
    void ToiletRing(float dt);
    static void Pay();
    static void ShowSign(const engine::Ref<engine::Image>& ring, bool shown);
};

}  // namespace gg
