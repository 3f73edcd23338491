/*
 * Drives one take-away customer from its arrival to its return to the pool. Update acts as a state
 * machine that moves on only when the agent has arrived: Coming, Waiting, then either straight to
 * LeavingToDoor or through Angry, and at last DoorLeavingToDestroy. Waiting watches two values
 * that change elsewhere, the burgers still owed and the wait clock. The coroutines cover the timed
 * parts, the angry pause and the happy effects on the way out.
 */
#include "actors/TakeAwayCustomer.h"

#include "actors/PhoneManager.h"
#include "actors/TakeAwayCustomerSpawner.h"
#include "actors/customer/CustomerResource.h"
#include "core/AudioManager.h"
#include "core/PoolsManager.h"
#include "core/WaitTimeCounter.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Text.h"

namespace gg {

namespace {

TakeAwayPhonePanel* Panel() {
    PhoneManager* phones = PhoneManager::Instance();
    return phones ? phones->phonePanel_TakeAway.Get() : nullptr;
}

void ShowPhoneButton(bool shown) {
    if (PhoneManager* phones = PhoneManager::Instance()) phones->ShowTakeAwayButton(shown);
}

}  // namespace

void TakeAwayCustomer::Awake() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    if (!anim) anim = GetComponent<engine::Animator>();
    if (engine::NavMeshAgent* a = agent.Get()) {
        // Keeps the agent from rotating the object or tilting it to the navigation surface, either
        // of which would turn a flat sprite away from the camera.
        a->updateRotation = false;
        a->updateUpAxis = false;
    }
    BeginVisit();
}

// Resets only display, hand-over trigger and timer; status, order counts and destinations are left
// as they are.
void TakeAwayCustomer::BeginVisit() {
    // A pooled customer may come back with the last visit's effects or display still on.
    if (obj_ShowPanel) obj_ShowPanel->SetActive(false);
    for (std::size_t i = 0; i < particle.size(); ++i) ShowParticle(i, false);
    SetHandOverOpen(false);
    time = 0;
    // No real count is -1, so the next ShowCount is certain to write the text.
    shownCount_ = -1;
}

void TakeAwayCustomer::SetAnim(const char* flag, bool value) {
    if (engine::Animator* a = anim.Get()) a->SetBool(flag, value);
}

void TakeAwayCustomer::ShowParticle(std::size_t index, bool shown) {
    if (index >= particle.size()) return;
    if (engine::GameObject* effect = particle[index].Get(); effect && effect->activeSelf() != shown)
        effect->SetActive(shown);
}

void TakeAwayCustomer::SetHandOverOpen(bool open) {
    if (engine::Collider2D* trigger = coll.Get(); trigger && trigger->gameObject()->activeSelf() != open)
        trigger->gameObject()->SetActive(open);
}

// The remaining distance means nothing while a path is still being computed, so a pending path
// counts as not arrived. Without an agent this stays false and the customer never changes state.
bool TakeAwayCustomer::ReachedDestinationOrGaveUp() const {
    const engine::NavMeshAgent* a = agent.Get();
    return a && !a->pathPending() && a->remainingDistance() < kArriveDistance;
}

float TakeAwayCustomer::GetDistance(const engine::Vector3& startPoint, const engine::Vector3& endPoint) {
    return engine::Vector3::Distance(startPoint, endPoint);
}

void TakeAwayCustomer::SetDestination(const engine::Vector3& destination) {
    if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(destination);
}

void TakeAwayCustomer::ShowCount() {
    // Called every frame while the customer waits: only a change is written.
    const int handed = takeAwayNumber - takeAwayCount;
    if (shownCount_ == handed) return;
    shownCount_ = handed;
    if (engine::Text* text = text_Count.Get())
        text->text = std::to_string(handed) + "/" + std::to_string(takeAwayNumber);
}

// Both endings, served and angry, leave through here. Since a pending path does not count as
// arrival, the spot where the customer stands is not taken for the door.
void TakeAwayCustomer::LeaveToDoor() {
    SetDestination(leaveToDoorTran);
    transform()->SetLocalScale({-1, 1, 0});
    takeAwayCustomerStatus = TakeAwayCustomerStatus::LeavingToDoor;
}

