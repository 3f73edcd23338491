#pragma once
// PlayerSave: the player's per-scene state that belongs to no manager: the facing kept in the skeleton object's local
// scale, the carried stack's first-clean hint and the guidance arrow's pointing flag. It finds the scene's player
// parts at save and restore time, so it needs no re-link after a scene load.
#include <string>

#include "data/save/ISaveable.h"
#include "engine/core/Component.h"

namespace gg {

class PlayerSave : public engine::Behaviour, public ISaveable {
public:
    void Start() override { RegisterSaveable(); }

    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    /// A stored zero scale (a record written before the skeleton existed) is ignored: it would hide the player.
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
