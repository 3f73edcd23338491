#pragma once
// Strips the decorations the engine and the maps add to object names: "(Clone)" from instantiating, and
// "Map_<map name>_" from the map's own templates.
#include <string>
#include <string_view>

namespace gg::DataCollection {

struct RemoveCloneString {
    /// `removeName` with every "(Clone)" removed.
    static std::string RemoveWithName(std::string_view removeName);
    /// Every "Map_" + the active scene's map name + "_" removed, then every "(Clone)".
    static std::string RemoveWithNameAndMapName(std::string_view removeName);
    /// The same with a given map name.
    static std::string RemoveWithNameAndMapName(std::string_view removeName, std::string_view mapName);
};

}  // namespace gg::DataCollection
