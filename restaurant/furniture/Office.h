#pragma once
// Office: the collider of a staff or upgrade office, sized per scene by the office build flow.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/BoxCollider2D.h"

namespace gg {

class Office : public engine::Behaviour {
public:
    engine::Ref<engine::BoxCollider2D> coll;
    engine::Vector2 size{};
    engine::Vector2 offset{};

    void SetCollSize(float x, float y) {
        size = {x, y};
        if (engine::BoxCollider2D* box = coll.Get()) box->size = size;
    }
    void SetCollOffSet(float x, float y) {
        offset = {x, y};
        if (engine::BoxCollider2D* box = coll.Get()) box->offset = offset;
    }
};

}  // namespace gg
