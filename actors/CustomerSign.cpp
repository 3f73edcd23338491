/*
 * Fills three progress rings over a customer and acts when one is full. The phone and sleep rings
 * run on flags that `CustomerCollider` sets while the player stands near; completing one ends the
 * customer's state through the spawner and pays the player. The toilet ring is started by
 * `StartToiletSign`, runs by itself and pays nothing. Each ring keeps its own flag and timer, and
 * a lowered flag empties the ring on the next update.
 */
#include "actors/CustomerSign.h"

#include "actors/CustomerSpawner.h"
#include "actors/PlayerController.h"
#include "actors/customer/Customer.h"
#include "core/HudLink.h"
#include "engine/core/GameObject.h"
#include "engine/time/Time.h"
#include "restaurant/money/MoneyManager.h"

namespace gg {

// Expects the ring to sit inside a sign object that sits inside a canvas. The sign is switched as
// a whole; a ring without a parent is switched by itself.
void CustomerSign::ShowSign(const engine::Ref<engine::Image>& ring, bool shown) {
    engine::Image* image = ring.Get();
    if (!image) return;
    engine::Transform* sign = image->transform()->parent();
    if (!sign) {
        image->gameObject()->SetActive(shown);
        return;
    }
    sign->gameObject()->SetActive(shown);
    // The signs' canvas is switched off while none shows: ten idle canvases cost a busy floor a good part of its
    // frame.
    engine::Transform* canvas = sign->parent();
    if (!canvas) return;
    bool any = false;
    // Reads each sign's own active flag, which does not depend on the canvas. A check through the
    // hierarchy would find every sign hidden under a switched-off canvas and never switch it on
    // again.
    for (int i = 0; i < canvas->childCount(); ++i) any = any || canvas->GetChild(i)->gameObject()->activeSelf();
    canvas->gameObject()->SetActive(any);
}

void CustomerSign::Start() {
    if (!customer) customer = GetComponentInParent<Customer>();
    ShowSign(bluePhoneSign, false);
    ShowSign(blueSleepSign, false);
    ShowSign(blueUsingToilet, false);
}

void CustomerSign::ShowSleepSign() {
    ShowSign(blueSleepSign, true);
}
void CustomerSign::CloseSleepSign() {
    ShowSign(blueSleepSign, false);
}
void CustomerSign::ShowPhoneSign() {
    ShowSign(bluePhoneSign, true);
}
void CustomerSign::ClosePhoneSign() {
    ShowSign(bluePhoneSign, false);
}

// Calling it again during a run starts the ring over from empty.
void CustomerSign::StartToiletSign() {
    isUsingToilet = true;
    status_UsingToilet_Time = 0;
    ShowSign(blueUsingToilet, true);
}

void CustomerSign::Update() {
    const float dt = engine::Time::deltaTime();
    PhoneRing(dt);
    SleepRing(dt);
    ToiletRing(dt);
}

void CustomerSign::PhoneRing(float dt) {
    const Customer* c = customer.Get();
    // Drops the flag once the customer is gone or off the phone. This also guarantees that `c` is
    // not null further down, where it is used without a check.
    if (isTakingPhone && !(c && c->isPhone)) isTakingPhone = false;
    if (!isTakingPhone) {
        // Progress is not kept: if the player steps away, the next attempt starts from an empty
        // ring.
        status_TakingPhone_Time = 0;
        if (bluePhoneSign) bluePhoneSign->fillAmount = 0;
        return;
    }
    status_TakingPhone_Time += dt;
    // The fill is the elapsed share of the time, so half of `kHelpSeconds` shows half a ring.
    if (bluePhoneSign) bluePhoneSign->fillAmount = status_TakingPhone_Time / kHelpSeconds;
    if (status_TakingPhone_Time < kHelpSeconds) return;
    // Flag and timer are cleared in the same frame as the payout, so one full ring pays once.
    isTakingPhone = false;
    status_TakingPhone_Time = 0;
    if (CustomerSpawner* spawner = CustomerSpawner::Find(c->isIceCreamCustomer)) spawner->EndTalkingPhone();
    Pay();
}

void CustomerSign::SleepRing(float dt) {
    const Customer* c = customer.Get();
    // Same guard as for the phone: past this point an active ring means that `c` exists and is
    // asleep.
    if (isSleep && !(c && c->customerState == CustomerState::Sleeping)) isSleep = false;
    if (!isSleep) {
        status_Sleep_Time = 0;
        if (blueSleepSign) blueSleepSign->fillAmount = 0;
        return;
    }
    status_Sleep_Time += dt;
    if (blueSleepSign) blueSleepSign->fillAmount = status_Sleep_Time / kHelpSeconds;
    if (status_Sleep_Time < kHelpSeconds) return;
    isSleep = false;
    status_Sleep_Time = 0;
    CustomerSpawner* spawner = CustomerSpawner::Find(c->isIceCreamCustomer);
    // Wakes the customer the spawner has on record as sleeping; with no spawner or no sleeper this
    // step is skipped, but the payment still follows.
    if (Customer* sleeper = spawner ? spawner->sleepingCustomer.Get() : nullptr) sleeper->EndSleeping();
    Pay();
}

void CustomerSign::ToiletRing(float dt) {
    if (!isUsingToilet) {
        status_UsingToilet_Time = 0;
        if (blueUsingToilet) blueUsingToilet->fillAmount = 0;
        return;
    }
    status_UsingToilet_Time += dt;
    if (blueUsingToilet) blueUsingToilet->fillAmount = status_UsingToilet_Time / kToiletSeconds;
    if (status_UsingToilet_Time < kToiletSeconds) return;
    isUsingToilet = false;
    status_UsingToilet_Time = 0;
    // The ring hides its own sign when it finishes, whereas the phone and sleep rings leave theirs
    // to the Close methods.
    ShowSign(blueUsingToilet, false);
}

void CustomerSign::Pay() {
    PlayerController* player = PlayerController::Instance();
    // Only the money animation needs the player's position; the amount and the sound go to the HUD
    // either way.
    if (MoneyManager* money = MoneyManager::Instance(); money && player)
        money->MoneyAnim(player->transform()->position());
    HudLink::UpdateEndMoney(kHelpMoney);
    HudLink::PlaySound("Money");
}

}  // namespace gg
