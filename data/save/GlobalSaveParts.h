#pragma once
// The parts of the saved state that live above data/ (the map state, the star pass, the skin list and the player's
// skin, the treasure hunt, the sign-in board, the main buttons, the owned resources, the start-up object's layout rows
// and player position) as the global save and the save manager call
// them, each in its fixed place of their order. The game installs them when it registers its scenes
// (flow/InstallGlobalSaveParts); a part that is not installed, or whose owner does not exist, is skipped.
#include <functional>
#include <utility>

#include "data/save/SaveRecords.h"

namespace gg {

class SkinSave;

struct GlobalSaveParts {
    /// The map state: read when a stored one exists; written with its record.
    std::function<void()> loadMapState;
    std::function<void()> saveMapState;
    std::function<void()> loadOfflineTime;
    std::function<void()> saveStarPass;
    /// The skin list's flags and advert counts (in list order) and the player's animation layer, into a new record.
    std::function<void(const SkinSave&, DataCollection::SkinSaveDataDetails&)> skinsFromScene;
    /// The stored skin flags onto the skin list (each skin by its own index), the player's speed bonus, animation
    /// layer and worn skin.
    std::function<void(const SkinSave&)> skinsToScene;
    /// The treasure hunt's and the sign-in board's records (the map state loads the sign-in board itself).
    std::function<void()> loadTreasureHunt;
    std::function<void()> saveTreasureHunt;
    std::function<void()> saveSignIn;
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
