#pragma once
// CasherSave: how many cashiers the restaurant has hired and whether they wear the second skin. It lives for the whole
// run, is re-linked to its scene's cashier manager after every load, and on restore has the manager place the hired
// cashiers again. A stored count is outside input: it never goes below none or above the counters there are.
#include <string>

#include "actors/CasherManager.h"
#include "data/save/ISaveable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class CasherSave : public engine::Behaviour, public ISaveable {
public:
    engine::Ref<CasherManager> casherManager;

    void Start() override { RegisterSaveable(); }

    /// The scene's cashier manager, or none.
    void GetSceneComponent();
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
