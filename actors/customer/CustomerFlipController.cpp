/*
 * A collider entering the trigger is traced to its parent. The parent's name decides whether it
 * counts, and its x scale is then mirrored in place.
 */
#include "actors/customer/CustomerFlipController.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"

namespace gg {

void CustomerFlipController::OnTriggerEnter2D(engine::Collider2D* other) {
    engine::Transform* parent = other ? other->transform()->parent() : nullptr;
    if (!parent) return;
    const std::string& name = parent->gameObject()->name();
    const float scaleX = parent->localScale().x;
    const float y = parent->position().y;
    const float selfY = transform()->position().y;
    if (isCustomer) {
        if (name.find("Customer") == std::string::npos) return;
        // With isFlip set and the trigger at y 1, a parent at y 2 facing 1 is turned to -1, while
        // one at y 0 keeps its scale. Equal heights pass in both directions.
        if (isFlip && y >= selfY && engine::Mathf::Approximately(scaleX, 1)) parent->SetLocalScale({-1, 1, 1});
        if (!isFlip && y <= selfY && engine::Mathf::Approximately(scaleX, -1)) parent->SetLocalScale({1, 1, 1});
    } else if (isPackCustomer) {
        if (name.find("PackCustomer") == std::string::npos) return;
        if (isFlip && engine::Mathf::Approximately(scaleX, 1)) parent->SetLocalScale({-1, 1, 1});
        if (!isFlip && engine::Mathf::Approximately(scaleX, -1)) parent->SetLocalScale({1, 1, 1});
    }
}

}  // namespace gg
