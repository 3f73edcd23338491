/*
 * Times a toilet visit, leaves the toilet dirty afterwards and keeps its look and the save's work
 * list in step with `isDirty`. Once `isStartTimeCounter` is set, Update counts up to
 * `timeCounter`, frees the toilet and moves the customer on; Clean later ends the dirty phase.
 * Both then have the ToiletSave update its status.
 */
#include "restaurant/furniture/Toilet.h"

#include "actors/customer/Customer.h"
#include "actors/customer/CustomerFSM.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/furniture/InteractiveList.h"
#include "restaurant/save/ToiletSave.h"

namespace gg {

void Toilet::Awake() {
    if (!toiletSave) toiletSave = engine::FindObjectOfType<ToiletSave>(true);
    if (ToiletSave* save = toiletSave.Get())
        save->AddInToiletSave({static_cast<int>(save->toiletSaveList.size()), this});
    else
        engine::Log::Warn("[Toilet] {} has no toilet save to register with", name());
}

void Toilet::Update() {
    // Applied on each frame, so a bare write to `isDirty`, as in MakeDirty, shows without a
    // further call.
    SetDirty(isDirty);
    if (!isStartTimeCounter) return;
    time += engine::Time::deltaTime();
    if (time < timeCounter) return;
    time = 0;
    isDirty = true;
    isStartTimeCounter = false;
    isUsing = false;
    // If the customer is gone by now, the toilet still turns dirty and free.
    if (Customer* c = customer.Get(); c && c->customerFSM)
        c->customerFSM->ChangeFSMStatus(CustomerState::AfterUsedToiletGoingToToiletDoor);
    customer = nullptr;
    if (ToiletSave* save = toiletSave.Get()) save->UpdateStatus();
}

void Toilet::SetDirty(bool dirty) {
    if (engine::SpriteRenderer* r = spriteRenderer.Get()) {
        const std::string& look = dirty ? dirtySprite : normalSprite;
        if (!look.empty()) r->sprite = look;
    }
    // Switched only on a change, since Update comes here every frame.
    if (engine::GameObject* s = sign.Get(); s && s->activeSelf() != dirty) s->SetActive(dirty);
}

void Toilet::Clean() {
    if (!isDirty) return;
    isDirty = false;
    SetDirty(false);
    if (DailyResourceManager* carried = DailyResourceManager::Instance())
        carried->AddDailyResource(static_cast<int>(ResourceKind::Garbage), {1, 1, 0}, transform());
    if (ToiletSave* save = toiletSave.Get()) save->UpdateStatus();
}

void Toilet::GetFurnitureStatusAndWaiter() {
    ToiletSave* save = toiletSave.Get();
    if (!save) return;
    // A dirty toilet that is inactive matches neither branch, so its list entry stays as it was.
    if (isDirty && gameObject()->activeInHierarchy())
        JoinList(save->InteractiveToiletList, this);
    else if (!isDirty)
        LeaveList(save->InteractiveToiletList, this);
}

bool Toilet::IsUsable() const {
    const engine::Transform* parent = transform()->parent();
    return !isDirty && !isUsing && (!parent || parent->gameObject()->activeInHierarchy());
}

}  // namespace gg
