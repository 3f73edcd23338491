#pragma once
// Saves the HUD's per-scene values (tip, star level and count, progress flags) in the scene's save slot and puts
// them back, with their visible effects, when the scene is restored. Other code reaches the HUD through it.
#include <string>

#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"

namespace gg {

class UIManager;

class UIManagerSave : public Singleton<UIManagerSave>, public ISaveable {
public:
    engine::Ref<gg::UIManager> UIManager;

    void Start() override;

    /// The DataGUID text of this object followed by the active build index.
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
