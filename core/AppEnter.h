#pragma once
// STAND-IN for the start-up component (built with scene loading). It carries only what persistence reads of it:
// the map-name list, the loading flag and the two save steps the save manager calls. Replace with the full class.
#include <string>
#include <vector>

#include "data/SerializableVector3.h"
#include "engine/core/Component.h"

namespace gg {

class AppEnter : public engine::Behaviour {
public:
    /// One map name per build index (entries 0 and 4 exist so any build index can be looked up).
    std::vector<std::string> mapNames;
    std::vector<SerializableVector3> playerMapPosition;
    bool isSaveWithPlayerPrefs = false;
    /// True while a scene's content is built or the battle loading bar runs: the save manager writes nothing then.
    bool isLoading = false;

    /// Writes the furniture layout rows of map `index` to the preferences (the full class does the work).
    void SaveDataDetailsWithPlayerPrefs(int /*index*/) {}
    /// Stores the player's position on map `index` (the full class does the work).
    void SavePlayerMapPosition(int /*index*/) {}
};

}  // namespace gg
