/*
 * Runs two boost countdowns and a short camera tour of sleeping or phoning customers. Update takes
 * the remaining times from the HUD link and PlayerInfo, lowers them and writes them back, so this
 * class keeps no timer of its own. Customers report themselves through the two event methods,
 * which fill the lists and show the buttons; a button press then builds the tour from its list.
 */
#include "actors/SpecialEvents.h"

#include <algorithm>
#include <cmath>

#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "actors/customer/Customer.h"
#include "core/HudLink.h"
#include "core/SceneIds.h"
#include "data/AppConfig.h"
#include "data/ConversionTime.h"
#include "data/PlayerInfo.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "restaurant/DailyResourceManager.h"

namespace gg {

namespace {

void Show(engine::Button* button, bool shown) {
    if (button) button->gameObject()->SetActive(shown);
}

// A timer read back from storage can hold any float, and truncating one beyond an int's range is undefined: the label
// saturates there, and shows 0 for a value that is no number.
int WholeSeconds(float seconds) {
    // Floats just below 2^31 lie 128 apart, hence 2147483520. The NaN test has to come first,
    // because clamping does not remove a NaN.
    constexpr float kMost = 2147483520.0f;  // the largest float below 2^31
    if (std::isnan(seconds)) return 0;
    return static_cast<int>(std::clamp(seconds, -kMost, kMost));
}

void ShowTime(engine::Text* text, float seconds) {
    if (text) text->text = DataCollection::ConversionTime::ConversionMinuteAndSecond(WholeSeconds(seconds));
}

// Drops destroyed customers as well as inactive ones, since a pooled customer still exists after
// it has left.
void DropGone(std::vector<engine::Ref<Customer>>& list) {
    std::erase_if(list, [](const engine::Ref<Customer>& c) { return !c || !c->gameObject()->activeInHierarchy(); });
}

}  // namespace

void SpecialEvents::Start() {
    if (engine::Button* sleep = btn_Sleep.Get()) sleep->onClick.AddListener([this] { LookForSpecialCustomers(0); });
    if (engine::Button* phone = btn_Phone.Get()) phone->onClick.AddListener([this] { LookForSpecialCustomers(1); });
}

void SpecialEvents::Update() {
    const float dt = engine::Time::deltaTime();
    EatFoodSpeedStep(dt);
    if (AppConfig::IsLoading()) return;
    if (engine::SceneManager::GetActiveScene().buildIndex() == BuildIndex(SceneId::Battle)) return;
    SpecialVehicleStep(dt);
}

void SpecialEvents::EatFoodSpeedStep(float dt) {
    if (!HudLink::EatSpeedBoost()) return;
    const float left = HudLink::EatFoodSpeedTime();
    if (left > 0) {
        Show(Btn_EatFoodSpeed.Get(), true);
        HudLink::SetEatFoodSpeed(true, left - dt);
        ShowTime(text_EatFoodSpeedTime.Get(), left - dt);
    } else {
        Show(Btn_EatFoodSpeed.Get(), false);
        HudLink::SetEatFoodSpeed(false, left);
    }
}

void SpecialEvents::SpecialVehicleStep(float dt) {
    PlayerInfo* info = PlayerInfo::Instance();
    if (!info || !info->isOpenSpecialVehicle) return;
    if (info->specialVehicleTime > 0) {
        Show(btn_Vehicle.Get(), true);
        info->specialVehicleTime -= dt;
        ShowTime(text_VehicleTime.Get(), info->specialVehicleTime);
        return;
    }
    Show(btn_Vehicle.Get(), false);
    PlayerController* player = PlayerController::Instance();
    // The earlier layer is restored before the carried stack is positioned.
    if (PlayerAnimation* animation = player ? player->playerAnimation.Get() : nullptr)
        animation->ChangeAnimLayer(info->beforeSpecialVehicleIndex);
    if (DailyResourceManager* carried = DailyResourceManager::Instance()) carried->SetBurgerPointPosition();
    // Clearing the flag makes the ending run once; later frames return at the top until the
    // vehicle is opened again.
    info->isOpenSpecialVehicle = false;
}

// Shared by both kinds of customer. Opening twice lists a customer once, and opening with a null
// customer only shows the button. Closing also sweeps out destroyed entries, and the button stays
// while anyone is left on the list.
void SpecialEvents::Event(std::vector<engine::Ref<Customer>>& list, engine::Button* button, bool isOpen,
                          Customer* customer) {
    if (isOpen) {
        Show(button, true);
        if (customer && std::find(list.begin(), list.end(), engine::Ref<Customer>(customer)) == list.end())
            list.emplace_back(customer);
        return;
    }
    std::erase_if(list, [customer](const engine::Ref<Customer>& c) { return !c || c.Get() == customer; });
    if (list.empty()) Show(button, false);
}

void SpecialEvents::SleepCustomerEvent(bool isOpen, Customer* customer) {
    Event(sleepCustomers, btn_Sleep.Get(), isOpen, customer);
}

void SpecialEvents::PhoneCustomerEvent(bool isOpen, Customer* customer) {
    Event(phoneCustomers, btn_Phone.Get(), isOpen, customer);
}

void SpecialEvents::LookForSpecialCustomers(int index) {
    std::vector<engine::Ref<Customer>>& list = index == 0 ? sleepCustomers : phoneCustomers;
    // Sweeping first matters for the count: three entries of which one has left make a valid tour
    // of two.
    DropGone(list);
    if (list.empty() || list.size() > 2) return;
    // The tour keeps its own Refs: a visited customer that leaves meanwhile is not followed, and the tour still ends
    // with the camera back on the player.
    const std::vector<engine::Ref<Customer>> visits = list;
    auto look = [](const engine::Ref<Customer>& c) {
        if (Customer* customer = c.Get(); customer && customer->gameObject()->activeInHierarchy())
            HudLink::SpecialLookAt(customer->transform(), false);
    };
    auto back = [] { HudLink::SpecialLookAt(nullptr, true); };
    // Pressing the button during a tour ends the running one and starts afresh, so two tours never
    // move the camera at once.
    tour_.Stop();
    engine::ActionSequence tour = engine::ActionKit::Callback([look, first = visits[0]] { look(first); });
    // With two customers the camera is on the first at 0 s, on the second at 1 s and back on the
    // player at 2 s; with one it is back at 1 s.
    if (visits.size() == 2) tour.Delay(kLookSeconds, [look, second = visits[1]] { look(second); });
    tour.Delay(kLookSeconds, back);
    tour_ = tour.Start(this);
}

void SpecialEvents::BeforeSceneLoad() {
    sleepCustomers.clear();
    phoneCustomers.clear();
    for (engine::Button* b : {btn_Sleep.Get(), btn_Phone.Get(), btn_Vehicle.Get(), Btn_EatFoodSpeed.Get()})
        Show(b, false);
}

}  // namespace gg
