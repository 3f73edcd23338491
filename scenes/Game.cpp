// The game's entry point for the program: the five scenes by build index.
#include "scenes/Game.h"

#include <string>

#include "engine/scene/SceneManager.h"
#include "flow/AAPackLoader.h"
#include "flow/FrameLinks.h"
#include "flow/GameHud.h"
#include "flow/GlobalSaveSteps.h"
#include "progression/HospitalArea.h"
#include "progression/save/AreaSave.h"
#include "scenes/Scenes.h"
#include "scenes/prefabs/CustomerPrefabs.h"
#include "scenes/prefabs/FurniturePrefabs.h"
#include "scenes/prefabs/PackPrefabs.h"
#include "scenes/prefabs/PanelPrefabs.h"
#include "scenes/prefabs/PropsPrefabs.h"
#include "scenes/prefabs/RestaurantPrefabs.h"
#include "scenes/prefabs/TakeAwayPrefabs.h"

namespace gg {

namespace scenes {

void RegisterScenes() {
    using engine::SceneManager;
    RegisterRestaurantPrefabs();
    RegisterCustomerPrefabs();
    RegisterPropsPrefabs();
    SceneManager::RegisterScene(kStartScene, std::string(kSceneNames[kStartScene]), BuildStartScene);
    for (int index : {kHospitalScene, kHamburgerScene, kFactoryScene})
        SceneManager::RegisterScene(index, std::string(kSceneNames[static_cast<std::size_t>(index)]),
                                    [index](engine::Scene& scene) { BuildRestaurantScene(scene, index); });
    SceneManager::RegisterScene(kBattleScene, std::string(kSceneNames[kBattleScene]), BuildBattleScene);
    // The templates the restaurant scenes' loader builds their furniture from.
    RegisterFurniturePrefabs();
    RegisterPackPrefabs();
    RegisterTakeAwayPrefabs();
    RegisterPanelPrefabs();
    // The hospital's door is built into its area's door parent, so the area stages show and hide it.
    AAPackLoader::hospitalDoorParent = []() -> engine::Transform* {
        AreaSave* save = AreaSave::Instance();
        HospitalArea* area = save ? save->hospitalArea.Get() : nullptr;
        return area ? area->hospitalDoorParent.Get() : nullptr;
    };
    // The floor reaches the HUD, the sounds and the guidance through HudLink.
    GameHud::Install();
    // The random props and the guided start reach the areas, the HUD and the button row through their links.
    InstallFrameLinks();
    // The global save and the save manager reach the saves above them through their installed parts.
    InstallGlobalSaveParts();
}

}  // namespace scenes

void RegisterGame() {
    scenes::RegisterScenes();
}

}  // namespace gg
