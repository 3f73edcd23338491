#pragma once
// SpecialEvents: the HUD's buttons for the sleeping and the phoning customers (pressed, the camera visits them), and
// the countdowns of the two timed boosts, the special vehicle and the faster eating, with their buttons and texts.
//
// It lives on an always-active object of the start-up canvas, so the eating boost counts down in every scene; the
// special vehicle holds still while a scene loads and in the battle. The customer lists hold Refs: a customer that
// went back to its pool or left with its scene is skipped by the camera tour and dropped from its list.
#include <vector>

#include "core/Singleton.h"
#include "engine/action/ActionKit.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace gg {

class Customer;

class SpecialEvents : public Singleton<SpecialEvents> {
public:
    engine::Ref<engine::Button> btn_Sleep;
    engine::Ref<engine::Button> btn_Phone;
    engine::Ref<engine::Button> btn_Vehicle;
    engine::Ref<engine::Button> Btn_EatFoodSpeed;
    engine::Ref<engine::Text> text_VehicleTime;
    engine::Ref<engine::Text> text_EatFoodSpeedTime;
    /// The sleeping and the phoning customers, in the order they started.
    std::vector<engine::Ref<Customer>> sleepCustomers;
    std::vector<engine::Ref<Customer>> phoneCustomers;

    /// Seconds the camera rests on each customer of a tour.
    static constexpr float kLookSeconds = 1.0f;

    void Start() override;
    void Update() override;

    /// A customer fell asleep (`isOpen`) or woke up.
    void SleepCustomerEvent(bool isOpen, Customer* customer);
    /// A customer's phone call started (`isOpen`) or ended.
    void PhoneCustomerEvent(bool isOpen, Customer* customer);
    /// The camera visits the sleepers (`index` 0) or the callers (1) when there are one or two; nothing otherwise.
    void LookForSpecialCustomers(int index);
    /// Forgets the scene's sleeping and phoning customers and hides all four buttons.
    void BeforeSceneLoad();

    /// True while a camera tour runs.
    bool IsTouring() const { return tour_.IsRunning(); }

private:
    void EatFoodSpeedStep(float dt);
    void SpecialVehicleStep(float dt);
    static void Event(std::vector<engine::Ref<Customer>>& list, engine::Button* button, bool isOpen,
                      Customer* customer);
    engine::ActionController tour_;
};

}  // namespace gg
