#pragma once
// The furniture templates the scene-content loader asks for: "<map prefix><kind>" for the machines, cash desks,
// tables, the door and the starting money pile of each map, and the two offices "OfficeHR" and "OfficeUpgrade" that
// every map shares. Each template carries what its piece works with: its points and stack parents, arrows, effects, the
// upgrade trigger two levels down with its button, the money pile and the transfer and serving triggers.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace gg {

/// Template key prefixes, one per restaurant map (AAPackLoader::mapName).
inline constexpr std::array<std::string_view, 3> kFurnitureMapPrefixes{"Hospital", "Hamburger", "Factory"};
/// The furniture kinds every map has a template for.
inline constexpr std::array<std::string_view, 12> kFurnitureKinds{
    "HamburgerMachine", "IceCreamMachine", "Cash",         "ICash",   "TableTwo",    "TableFour", "Sofa",
    "HighTable",        "IceTableTwo",     "IceTableFour", "IceSofa", "IceHighTable"};
inline constexpr std::array<std::string_view, 2> kOfficeKinds{"OfficeHR", "OfficeUpgrade"};

void RegisterFurniturePrefabs();

class FurnitureManager;

namespace prefab {
/// A hidden guidance arrow above the piece.
engine::GameObject* Arrow(engine::GameObject& root, const std::string& name);
/// The parts every levelled piece shares: look-at point, effects, and the upgrade trigger (placed at `counterAt`,
/// two levels down) with its button.
void AddUpgradeParts(engine::GameObject& root, FurnitureManager& piece, engine::Vector3 counterAt);
}  // namespace prefab

}  // namespace gg
