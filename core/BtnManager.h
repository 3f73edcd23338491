#pragma once
// STAND-IN for the HUD's row of main buttons: only the battle button, so a restaurant can be left for the battle, and
// the tip button the offices hide and show. Replace with the full class.
#include "core/SceneLoadManager.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace gg {

class BtnManager : public engine::Behaviour {
public:
    /// Goes to the battle.
    engine::Ref<engine::Button> btn_MapBattle;
    bool isOpenBtn_Battle = true;
    /// Points the player at the next guided goal; hidden while an office panel is open.
    engine::Ref<engine::Button> btn_Tip;
    engine::Ref<SceneLoadManager> sceneLoadManager;

    void Start() override {
        if (engine::Button* battle = btn_MapBattle.Get())
            battle->onClick.AddListener([this] {
                if (SceneLoadManager* loader = sceneLoadManager.Get()) loader->LoadBattleScene();
            });
    }
};

}  // namespace gg
