#pragma once
// The scenes of the game by build index, and their builders (what an engine's editor would hold).
#include <array>
#include <string_view>

namespace engine {
class Scene;
}

namespace gg::scenes {

inline constexpr int kStartScene = 0;
inline constexpr int kHospitalScene = 1;
inline constexpr int kHamburgerScene = 2;
inline constexpr int kFactoryScene = 3;
inline constexpr int kBattleScene = 4;

/// One name per build index; the restaurant names also prefix the layout tables, preference keys and save slots.
inline constexpr std::array<std::string_view, 5> kSceneNames{"StartScene", "HospitalScene", "HamburgerScene",
                                                             "FactoryScene", "BattleScene"};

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
