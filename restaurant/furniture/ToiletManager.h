#pragma once
// One toilet block: it chooses free toilets for the customers and runs the waiting line in front of the block. The
// line is a marker that moves 0.7 down for every customer who joins and 0.7 up when the front customer leaves for a
// toilet; the others move up to the places before theirs.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class Customer;
class Toilet;
class ToiletSave;

class ToiletManager : public engine::Behaviour {
public:
    /// One place of the waiting line, downward.
    static constexpr float kLineStep = 0.7f;
    engine::Ref<ToiletSave> toiletSave;
    /// The money pile where toilet visits pay.
    engine::Ref<engine::Transform> toiletCreateMoneyPoint;
    /// The point in front of the toilet block.
    engine::Ref<engine::Transform> toiletDoorTran;
    /// Usable toilets found by the last ReturnToilet.
    int canUseToiletCount = 0;
    /// The marker of the next free place in the waiting line.
    engine::Ref<engine::Transform> customerWaitingArea;
    int waitingCustomerCount = 0;
    /// One door animator per toilet, by toilet number.
    std::vector<engine::Ref<engine::Animator>> doorAnimList;
    /// One exit trigger per toilet, by toilet number.
    std::vector<engine::Ref<engine::GameObject>> doorExitCollider;
    /// The waiting line, front first.
    std::vector<engine::Ref<Customer>> customerList;
    /// The line's places, in joining order.
    std::vector<engine::Vector3> customerWaitingList;

    void Awake() override;

    /// A free toilet, drawn at random among the usable ones, or null; refreshes `canUseToiletCount`.
    Toilet* ReturnToilet();
    /// `customer` joins the end of the waiting line.
    void UpdateWaitingTransform(Customer* customer);
    /// The front customer leaves the line for a toilet and the others move up.
    void UpdateCustomerWaitTransform();

    /// The scene's toilet block: the one its toilet save names, else the first one found.
    static ToiletManager* Find();
};

}  // namespace gg