void TakeAwayCustomer::Update() {
    const bool leaving = takeAwayCustomerStatus == TakeAwayCustomerStatus::LeavingToDoor ||
                         takeAwayCustomerStatus == TakeAwayCustomerStatus::DoorLeavingToDestroy;
    if (leaving) {
        if (time < kHappyQuietSeconds) {
            time += engine::Time::deltaTime();
            ShowParticle(1, false);
            ShowParticle(2, false);
        } else if (!happy_.running()) {
            // One copy at a time: a copy started every frame would keep resetting the timer for its 2 s.
            happy_ = StartCoroutine(RangHappy());
        }
    }
    if (!ReachedDestinationOrGaveUp()) return;

    switch (takeAwayCustomerStatus) {
        case TakeAwayCustomerStatus::Coming:
            // Arrival by the agent's own measure is not enough: the real distance to the target
            // must be short too, so an agent that finished some other path keeps Coming.
            if (GetDistance(transform()->position(), targetTran) >= kArriveDistance) break;
            SetAnim("run", false);
            takeAwayCustomerStatus = TakeAwayCustomerStatus::Waiting;
            ShowPanel();
            break;
        case TakeAwayCustomerStatus::Waiting: {
            ShowCount();
            WaitTimeCounter* clock = waitTimeCounter.Get();
            // There is no break after the timeout. If the last burger arrives in the frame in
            // which the clock runs out, the code below overwrites Angry and the order counts as
            // complete.
            if (clock && clock->timeCounter <= 0) takeAwayCustomerStatus = TakeAwayCustomerStatus::Angry;
            if (takeAwayCount > 0) break;
            // Complete: the phone panel opens and pays; the customer carries its burgers out.
            SetHandOverOpen(false);
            if (PhoneManager* phones = PhoneManager::Instance()) phones->Btn_TakeAway_Click();
            if (clock) clock->isAction = false;
            if (obj_ShowPanel) obj_ShowPanel->SetActive(false);
            SetAnim("hold", false);
            SetAnim("holdRun", true);
            LeaveToDoor();
            break;
        }
        case TakeAwayCustomerStatus::Angry:
            // One copy: later copies would send a customer that has reached the door back to it.
            if (!angry_.running()) angry_ = StartCoroutine(Angry());
            break;
        case TakeAwayCustomerStatus::LeavingToDoor:
            SetHandOverOpen(false);
            // The panel is released only if it still points at this customer, so an order prepared
            // for another one survives.
            if (TakeAwayPhonePanel* panel = Panel(); panel && panel->takeAwayCustomer.Get() == this)
                panel->takeAwayCustomer.Reset();
            takeAwayCustomerStatus = TakeAwayCustomerStatus::DoorLeavingToDestroy;
            SetDestination(doorLeaveToDestroyTran);
            transform()->SetLocalScale({1, 1, 0});
            break;
        case TakeAwayCustomerStatus::DoorLeavingToDestroy:
            // As on arrival, the true distance decides, so the customer is not pooled while still
            // away from its final point.
            if (GetDistance(transform()->position(), doorLeaveToDestroyTran) >= kArriveDistance) break;
            // The burgers go with the customer; the stack forgets them, so the next visit starts empty.
            if (CustomerResource* hands = customerResource.Get()) hands->DestroyHeld();
            // The spawner's flag stays set through the whole walk out and is cleared here only
            // once the customer is done.
            if (TakeAwayCustomerSpawner* spawner = takeAwayCustomerSpawner.Get())
                spawner->isCreateTakeAwayCustomer = false;
            if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(gameObject());
            break;
    }
}

void TakeAwayCustomer::ShowPanel() {
    shownCount_ = -1;
    ShowCount();
    WaitTimeCounter* clock = waitTimeCounter.Get();
    if (clock) {
        // The clock is filled and started before the panel receives it in PrepareOrder. Without a
        // clock the order is not prepared on the panel, and Waiting can never time out.
        clock->timeCounter = WaitTimeCounter::kWaitSeconds;
        clock->isAction = true;
    }
    if (obj_ShowPanel) obj_ShowPanel->SetActive(true);
    if (TakeAwayPhonePanel* panel = Panel(); panel && clock) panel->PrepareOrder(*this, *clock);
    ShowPhoneButton(true);
    SetHandOverOpen(true);
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->isOpenSoundEffects && audioSource)
        audioSource->Play();
}

engine::Routine TakeAwayCustomer::RangHappy() {
    co_await engine::WaitForSeconds{kHappyWaitSeconds};
    time = 0;
    // The upper bound is exclusive, so this picks effect 1 or 2; effect 0 is the angry one.
    // Setting `time` to 0 begins a new quiet period before the next pick.
    ShowParticle(static_cast<std::size_t>(engine::Random::Range(1, 3)), true);
}

engine::Routine TakeAwayCustomer::Angry() {
    // An expired order takes no more burgers.
    SetHandOverOpen(false);
    if (obj_ShowPanel) obj_ShowPanel->SetActive(false);
    ShowPhoneButton(false);
    ShowParticle(0, true);
    // The status stays Angry during this pause, and Update starts no second copy while this one
    // runs.
    co_await engine::WaitForSeconds{kAngrySeconds};
    ShowParticle(0, false);
    if (WaitTimeCounter* clock = waitTimeCounter.Get()) clock->isAction = false;
    const CustomerResource* hands = customerResource.Get();
    // A partly served customer walks off with the carrying animation, one with nothing in hand
    // with the plain run.
    if (hands && hands->resCount >= 1) {
        SetAnim("hold", false);
        SetAnim("holdRun", true);
    } else {
        SetAnim("run", true);
    }
    // Comes last because it changes the status: from here on Update follows the walk to the door
    // instead of the anger.
    LeaveToDoor();
}

}  // namespace gg
