#pragma once
// Saves the upgrade panel's per-scene values (tutorial flag, last look chosen, a pending star refresh and cashier)
// in the scene's save slot and puts them back when the scene is restored. Other code reaches the panel through it.
#include <string>

#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"

namespace gg {

class CounterUpgradeManager;

class UICounterUpgradeManagerSave : public Singleton<UICounterUpgradeManagerSave>, public ISaveable {
public:
    engine::Ref<CounterUpgradeManager> counterUpgradeManager;

    void Start() override;

    /// The DataGUID text of this object followed by the active build index.
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    /// The four values come back; the tutorial layer shows exactly while `isFirst`; a cashier still owed while the
    /// panel is closed is put in place at once.
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
