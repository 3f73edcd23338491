#include "restaurant/furniture/DoorAnim.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/tween/DOTween.h"

namespace gg {

void DoorAnim::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("DoorCollider")) return;
    std::erase_if(Objects, [](const engine::Ref<engine::GameObject>& o) { return !o || !o->activeInHierarchy(); });
    Objects.emplace_back(other->gameObject());
    Move(leftDoorMovedX, rightDoorMovedX);
}

void DoorAnim::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->CompareTag("DoorCollider")) return;
    engine::GameObject* leaving = other->gameObject();
    // One entry per exit, so a collider that entered twice still holds the door once.
    const auto it = std::find_if(Objects.begin(), Objects.end(),
                                 [leaving](const engine::Ref<engine::GameObject>& o) { return o.Get() == leaving; });
    if (it != Objects.end()) Objects.erase(it);
    std::erase_if(Objects, [](const engine::Ref<engine::GameObject>& o) { return !o || !o->activeInHierarchy(); });
    if (Objects.empty()) Move(leftDoorInitialX, rightDoorInitialX);
}

void DoorAnim::Move(float leftX, float rightX) {
    // The newer move replaces a move still under way, so an opening cannot be undone by a closing that started first.
    if (engine::GameObject* l = leftDoor.Get()) {
        engine::DOTween::Kill(l->transform());
        engine::DOLocalMoveX(l->transform(), leftX, kMoveSeconds);
    }
    if (engine::GameObject* r = rightDoor.Get()) {
        engine::DOTween::Kill(r->transform());
        engine::DOLocalMoveX(r->transform(), rightX, kMoveSeconds);
    }
}

}  // namespace gg
