#pragma once
// The reward features' panels on the HUD, built by code: the star pass with its three columns and their cell and
// separator templates; the treasure hunt's wheel, chests and draw buttons.
#include "engine/core/GameObject.h"

namespace gg {
class StarPassManager;
class TreasureManager;
class RestPanelManager;
}  // namespace gg

namespace gg::scenes {

/// Fills the hidden star-pass panel object with its ladder, buttons and hints; the manager goes on the panel.
StarPassManager* BuildStarPassPanel(engine::GameObject* passPanel);
/// The treasure manager on `holder`, which stays active, and under it the hidden treasure panel: the wheel of `cells`
/// prize cells, `chests` weekly chests, the draw buttons and the counters.
TreasureManager* BuildTreasurePanel(engine::GameObject* holder, int cells = 10, int chests = 5);
/// The idle reminder on `holder`, which stays active, with its hidden rest panel under it.
RestPanelManager* BuildRestPanel(engine::GameObject* holder);

}  // namespace gg::scenes
