#pragma once
// The reward features' panels on the HUD, built by code: the star pass with its three columns and their cell and
// separator templates; the treasure hunt's wheel, chests and draw buttons.
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace gg {
class StarPassManager;
class TreasureManager;
class RestPanelManager;
class ComicManager;
}  // namespace gg

namespace gg::scenes {

/// Fills the hidden star-pass panel object with its ladder, buttons and hints; the manager goes on the panel.
StarPassManager* BuildStarPassPanel(engine::GameObject* passPanel);
/// The treasure manager on `holder`, which stays active, and under it the hidden treasure panel: the wheel of `cells`
/// prize cells, `chests` weekly chests, the draw buttons and the counters.
TreasureManager* BuildTreasurePanel(engine::GameObject* holder, int cells = 10, int chests = 5);
/// The idle reminder on `holder`, which stays active, with its hidden rest panel under it.
RestPanelManager* BuildRestPanel(engine::GameObject* holder);
/// The opening comic on its own canvas under `root`, over the menu and under the loading overlay: six frames in
/// pages of two and the continue button, hidden until `manager` opens it.
void BuildComicPanel(engine::Transform* root, ComicManager& manager);

}  // namespace gg::scenes
