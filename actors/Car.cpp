/*
 * Runs one car through its visit as a status machine that only advances while the nav agent
 * reports arrival. At the loading spot the car registers itself with the pack cash desk and stays
 * there until `packageCount` is 0. It then frees the desk, has `CarManager` move the queue up, and
 * drives to the exit, where it returns to the pool. `CarManager` sets the destinations and the
 * starting status, so a pooled car needs that setup before each visit.
 */
#include "actors/Car.h"

#include "actors/CarManager.h"
#include "core/AudioManager.h"
#include "core/PoolsManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/nav/NavMeshAgent.h"
#include "restaurant/furniture/PackCashDesk.h"

namespace gg {

void Car::Awake() {
    if (!agent) agent = GetComponent<engine::NavMeshAgent>();
    if (engine::NavMeshAgent* a = agent.Get()) {
        // The agent may move the car but not turn it, which keeps the flat sprite facing the
        // camera.
        a->updateRotation = false;
        a->updateUpAxis = false;
    }
    if (packageSign) packageSign->SetActive(false);
}

bool Car::Arrived() const {
    const engine::NavMeshAgent* a = agent.Get();
    return a && !a->pathPending() && a->remainingDistance() < 0.1f;
}

void Car::Update() {
    if (!Arrived()) return;
    switch (carStatues) {
        case CarStatus::Coming:
            carStatues = CarStatus::Moving;
            break;
        case CarStatus::Moving:
            carStatues = CarStatus::Waiting;
            break;
        case CarStatus::Waiting:
            // A car further back in the queue has also arrived at its own place, but it is a whole
            // queue step away from the loading spot, so it stays in Waiting until the manager
            // moves it up.
            if (targetTran &&
                engine::Vector3::Distance(transform()->position(), targetTran->position()) < kLoadingDistance)
                carStatues = CarStatus::WaitingPackage;
            break;
        case CarStatus::WaitingPackage: {
            PackCashDesk* desk = packCashDesk.Get();
            if (desk) {
                desk->car = this;
                desk->hadCar = true;
            }
            ShowPackage(true);
            if (packageCount != 0) break;
            ShowPackage(false);
            if (desk) desk->hadCar = false;
            carStatues = CarStatus::Leaving;
            break;
        }
        case CarStatus::Leaving:
            // Clears the desk's reference only while it still names this car, so another car's
            // registration survives.
            if (PackCashDesk* desk = packCashDesk.Get(); desk && desk->car.Get() == this) desk->car.Reset();
            if (AudioManager* audio = AudioManager::Instance(); audio && audio->isOpenSoundEffects && audioSource)
                audioSource->Play();
            if (CarManager* manager = carManager.Get()) manager->UpdateCarWaitingTran();
            MoveToLeave();
            carStatues = CarStatus::UpdateCar;
            break;
        // The arrival check at the top now refers to the exit, so the car is pooled only at the
        // end of that drive.
        case CarStatus::UpdateCar:
            if (PoolsManager* pools = PoolsManager::Instance()) pools->ReturnObjectToPool(gameObject());
            break;
    }
}

void Car::ShowPackage(bool isActive) {
    // Called every frame while the car waits: only what changed is written.
    if (packageSign && packageSign->activeSelf() != isActive) packageSign->SetActive(isActive);
    // The initial -1 matches no real count, so the first call writes the text even for 0.
    if (shownCount_ == packageCount) return;
    shownCount_ = packageCount;
    packageCountText = std::to_string(packageCount);
}

void Car::MoveToLeave() {
    if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(leaveTran);
}

void Car::MoveToTarget() {
    if (engine::NavMeshAgent* a = agent.Get()) a->SetDestination(waitingTran);
}

}  // namespace gg
