#include "actors/PlayerCollider.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "restaurant/furniture/ColliderComp.h"

namespace gg {

void PlayerCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (!other || !other->gameObject()->GetComponent<ColliderComp>()) return;
    StopAllCoroutines();
}

}  // namespace gg
