#pragma once
// The furniture upgrade panel as the HUD carries it, and the placeholder look names of upgraded furniture.
#include <string>

#include "engine/core/Transform.h"

namespace gg {
class CounterUpgradeManager;
class FurnitureSpriteManager;
}  // namespace gg

namespace gg::scenes {

/// Builds the upgrade panel under `parent` (a stretched HUD rect): the manager on an always-active holder, the panel
/// itself hidden, the tutorial layer shown with its first tip. Returns the manager.
CounterUpgradeManager* BuildCounterUpgradePanel(engine::Transform* parent);

/// Names every look list of `sprites` (six entries each: looks 0 to 2 of level 2, then of level 3); each name has a
/// placeholder look in the sprite table.
void FillFurnitureLooks(FurnitureSpriteManager& sprites);

/// The name of entry `entry` of the look list named `list` ("Look_Cash", "LookUI_TableTwo", ...).
std::string FurnitureLookName(const std::string& list, int entry);

}  // namespace gg::scenes
