#pragma once
// PackCustomerSave: whether pack customers come to the shelf. It lives for the whole run, is re-linked to its scene's
// pack-customer manager after every load, and stores that switch with the manager's `isFirst`.
#include <string>

#include "actors/PackCustomerManager.h"
#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"

namespace gg {

class PackCustomerSave : public Singleton<PackCustomerSave>, public ISaveable {
public:
    engine::Ref<PackCustomerManager> packCustomerManager;

    void Start() override { RegisterSaveable(); }

    /// The scene's pack-customer manager, or none.
    void GetSceneComponent();
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
