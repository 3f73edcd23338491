/*
 * Works a counter on a timer. Each frame `Update` takes the counter that matches `casherType` and
 * either idles, when there is nothing to serve or the counter is busy, or counts towards the
 * interval and then serves one item. The collect animation and the marker's `isCashing` follow
 * that choice. The counter's own `isCashing` is a separate flag, which `ClearStuckFlag` watches
 * after each step.
 */
#include "actors/Casher.h"

#include <algorithm>

#include "actors/Car.h"
#include "engine/anim/Animator.h"
#include "engine/time/Time.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/CirCleCollider.h"
#include "restaurant/furniture/PackCashDesk.h"
#include "restaurant/furniture/PackTable.h"

namespace gg {

void Casher::Awake() {
    if (!anim) anim = GetComponent<engine::Animator>();
}

void Casher::SetCollect(bool on) {
    if (engine::Animator* a = anim.Get()) a->SetBool("isCollect", on);
}

// Partial progress is lost: when work returns, the count starts from 0.
void Casher::Idle(CirCleCollider* marker) {
    time = 0;
    SetCollect(false);
    if (marker) marker->isCashing = false;
}

// The frame that returns true adds no time itself. With an interval of 1 and frames of 0.25 s,
// four calls count up and the fifth returns true.
bool Casher::Count(float interval, CirCleCollider* marker) {
    timeCashInterval = interval;
    if (time < interval) {
        time += engine::Time::deltaTime();
        SetCollect(true);
        if (marker) marker->isCashing = true;
        return false;
    }
    time = 0;
    return true;
}

// Works on the counter's own flag through the reference. Any frame that finds the flag down
// restarts the 5 s, so separate short servings never add up.
void Casher::ClearStuckFlag(bool& isCashing) {
    if (!isCashing) {
        resetTime = 0;
        return;
    }
    if (resetTime < kStuckSeconds) {
        resetTime += engine::Time::deltaTime();
        return;
    }
    resetTime = 0;
    isCashing = false;
}

void Casher::Update() {
    switch (casherType) {
        case CasherType::CashDesk_Casher: {
            CashDesk* desk = cashDesk.Get();
            if (!desk) return;
            CirCleCollider* marker = desk->circleCollider.Get();
            if (desk->hamburgerCount < 1 || !desk->HadCustomer || desk->isCashing)
                Idle(marker);
            else if (Count(desk->speed, marker))
                desk->WaiterTakeFood();
            ClearStuckFlag(desk->isCashing);
            break;
        }
        case CasherType::PackTable_Casher: {
            PackTable* table = packTable.Get();
            if (!table) return;
            CirCleCollider* marker = table->circleCollider.Get();
            // The packer works four times as fast as the table's `speed` suggests, down to the
            // minimum: a speed of 2 gives 0.5 s, while 1 would give 0.25 s and is raised to 0.3 s.
            // A set `isCashing` is cleared at once here, so it costs the packer the count so far
            // rather than a 5 s wait.
            if (table->hamburgerCount < 1 || table->isCashing || table->isPackBoxMoving) {
                Idle(marker);
                table->isCashing = false;
            } else if (Count(std::max(table->speed * 0.25f, kMinPackInterval), marker)) {
                table->PackFood(false);
            }
            ClearStuckFlag(table->isCashing);
            break;
        }
        case CasherType::PackCashDesk_Casher: {
            PackCashDesk* desk = packCashDesk.Get();
            if (!desk) return;
            CirCleCollider* marker = desk->circleCollider.Get();
            if (desk->packBoxCount < 1 || !desk->hadCar || desk->isCashing) {
                Idle(marker);
            } else if (Count(desk->speed, marker)) {
                // The car reference can be empty even though `hadCar` is set, so the loading point
                // may be passed as null.
                Car* car = desk->car.Get();
                desk->TakePackedBox(car ? car->point.Get() : nullptr, false);
            }
            ClearStuckFlag(desk->isCashing);
            break;
        }
        case CasherType::None:
            break;
    }
}

}  // namespace gg
