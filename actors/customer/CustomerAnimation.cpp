/*
 * Packs the pose flags into one number and rewrites the animator's booleans only when that number
 * or the controller differs from the last write. The writes run in a fixed order in which later
 * poses correct earlier ones, so reordering the blocks changes the resulting pose.
 */
#include "actors/customer/CustomerAnimation.h"

#include "data/AppConfig.h"

namespace gg {

void CustomerAnimation::SetAnimation() {
    engine::Animator* a = anim.Get();
    if (!a) return;
    const bool hospital = AppConfig::Instance() && AppConfig::Instance()->isMap_Hospital;
    // Each flag shifts the earlier ones up: of 14, `isMoving` alone gives bit 12, 4096, and 4097
    // on the hospital map. The initial all-ones value cannot occur, so the first call always
    // writes.
    unsigned flags = 0;
    for (bool f : {isIdle, isMoving, isHold, isHoldRun, isEating, isFace, GoingToToilet, WaitingToilet, UsingToilet,
                   TakingPhone, PhoneWaiting, Sleeping, isHospitalAfterEatRunning, hospital})
        flags = flags << 1 | (f ? 1u : 0u);
    const void* controller = a->runtimeAnimatorController().get();
    if (flags == lastFlags_ && controller == lastController_) return;
    lastFlags_ = flags;
    lastController_ = controller;
    if (isIdle) {
        for (const char* n : {"run", "hold", "holdRun", "eat"}) a->SetBool(n, false);
    }
    if (isMoving) {
        for (const char* n : {"eat", "ToiletRun", "UsingToilet"}) a->SetBool(n, false);
        a->SetBool("run", true);
    } else {
        a->SetBool("run", false);
    }
    // Holding wins over moving: with both set, `run` ends false.
    if (isHold) {
        a->SetBool("run", false);
        a->SetBool("hold", true);
    }
    if (isHoldRun) {
        a->SetBool("hold", false);
        a->SetBool("holdRun", true);
    }
    if (isEating) {
        a->SetBool("holdRun", false);
        a->SetBool(isFace ? "eatFace" : "eat", true);
    } else {
        a->SetBool("eat", false);
        a->SetBool("eatFace", false);
    }
    if (isHospitalAfterEatRunning) {
        a->SetBool("eatFace", false);
        a->SetBool("eat", true);
    } else if (const AppConfig* cfg = AppConfig::Instance(); cfg && cfg->isMap_Hospital) {
        // On the hospital map `eat` stays true only for the run after the meal.
        a->SetBool("eat", false);
    }
    a->SetBool("ToiletRun", GoingToToilet);
    a->SetBool("ToiletIdle", WaitingToilet);
    a->SetBool("UsingToilet", UsingToilet);
    a->SetBool("TakingPhone", TakingPhone);
    a->SetBool("PhoneWaiting", PhoneWaiting);
    a->SetBool("Sleeping", Sleeping);
}

// Only the flags change here; the animator follows at the next SetAnimation.
void CustomerAnimation::InitAnim() {
    TakingPhone = PhoneWaiting = Sleeping = isHospitalAfterEatRunning = false;
    isHold = isHoldRun = isEating = isFace = false;
    GoingToToilet = WaitingToilet = UsingToilet = false;
}

}  // namespace gg
