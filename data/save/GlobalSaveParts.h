#pragma once
// The parts of the saved state that live above data/ (the map state, the star pass, the main buttons, the owned
// resources, the start-up object's layout rows and player position) as the global save and the save manager call
// them, each in its fixed place of their order. The game installs them when it registers its scenes
// (flow/InstallGlobalSaveParts); a part that is not installed, or whose owner does not exist, is skipped.
#include <functional>
#include <utility>

namespace gg {

struct GlobalSaveParts {
    /// The map state: read when a stored one exists; written with its record.
    std::function<void()> loadMapState;
    std::function<void()> saveMapState;
    std::function<void()> loadOfflineTime;
    std::function<void()> saveStarPass;
    std::function<void()> loadMainButtons;
    std::function<void()> saveMainButtons;
    /// The player off a special vehicle whose time ran out while it still rides it (the player's look and carry
    /// layout live above data/).
    std::function<void()> endExpiredSpecialVehicle;
    /// The owned resources.
    std::function<void()> loadOwnedResources;
    std::function<void()> saveOwnedResources;
    /// The layout rows and the player position of build index `index`.
    std::function<void(int)> saveLayoutRows;
    std::function<void(int)> savePlayerPosition;

    /// The installed parts (empty until the game installs them).
    static GlobalSaveParts& Installed() {
        static GlobalSaveParts parts;
        return parts;
    }
};

/// Runs `part` when installed.
template <class F, class... Args>
void RunPart(const F& part, Args&&... args) {
    if (part) part(std::forward<Args>(args)...);
}

}  // namespace gg
