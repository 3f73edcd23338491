#pragma once
// The scenes of the game by build index, and their builders: the objects, values and references each scene starts
// with.
#include "core/SceneIds.h"

namespace engine {
class Scene;
}

namespace gg::scenes {

// Short names for the builders; the ids and names are defined once, in core/SceneIds.h.
inline constexpr int kStartScene = BuildIndex(SceneId::Start);
inline constexpr int kHospitalScene = BuildIndex(SceneId::Hospital);
inline constexpr int kHamburgerScene = BuildIndex(SceneId::Hamburger);
inline constexpr int kFactoryScene = BuildIndex(SceneId::Factory);
inline constexpr int kBattleScene = BuildIndex(SceneId::Battle);
using gg::kSceneNames;

/// The start scene: its five persistent roots (managers, data, canvas, main-camera data, save data), the start
/// menu, the loading overlay and the HUD.
void BuildStartScene(engine::Scene& scene);
/// A restaurant scene (build index 1, 2 or 3): floor, player, registry and the scene-content loader.
void BuildRestaurantScene(engine::Scene& scene, int buildIndex);
/// The battle scene: its own camera, the ground and the way back.
void BuildBattleScene(engine::Scene& scene);

/// Registers the five scenes with the scene manager.
void RegisterScenes();

}  // namespace gg::scenes
