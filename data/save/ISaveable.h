#pragma once
// What every saveable component implements. A saveable registers once, at its first frame; the save manager then
// asks it for its container on every save and hands it the stored one when its scene is restored.
//
// Implementers are engine components (the manager keeps a Ref to them, so a destroyed saveable drops out).
#include <string>

#include "data/save/GameSaveData.h"

namespace gg {

class ISaveable {
public:
    virtual ~ISaveable() = default;

    /// The key of this component's record: by convention its DataGUID text followed by the active build index, so
    /// one component owns a different record in each scene (SceneGUID builds that).
    virtual std::string GUID() const = 0;
    /// Adds this saveable to the save manager's list (once).
    void RegisterSaveable();
    /// A new container holding this component's state.
    virtual GameSaveData GenerateSaveData() = 0;
    /// Applies the container stored under GUID().
    virtual void RestoreData(const GameSaveData& saveData) = 0;

    /// `guid` followed by the active scene's build index in decimal.
    static std::string SceneGUID(const std::string& guid);
};

}  // namespace gg
