#pragma once
// ToiletSaveData: the persistent half of the toilets' save. After every scene load it finds the scene's ToiletSave;
// it writes one record (the dirty flag of every registered toilet, in registration order) under its GUID, and on
// restore gives the flags back by position to the toilets that exist, then updates their status once. A stored list
// longer than the toilets restores only the existing ones.
#include <string>

#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"
#include "restaurant/save/ToiletSave.h"

namespace gg {

class ToiletSaveData : public Singleton<ToiletSaveData>, public ISaveable {
public:
    engine::Ref<ToiletSave> toiletSave;

    void Start() override { RegisterSaveable(); }
    /// Finds this save's scene half in the new scene (null in a scene without toilets).
    void GetSceneComponent();

    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
