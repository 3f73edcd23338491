#pragma once
// The start menu: the start and settings buttons and the background of the remembered restaurant.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace gg {

class SceneLoadManager;

class MainMenuManager : public Singleton<MainMenuManager> {
public:
    engine::Ref<SceneLoadManager> sceneLoadManager;
    /// The start menu's canvas.
    engine::Ref<engine::GameObject> mainMenuCanvas;
    /// The menu background object and its picture.
    engine::Ref<engine::GameObject> obj_Bg;
    engine::Ref<engine::Image> bgImage;
    /// A full-screen copy of the background shown while a scene loads.
    engine::Ref<engine::Image> fadeBgImage;
    /// The menu's content.
    engine::Ref<engine::GameObject> obj_Main;
    engine::Ref<engine::Button> btn_StartGame;
    engine::Ref<engine::Button> btn_Setting;
    /// One background sprite per restaurant map, in map order 1, 2, 3.
    std::vector<std::string> bgSprites;

    void OnEnable() override;
    void OnDisable() override;

    void StartGameOnClick();
    /// Shows or hides the object of `fadeBgImage`.
    void SetFadeBgActive(bool active);

private:
    void SetBackground();
};

}  // namespace gg
