#pragma once
// Prefabs: templates built by code and looked up by name. A prefab is a builder that fills a fresh root object;
// instantiating runs the builder, then wakes the whole clone at once.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class Transform;

/// A named reference to a registered template (what a component keeps in a prefab field).
struct Prefab {
    std::string name;
    bool valid() const;
    bool operator==(const Prefab&) const = default;
};

class PrefabRegistry {
public:
    using Builder = std::function<void(GameObject& root)>;
    static void Register(std::string name, Builder builder);
    static bool Has(std::string_view name);
    static void Clear();
    /// Builds the template under `parent` (or as a root of the active scene) and wakes it; null and a logged error
    /// when the name is unknown.
    static GameObject* Build(std::string_view name, Transform* parent, std::string instanceName = {},
                             const Vector3* position = nullptr, const Quaternion* rotation = nullptr);
};

}  // namespace engine
