#pragma once
// The game's scenes by build index, and their names: the one definition every folder uses. The restaurant names are
// also the map names that prefix the layout tables, the layout preference keys and the save slots.
#include <array>
#include <string_view>

namespace gg {

enum class SceneId : int { Start = 0, Hospital = 1, Hamburger = 2, Factory = 3, Battle = 4 };

constexpr int BuildIndex(SceneId id) {
    return static_cast<int>(id);
}

/// One name per build index.
inline constexpr std::array<std::string_view, 5> kSceneNames{"StartScene", "HospitalScene", "HamburgerScene",
                                                             "FactoryScene", "BattleScene"};

constexpr std::string_view SceneName(SceneId id) {
    return kSceneNames[static_cast<std::size_t>(id)];
}

/// The restaurants are build indices 1 to 3.
constexpr bool IsRestaurant(int buildIndex) {
    return buildIndex >= BuildIndex(SceneId::Hospital) && buildIndex <= BuildIndex(SceneId::Factory);
}

}  // namespace gg
