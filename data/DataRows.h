#pragma once
// Rows read from the layout texts of the maps or set in the scenes. Layout rows keep numbers and flags as text; the
// readers turn them into values with DataChange.
#include <string>

#include "data/SerializableVector3.h"
#include "engine/json/Json.h"

namespace gg::DataCollection {

/// One object of a map's panel layout ("ExcelConfig/<map>_PanelsDataDetailsProperty").
struct PanelsDataDetailsJson {
    int ID = 0;
    std::string Name;  // the object's name, the join key with the furniture rows
    std::string InstantiateType;
    bool IsActive = false;
    bool IsDestroy = false;
    SerializableVector2 Pos;
    std::string ConstMoney;  // decimal price
    int StartMoney = 0;      // money still to pay; 0 stands for the full price
    std::string NeedCreateObjName;
    std::string IsAddStartCount;
    std::string AddStartCount;
    std::string IsLookAt;
    std::string LookAtStatus;
    std::string LookAtObjName;
    std::string UpgradeType;
    std::string UpgradeTypeIndex;
};
GG_JSON_FIELDS(PanelsDataDetailsJson, ID, Name, InstantiateType, IsActive, IsDestroy, Pos, ConstMoney, StartMoney,
               NeedCreateObjName, IsAddStartCount, AddStartCount, IsLookAt, LookAtStatus, LookAtObjName, UpgradeType,
               UpgradeTypeIndex);

/// One piece of furniture of a map ("..._FurnitureDataDetailsProperty", then the preference of the same name).
struct InitialDataDetailsJson {
    int ID = 0;
    std::string Name;
    std::string IsActive;   // "0" is false, anything else true
    std::string IsDestroy;  // "0" is false, anything else true
    std::string PosX;
    std::string PosY;
    std::string StartMoney;
};
GG_JSON_FIELDS(InitialDataDetailsJson, ID, Name, IsActive, IsDestroy, PosX, PosY, StartMoney);

/// A star level; row level - 1 describes level `level`.
struct StartLevelTable {
    int level = 0;
    int maxStartCount = 0;
    bool isDiamond = false;
    int reword = 0;
};
GG_JSON_FIELDS(StartLevelTable, level, maxStartCount, isDiamond, reword);

struct StarPassInfoData {
    bool isDiamond = false;
    int money = 0;
};
GG_JSON_FIELDS(StarPassInfoData, isDiamond, money);

struct DistrictUpgradeDataDetails {
    int level = 0;
    int levelMoney = 0;
};
GG_JSON_FIELDS(DistrictUpgradeDataDetails, level, levelMoney);

struct IDSprite {
    int Id = 0;
    std::string Sprite;  // the sprite's name
};
GG_JSON_FIELDS(IDSprite, Id, Sprite);

struct KillDrop {
    int Id = 0;
    int count = 0;
    float dropPercent = 0;
};
GG_JSON_FIELDS(KillDrop, Id, count, dropPercent);

/// Where each carried stack of a character starts, per skin: "x|y" offsets as text.
struct ResourcesPoint {
    std::string SkinID;
    std::string Burger;
    std::string GarBage;
    std::string PackBox;
    std::string IceCream;
};
GG_JSON_FIELDS(ResourcesPoint, SkinID, Burger, GarBage, PackBox, IceCream);

}  // namespace gg::DataCollection
