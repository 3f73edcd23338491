#pragma once
// The furniture templates the scene-content loader asks for: "<map prefix><kind>" for the machines, cash desks,
// tables, the door and the starting money pile of each map, and the two offices "OfficeHR" and "OfficeUpgrade" that
// every map shares. Each template carries what its piece works with: its points and stack parents, arrows, effects, the
// upgrade trigger two levels down with its button, the money pile and the transfer and serving triggers.
#include <array>
#include <string_view>

namespace gg {

/// Template key prefixes, one per restaurant map (AAPackLoader::mapName).
inline constexpr std::array<std::string_view, 3> kFurnitureMapPrefixes{"Hospital", "Hamburger", "Factory"};
/// The furniture kinds every map has a template for.
inline constexpr std::array<std::string_view, 12> kFurnitureKinds{
    "HamburgerMachine", "IceCreamMachine", "Cash",         "ICash",   "TableTwo",    "TableFour", "Sofa",
    "HighTable",        "IceTableTwo",     "IceTableFour", "IceSofa", "IceHighTable"};
inline constexpr std::array<std::string_view, 2> kOfficeKinds{"OfficeHR", "OfficeUpgrade"};

void RegisterFurniturePrefabs();

}  // namespace gg
