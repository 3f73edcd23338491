#pragma once
// TableSaveData: the persistent half of the tables' save. After every scene load it finds the scene's TableSave; it
// writes one record per registered table under its GUID (the garbage, not the food: the customers who would eat it
// are not kept), and on restore writes the stored values back into every table registered with the same index, has
// it rebuild its garbage, chairs, look and money pile, and updates every table's status after each record. Stored
// numbers are outside input: a table never rebuilds more than Table::kMaxGarbage items, and a pile never gets a
// negative value.
#include <string>

#include "core/Singleton.h"
#include "data/save/ISaveable.h"
#include "engine/core/Ref.h"
#include "restaurant/save/TableSave.h"

namespace gg {

class TableSaveData : public Singleton<TableSaveData>, public ISaveable {
public:
    engine::Ref<TableSave> tableSave;

    void Start() override { RegisterSaveable(); }

    /// Finds this save's scene half in the new scene (null in a scene without tables).
    void GetSceneComponent();
    std::string GUID() const override;
    GameSaveData GenerateSaveData() override;
    void RestoreData(const GameSaveData& saveData) override;
};

}  // namespace gg
