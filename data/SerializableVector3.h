#pragma once
// Three floats as the saves store positions and scales: {"x":..,"y":..,"z":..}.
#include "engine/core/Math.h"
#include "engine/json/Json.h"

namespace gg {

struct SerializableVector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    SerializableVector3() = default;
    SerializableVector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    explicit SerializableVector3(const engine::Vector3& v) : x(v.x), y(v.y), z(v.z) {}

    engine::Vector3 ToVector3() const { return {x, y, z}; }
    bool operator==(const SerializableVector3&) const = default;
};
GG_JSON_FIELDS(SerializableVector3, x, y, z);

/// Two floats, as the panel rows store a floor position: {"x":..,"y":..}.
struct SerializableVector2 {
    float x = 0;
    float y = 0;

    engine::Vector2 ToVector2() const { return {x, y}; }
    bool operator==(const SerializableVector2&) const = default;
};
GG_JSON_FIELDS(SerializableVector2, x, y);

}  // namespace gg
