#pragma once
// The two halves of the furniture saves, for the scene builders:
//  - BuildFurnitureSaves: the scene halves a restaurant needs before its furniture is created (the pieces register
//    with them when they wake): on `holder` when one is given (a BurgerMachineSave already there is kept), else one
//    object per class, named after it.
//  - BuildFurnitureSaveData: the persistent halves under the start scene's "SaveData" root, each with the fixed
//    GUID that finds its records again in the next run.
#include "engine/core/GameObject.h"

namespace gg {

class BurgerMachineSave;
class CashSave;
class TableSave;
class GarbageBinSave;
class ToiletSave;
class PackSave;
class SelfPackSave;

struct FurnitureSaves {
    BurgerMachineSave* machines = nullptr;
    CashSave* desks = nullptr;
    TableSave* tables = nullptr;
    GarbageBinSave* bins = nullptr;
    ToiletSave* toilets = nullptr;
    PackSave* packs = nullptr;
    SelfPackSave* shelves = nullptr;
};

FurnitureSaves BuildFurnitureSaves(engine::GameObject* holder = nullptr);
void BuildFurnitureSaveData(engine::GameObject* saveRoot);

/// The fixed GUIDs of the persistent halves (each record's key is the GUID followed by the scene's build index).
inline constexpr const char* kBurgerMachineSaveGuid = "3f525061-a622-444d-afbc-4275c36067dd";
inline constexpr const char* kCashSaveGuid = "122fa08f-b63b-483d-9fa8-cea00b3aa628";
inline constexpr const char* kTableSaveGuid = "c5e187ae-d54b-4a80-a640-8dce3c056069";
inline constexpr const char* kToiletSaveGuid = "8b4e2c71-3d5a-4f9e-a6b0-7c1d2e3f4a58";
inline constexpr const char* kPackSaveGuid = "d2f6a9c4-7b1e-4c3d-9a58-6e0b4f2c1d87";
inline constexpr const char* kSelfPackSaveGuid = "4c9e1a7d-2f5b-4d8e-b3a6-9f0c7e2d5b41";

}  // namespace gg
