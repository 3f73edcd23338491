#pragma once
// A take-away customer: it walks to the take-away counter, orders 18 to 22 burgers and waits five minutes for them.
// The player hands burgers over through the customer's own trigger, which is on only while it waits there. A
// complete order opens the take-away phone panel (which pays) and the customer leaves happy, carrying its burgers;
// an order still open when the clock runs out makes it angry, and after 3 s it leaves with whatever it holds, unpaid.
// Driven by its own status, one step per frame once it has arrived.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class Collider2D;
class NavMeshAgent;
class Text;
}  // namespace engine

namespace gg {

class CustomerResource;
class TakeAwayCustomerSpawner;
class WaitTimeCounter;

enum class TakeAwayCustomerStatus { Coming = 0, Waiting = 1, Angry = 2, LeavingToDoor = 3, DoorLeavingToDestroy = 4 };

class TakeAwayCustomer : public engine::Behaviour {
public:
    /// How long the angry customer stands before it leaves.
    static constexpr float kAngrySeconds = 3;
    /// While leaving: the happy effect's quiet span, and the wait before it shows.
    static constexpr float kHappyQuietSeconds = 3;
    static constexpr float kHappyWaitSeconds = 2;
    static constexpr float kArriveDistance = 0.1f;

    engine::Ref<engine::NavMeshAgent> agent;
    /// The hand-over trigger; its object is active only while the customer waits at the counter.
    engine::Ref<engine::Collider2D> coll;
    /// Booleans "run", "hold", "holdRun".
    engine::Ref<engine::Animator> anim;
    engine::Ref<CustomerResource> customerResource;
    engine::Ref<TakeAwayCustomerSpawner> takeAwayCustomerSpawner;
    TakeAwayCustomerStatus takeAwayCustomerStatus = TakeAwayCustomerStatus::Coming;
    /// Timer of the happy effects while leaving.
    float time = 0;
    /// The order's five-minute countdown; it runs only while the customer waits.
    engine::Ref<WaitTimeCounter> waitTimeCounter;
    engine::Vector3 targetTran;
    engine::Vector3 leaveToDoorTran;
    engine::Vector3 doorLeaveToDestroyTran;
    /// Burgers still to be handed over.
    int takeAwayCount = 0;
    /// Burgers ordered.
    int takeAwayNumber = 0;
    /// The order display above the customer and its "handed/ordered" text.
    engine::Ref<engine::GameObject> obj_ShowPanel;
    engine::Ref<engine::Text> text_Count;
    /// 0 angry, 1 and 2 happy.
    std::vector<engine::Ref<engine::GameObject>> particle;
    /// Played when the order is shown, with sound effects on.
    engine::Ref<engine::AudioSource> audioSource;

    void Awake() override;
    void Update() override;

    /// A visit starts: display, effects and hand-over trigger off, the happy timer at 0.
    void BeginVisit();
    /// At the counter: the order is shown, its clock starts, the phone panel is prepared and the trigger opens.
    void ShowPanel();
    bool ReachedDestinationOrGaveUp() const;
    static float GetDistance(const engine::Vector3& startPoint, const engine::Vector3& endPoint);
    /// Sends the customer toward `destination`.
    void SetDestination(const engine::Vector3& destination);

    /// Whether the angry and the happy routines run now (each runs one copy at most).
    bool angryRunning() const { return angry_.running(); }
    bool happyRunning() const { return happy_.running(); }

private:
    engine::Routine RangHappy();
    engine::Routine Angry();
    void SetAnim(const char* flag, bool value);
    void ShowCount();
    void ShowParticle(std::size_t index, bool shown);
    void SetHandOverOpen(bool open);
    /// Leaves toward the door, facing it.
    void LeaveToDoor();

    engine::RoutineHandle angry_;
    engine::RoutineHandle happy_;
    /// The count the display shows now (-1: nothing yet).
    int shownCount_ = -1;
};

}  // namespace gg
