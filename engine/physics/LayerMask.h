#pragma once
// LayerMask: a bit per layer (0..31) and the table of layer names. Built-in names: 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI"; layers 8..31 take names from the project with SetLayerName.
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

struct LayerMask {
    int value = 0;

    LayerMask() = default;
    LayerMask(int v) : value(v) {}          // NOLINT: implicit, masks and ints mix freely in game code
    operator int() const { return value; }  // NOLINT

    /// The mask of the named layers; unknown names add nothing.
    static int GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static int GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    /// The layer with this name, or -1.
    static int NameToLayer(std::string_view name);
    /// The name of a layer, or "" for an unnamed or invalid layer.
    static std::string LayerToName(int layer);
    /// Names a user layer (8..31); other layers are logged and left alone. An empty name clears it.
    static bool SetLayerName(int layer, std::string name);
    /// Back to the built-in names only (tests).
    static void ResetLayerNames();
};

}  // namespace engine
