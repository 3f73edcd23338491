#include "actors/Whigle.h"

#include "engine/core/GameObject.h"

namespace gg {

void Whigle::FixedUpdate() {
    engine::Transform* t = transform();
    if (engine::Vector3::Distance(t->position(), pos) > magnitude) speed = -speed;
    dir.y = speed;
    // A step in its own space: along its own axes.
    t->SetPosition(t->position() + t->rotation() * dir);
}

}  // namespace gg
