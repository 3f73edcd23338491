#pragma once
// The HUD's row of main buttons, with the share and shop panels they open. Every button starts hidden: the
// progression and the button save reveal them.
#include "engine/core/GameObject.h"

namespace gg {
class BtnManager;
class ShopManager;
}  // namespace gg

namespace gg::scenes {

struct HudButtons {
    BtnManager* buttons = nullptr;
    ShopManager* shop = nullptr;
};

HudButtons BuildHudButtons(engine::GameObject* hud);

/// The HUD canvas's holder of its two panels and of the background the upgrade panel shows in their place.
void BuildUICanvas(engine::GameObject& uiCanvas, engine::GameObject& normalPanel, engine::GameObject& starPanel);

}  // namespace gg::scenes
