#pragma once
// The few building blocks every template builder uses: a placed child, a sprite look and a box trigger.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace gg::prefab {

/// A child of `parent` named `name` at local position `local`, shown or hidden.
inline engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 local = {},
                                 bool active = true) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(local);
    go->SetActive(active);
    return go;
}

/// A sprite look on the default layer at `order`.
inline engine::SpriteRenderer* Look(engine::GameObject& go, const std::string& sprite, int order = 0) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    return renderer;
}

/// A box trigger of `size` (local units).
inline engine::BoxCollider2D* Trigger(engine::GameObject& go, engine::Vector2 size = {1, 1}) {
    auto* box = go.AddComponent<engine::BoxCollider2D>();
    box->isTrigger = true;
    box->size = size;
    return box;
}

}  // namespace gg::prefab
