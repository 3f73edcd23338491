#pragma once
// STAND-IN for the HUD's row of main buttons: only the battle button, so a restaurant can be left for the battle.
// Replace with the full class.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "flow/SceneLoadManager.h"

namespace gg {

class BtnManager : public engine::Behaviour {
public:
    /// Goes to the battle.
    engine::Ref<engine::Button> btn_MapBattle;
    /// The guidance button; panels hide it while they are open.
    engine::Ref<engine::Button> btn_Tip;
    bool isOpenBtn_Battle = true;
    engine::Ref<SceneLoadManager> sceneLoadManager;

    void Start() override {
        if (engine::Button* battle = btn_MapBattle.Get())
            battle->onClick.AddListener([this] {
                if (SceneLoadManager* loader = sceneLoadManager.Get()) loader->LoadBattleScene();
            });
    }
};

}  // namespace gg
