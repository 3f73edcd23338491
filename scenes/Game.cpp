// The game's entry point for the program: the five scenes by build index.
#include "app/Game.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "scenes/Scenes.h"

namespace gg {

namespace scenes {

void RegisterScenes() {
    using engine::SceneManager;
    SceneManager::RegisterScene(kStartScene, std::string(kSceneNames[kStartScene]), BuildStartScene);
    for (int index : {kHospitalScene, kHamburgerScene, kFactoryScene})
        SceneManager::RegisterScene(index, std::string(kSceneNames[static_cast<std::size_t>(index)]),
                                    [index](engine::Scene& scene) { BuildRestaurantScene(scene, index); });
    SceneManager::RegisterScene(kBattleScene, std::string(kSceneNames[kBattleScene]), BuildBattleScene);
}

}  // namespace scenes

void RegisterGame() {
    // The pointer reaches the canvases from the first frame on.
    engine::EventSystem::Ensure();
    scenes::RegisterScenes();
}

}  // namespace gg
