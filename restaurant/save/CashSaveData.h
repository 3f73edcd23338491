#pragma once
// CashSaveData: the persistent half of the cash desks' save. After every scene load it finds the scene's CashSave;
// it writes one record per registered desk under its GUID, and on restore writes the stored values back into every
// desk registered with the same index and has it rebuild its items, look and money pile. Stored numbers are outside
// input: a desk never rebuilds more items than it can hold, and a pile never gets a negative value.
#include <string>

#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"
#include "restaurant/save/CashSave.h"

namespace gg {

class CashSaveData : public Singleton<CashSaveData>, public ISaveable {
public:
    engine::Ref<CashSave> cashSave;

    void Start() override { RegisterSaveable(); }

    /// Finds this save's scene half in the new scene (null in a scene without desks).
    void GetSceneComponent();
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
