#pragma once
// Keeps the shop's owned packages, the offline multiplier and the ads-removed flag in the save slot, under the plain
// GUID of its object.
#include <string>

#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"
#include "rewards/ShopManager.h"

namespace gg {

class UIShopManagerSave : public Singleton<UIShopManagerSave>, public ISaveable {
public:
    engine::Ref<ShopManager> shopManager;

    void Start() override;
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
