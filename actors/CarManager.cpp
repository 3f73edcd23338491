/*
 * Spawns cars on a timer and keeps them in a queue. `CreateCar` takes one from the pool, dresses
 * it for the map and passes it to `UpdateWaitingTran`, which gives it a place, an order and its
 * destinations. From there the car drives itself and calls `UpdateCarWaitingTran` when it leaves,
 * which sends the remaining cars to their new places. `carsList`, `carWaitingTranList`, the marker
 * and `currentCarCount` together describe the queue and have to change together.
 */
#include "actors/CarManager.h"

#include <algorithm>

#include "actors/Car.h"
#include "actors/CustomerSpawner.h"
#include "actors/QueueLine.h"
#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"
#include "restaurant/save/PackSave.h"

namespace gg {

namespace {

bool HamburgerMap() {
    const AppConfig* cfg = AppConfig::Instance();
    return cfg && cfg->isMap_Hamburger;
}

// Only the spawner named "CustomerSpawner" decides; the setting of any other spawner is ignored.
bool SpecialCustomersOpen() {
    for (CustomerSpawner* spawner : engine::FindObjectsOfType<CustomerSpawner>())
        if (spawner->name() == "CustomerSpawner") return spawner->isOpenSpecialCustomer;
    return false;
}

}  // namespace

engine::Vector3 CarManager::QueueStep() {
    return QueueStepOf(HamburgerMap());
}

engine::Vector3 CarManager::QueueStepOf(bool hamburgerMap) {
    return hamburgerMap ? engine::Vector3{0, 3.5f, 0} : engine::Vector3{5.5f, 0, 0};
}

void CarManager::Update() {
    // The timer stands still while spawning is off or the queue is full, and goes on from the same
    // value afterwards.
    if (!isCreateCar || currentCarCount >= maxCarCount) return;
    if (time < interval) {
        time += engine::Time::deltaTime();
        return;
    }
    CreateCar();
    // Also reset when the pool gave no car, so the next attempt comes a full interval later.
    time = 0;
}

void CarManager::CreateCar() {
    if (currentCarCount >= maxCarCount) return;
    PoolsManager* pools = PoolsManager::Instance();
    engine::GameObject* go = pools ? pools->GetObjectFromPoolWithName("Car") : nullptr;
    Car* car = go ? go->GetComponent<Car>() : nullptr;
    if (!car) return;
    go->transform()->SetParent(createTran);
    go->transform()->SetLocalPosition({});
    go->SetActive(true);
    const AppConfig* cfg = AppConfig::Instance();
    if (cfg && cfg->isMap_Hamburger) {
        const bool vip = SpecialCustomersOpen();
        // The last two pictures are those of the special cars.
        const int pictures = static_cast<int>(car->spriteList.size()) - (vip ? 0 : 2);
        // With six pictures an ordinary car draws from 0 to 3 and a special one from 0 to 5. If
        // two or fewer exist, an ordinary car keeps its present sprite.
        if (pictures > 0 && car->selfSpriteRender)
            car->selfSpriteRender->sprite =
                car->spriteList[static_cast<std::size_t>(engine::Random::Range(0, pictures))];
        car->carType = vip ? CarType::Vip : CarType::Normal;
    } else if (cfg && cfg->isMap_Hospital) {
        car->carType = CarType::Normal;
    }
    PackSave* save = engine::FindObjectOfType<PackSave>(true);
    car->packCashDesk = save ? save->PackCashDeskAt(0) : nullptr;
    go->transform()->SetLocalPosition({});
    UpdateWaitingTran(*car);
    ++currentCarCount;
}

int CarManager::SelectCarFoodCount() {
    // The upper bound is exclusive, hence the + 1: star level 3 gives 1 to 3 boxes, and level 0 is
    // raised to 1 so that a car orders at least one.
    return engine::Random::Range(1, std::max(1, HudLink::StarLevel()) + 1);
}

void CarManager::UpdateWaitingTran(Car& car) {
    engine::Transform* marker = waitingTran.Get();
    if (!marker) return;
    car.waitingTran = JoinQueue(*marker, QueueStep(), carWaitingTranList);
    car.targetTran = targetTran;
    // Without an exit marker the car will leave towards the spot where it stands now.
    car.leaveTran = leaveTran ? leaveTran->position() : car.transform()->position();
    car.packageNumber = car.packageCount = SelectCarFoodCount();
    car.ShowPackage(false);
    // A pooled car still carries the status its last visit ended with; without this reset it would
    // go straight back to the pool on arrival.
    car.carStatues = CarStatus::Coming;
    car.carManager = this;
    car.MoveToTarget();
    carsList.emplace_back(&car);
}

void CarManager::UpdateCarWaitingTran() {
    MoveQueueUp(carsList, carWaitingTranList, waitingTran.Get(), QueueStep(), currentCarCount,
                [](Car& car, const engine::Vector3& place) {
                    car.waitingTran = place;
                    car.MoveToTarget();
                    // Back to Moving, so the car has to arrive at its new place before its
                    // distance to the loading spot is tested again.
                    car.carStatues = CarStatus::Moving;
                });
}

}  // namespace gg
