#pragma once
// The car queue of the pack cash desk: while spawning is on, a car comes every `interval` seconds up to `maxCarCount`.
// Each newcomer takes the place one step behind the last (3.5 up on the hamburger map, 5.5 to the right elsewhere;
// the first place is the loading spot); when the head drives off, the others move up one place.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class Car;

class CarManager : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> createTran;
    /// The loading spot at the pack cash desk.
    engine::Ref<engine::Transform> targetTran;
    /// The moving end-of-queue marker; it starts one step before the loading spot.
    engine::Ref<engine::Transform> waitingTran;
    engine::Ref<engine::Transform> leaveTran;
    std::vector<engine::Vector3> carWaitingTranList;
    std::vector<engine::Ref<Car>> carsList;
    /// Cars come once the pack cash desk is built; saved.
    bool isCreateCar = false;
    int currentCarCount = 0;
    int maxCarCount = 3;
    float time = 0;
    float interval = 8;

    void Update() override;

    /// One more car, unless the queue is full.
    void CreateCar();
    /// Appends `car` to the queue.
    void UpdateWaitingTran(Car& car);
    /// Boxes a car orders: 1 to the HUD's star level.
    static int SelectCarFoodCount();
    /// The head has left: the others move up one place.
    void UpdateCarWaitingTran();
    /// One queue step on the current map.
    static engine::Vector3 QueueStep();
    /// One queue step on the hamburger map (up along the road) or the others (along the road away from the room).
    static engine::Vector3 QueueStepOf(bool hamburgerMap);
};

}  // namespace gg
