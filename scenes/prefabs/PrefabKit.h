#pragma once
// The few building blocks every template builder uses: a placed child, a sprite look and a box trigger.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "restaurant/money/MoneyCollider.h"

namespace gg::prefab {

/// A child of `parent` named `name` at local position `local`, shown or hidden.
inline engine::GameObject* Child(engine::GameObject& parent, const std::string& name, engine::Vector3 local = {},
                                 bool active = true) {
    engine::GameObject* go = engine::GameObject::Create(name, parent.transform());
    go->transform()->SetLocalPosition(local);
    go->SetActive(active);
    return go;
}

/// The sorting layers the game's looks go on, back to front as the layer table orders them. Every look names its
/// layer: "Default" is the back-most, so a look left there would hide under the floor.
enum class Layer { Background, Floor, Furniture, Characters, Instance, Effects, UI };

inline const char* LayerName(Layer layer) {
    static constexpr const char* kNames[] = {"Background", "Floor",   "Furniture", "Characters",
                                             "Instance",   "Effects", "UI"};
    return kNames[static_cast<int>(layer)];
}

/// A sprite look on `layer` at `order`.
inline engine::SpriteRenderer* Look(engine::GameObject& go, const std::string& sprite, Layer layer, int order = 0) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->SetSortingLayerName(LayerName(layer));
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

/// A money pile: a trigger box with its pile component.
inline engine::Transform* Pile(engine::GameObject& parent, engine::Vector3 local) {
    engine::GameObject* go = Child(parent, "MoneyPoint", local);
    Trigger(*go);
    go->AddComponent<MoneyCollider>();
    return go->transform();
}

/// A footprint of `size` (local units, centred `offset` from the object) carved out of the floor's navigation
/// surface: the player and the customers walk around it.
inline engine::NavMeshObstacle2D* Obstacle(engine::GameObject& go, engine::Vector2 size,
                                           engine::Vector2 offset = {0, 0}) {
    auto* obstacle = go.AddComponent<engine::NavMeshObstacle2D>();
    obstacle->SetRect(offset, size);
    return obstacle;
}

/// Physics layers of the walkers' door sensors and of the door triggers. They meet only each other, so a sensor is
/// never a stay of a furniture trigger (those pace by stays) and a door trigger sees nothing but sensors.
inline constexpr int kWalkerSensorLayer = 8;
inline constexpr int kDoorTriggerLayer = 9;

/// Physics layers of the waiters' flip sensors and of the flip triggers, paired the same way.
inline constexpr int kWaiterSensorLayer = 10;
inline constexpr int kWaiterFlipLayer = 11;

/// Layers `a` and `b` meet each other and nothing else.
inline void PairLayers(int a, int b) {
    for (int layer = 0; layer < 32; ++layer) {
        engine::Physics2D::IgnoreLayerCollision(a, layer, layer != b);
        engine::Physics2D::IgnoreLayerCollision(b, layer, layer != a);
    }
}

inline void SetDoorLayers() {
    PairLayers(kWalkerSensorLayer, kDoorTriggerLayer);
}

/// A small trigger child of `walker` named `name`, tagged `tag`, on `layer`.
inline engine::GameObject* Sensor(engine::GameObject& walker, const char* name, const char* tag, int layer) {
    engine::GameObject* sensor = Child(walker, name);
    sensor->tag = tag;
    sensor->layer = layer;
    Trigger(*sensor, {0.3f, 0.3f});
    return sensor;
}

/// A walker's door sensor: a small trigger tagged "DoorCollider" that opens the doors it passes.
inline engine::GameObject* DoorSensor(engine::GameObject& walker) {
    SetDoorLayers();
    return Sensor(walker, "DoorSensor", "DoorCollider", kWalkerSensorLayer);
}

/// A door trigger of `size`, on the layer that sees only the walkers' sensors.
inline engine::BoxCollider2D* DoorTrigger(engine::GameObject& go, engine::Vector2 size) {
    SetDoorLayers();
    go.layer = kDoorTriggerLayer;
    return Trigger(go, size);
}

/// A waiter's flip sensor: a small trigger tagged "Waiter" that only the flip triggers see.
inline engine::GameObject* WaiterSensor(engine::GameObject& waiter) {
    PairLayers(kWaiterSensorLayer, kWaiterFlipLayer);
    return Sensor(waiter, "WaiterCollider", "Waiter", kWaiterSensorLayer);
}

/// A flip trigger's collider of `size`, on the layer that sees only the waiters' flip sensors.
inline engine::BoxCollider2D* WaiterFlipTrigger(engine::GameObject& go, engine::Vector2 size) {
    PairLayers(kWaiterSensorLayer, kWaiterFlipLayer);
    go.layer = kWaiterFlipLayer;
    return Trigger(go, size);
}

}  // namespace gg::prefab
