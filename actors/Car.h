#pragma once
// A car of the drive-through: it drives from the street into the car queue, moves up as the cars ahead leave, waits
// at the loading spot of the pack cash desk while the desk loads its boxes (each paid as it is loaded), then drives
// off and goes back to its pool. It is driven by its own status, one step per frame once it has arrived.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class AudioSource;
class NavMeshAgent;
class SpriteRenderer;
}  // namespace engine

namespace gg {

class CarManager;
class PackCashDesk;

enum class CarStatus { Coming = 0, Moving = 1, Waiting = 2, WaitingPackage = 3, Leaving = 4, UpdateCar = 5 };
enum class CarType { Normal = 0, Vip = 1 };

class Car : public engine::Behaviour {
public:
    /// Closer than this to the loading spot, the car is loaded.
    static constexpr float kLoadingDistance = 0.175f;

    engine::Ref<engine::NavMeshAgent> agent;
    engine::Ref<engine::SpriteRenderer> selfSpriteRender;
    engine::Ref<CarManager> carManager;
    /// Car pictures.
    std::vector<std::string> spriteList;
    CarType carType = CarType::Normal;
    CarStatus carStatues = CarStatus::Coming;
    engine::Vector3 waitingTran;
    engine::Ref<engine::Transform> targetTran;
    engine::Vector3 leaveTran;
    engine::Ref<engine::GameObject> packageSign;
    int packageCount = 0;
    int packageNumber = 0;
    std::string packageCountText;
    engine::Ref<PackCashDesk> packCashDesk;
    /// Where the pack cash desk puts the boxes.
    engine::Ref<engine::Transform> point;
    /// Played when the car drives off, with sound effects on.
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void Update() override;

    void ShowPackage(bool isActive);
    void MoveToLeave();
    void MoveToTarget();
    /// No path pending and less than 0.1 left.
    bool Arrived() const;

private:
    /// The count the order display shows now (-1: nothing yet).
    int shownCount_ = -1;
};

}  // namespace gg
