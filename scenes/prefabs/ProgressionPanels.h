#pragma once
// The progression panels of the HUD, built on the start scene's canvas: the star level-up panel, the two office
// panels (staff and upgrade office, with their rows and price lists) and the scene map with its description and
// detail panels.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace gg {
class MapManager;
class StaffPanelManager;
class UpgradeOfficePanelManager;
class UpgradePanelManager;
}  // namespace gg

namespace gg::scenes {

/// Fills the HUD's hidden level-up panel object and points `manager` at its parts.
void BuildLevelUpPanel(engine::GameObject* upgradePanel, UpgradePanelManager& manager);

struct OfficePanels {
    StaffPanelManager* staff = nullptr;
    UpgradeOfficePanelManager* office = nullptr;
};

/// The two office panels under `hud`, each hidden until the player walks into its office.
OfficePanels BuildOfficePanels(engine::Transform* hud);

/// Fills the hidden map panel object that holds `maps`: the three entries and the two side panels.
void BuildMapPanel(engine::GameObject* mapPanel, MapManager& maps);

}  // namespace gg::scenes
