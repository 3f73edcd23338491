/*
 * Translates between layer names and bit masks through one table of 32 names shared by the
 * process, where the index is the layer number.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/platform/Log.h"

namespace engine {

namespace {

std::array<std::string, 32>& Names() {
    // Filled on first use. Slots 3, 6 and 7 stay unnamed, and SetLayerName refuses them.
    static std::array<std::string, 32> names = [] {
        std::array<std::string, 32> n;
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        return n;
    }();
    return names;
}

}  // namespace

int LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    unsigned mask = 0;
    for (std::string_view n : names) {
        int layer = NameToLayer(n);
        // "Default" and "Water" give 1 | 16 = 17. The shift is unsigned so that layer 31 can use
        // the top bit.
        if (layer >= 0) mask |= 1u << layer;
    }
    return static_cast<int>(mask);
}

int LayerMask::NameToLayer(std::string_view name) {
    // An empty name would otherwise match the first unnamed slot.
    if (name.empty()) return -1;
    auto& names = Names();
    // If two layers share a name, the lower one wins.
    for (int i = 0; i < 32; ++i)
        if (names[static_cast<std::size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[static_cast<std::size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 8 || layer > 31) {
        Log::Error("LayerMask.SetLayerName: layer {} is built in or out of range (user layers are 8 to 31)", layer);
        return false;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
    return true;
}

void LayerMask::ResetLayerNames() {
    for (int i = 8; i < 32; ++i) Names()[static_cast<std::size_t>(i)].clear();
}

}  // namespace engine
