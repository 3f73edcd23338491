#pragma once
// Rows of the equipment tables. Members follow the tables' columns, in column order and with their spelling; the
// same order is what saves that embed these rows write.
#include <string>

#include "engine/json/Json.h"

namespace gg {

/// One gun. `Quality` 2101..2106; `Type` keys EquipmentAttribute.ID and EquipmentGrowth.EquipmentTypeID.
struct Equipment {
    int ID = 0;
    std::string Describe;
    int Quality = 0;
    int Type = 0;
    int Blueprint = 0;  // the blueprint goods that makes it; also its name key in "GoodsTable"
    int IconID = 0;     // index into the grade's icon list
};
GG_JSON_FIELDS(Equipment, ID, Describe, Quality, Type, Blueprint, IconID);

struct EquipmentBlueprint {
    int ID = 0;  // blueprint goods id, below 42000
    int Equipment = 0;
    std::string Prize;   // goods ids of the making cost, "|"-separated
    std::string Amount;  // their amounts, in the same order
    int Fragment = 0;    // goods id of this blueprint's fragments: ID + 1000
};
GG_JSON_FIELDS(EquipmentBlueprint, ID, Equipment, Prize, Amount, Fragment);

struct EquipmentQuality {
    int ID = 0;
    int BlueprintFragment = 0;
    float EquipmentQualityCoefficient = 0;
    float EnhancementCoefficient = 0;
};
GG_JSON_FIELDS(EquipmentQuality, ID, BlueprintFragment, EquipmentQualityCoefficient, EnhancementCoefficient);

/// Base values of one gun type.
struct EquipmentAttribute {
    int ID = 0;
    int AttackValue = 0;
    float CritPercentage = 0;
    float CritDamagePercentage = 0;
    int MagazineCapacity = 0;
    float SpeedReload = 0;   // seconds
    float AttackSpeed = 0;   // seconds between shots
    int AttackDistance = 0;  // hundredths
    int PenetrationPercentage = 0;
    int Knockback = 0;
    int AreaEffect = 0;
};
GG_JSON_FIELDS(EquipmentAttribute, ID, AttackValue, CritPercentage, CritDamagePercentage, MagazineCapacity, SpeedReload,
               AttackSpeed, AttackDistance, PenetrationPercentage, Knockback, AreaEffect);

/// Increments per level of one gun type.
struct EquipmentGrowth {
    int ID = 0;
    int EquipmentTypeID = 0;
    float AttackGrowth = 0;
    float CritGrowth = 0;
    float CritDamageGrowth = 0;
    float MagazineCapacityGrowth = 0;
    float SpeedReloadGrowth = 0;
    float AttackSpeedGrowth = 0;
    float AttackDistanceGrowth = 0;
};
GG_JSON_FIELDS(EquipmentGrowth, ID, EquipmentTypeID, AttackGrowth, CritGrowth, CritDamageGrowth, MagazineCapacityGrowth,
               SpeedReloadGrowth, AttackSpeedGrowth, AttackDistanceGrowth);

/// One enhancement level: ID = 2300 + level.
struct EquipmentStrengthen {
    int ID = 0;
    int CoinConsumption = 0;
    std::string MaterialConsumption;  // "goods id|count"
    int FragmentConsumption = 0;
    float EnhancementCoefficient = 0;
};
GG_JSON_FIELDS(EquipmentStrengthen, ID, CoinConsumption, MaterialConsumption, FragmentConsumption,
               EnhancementCoefficient);

/// An attribute the institute raises. `Addition` changes at run time on the table's own row.
struct AttributeName {
    int ID = 0;
    std::string Attribute;  // the EquipmentAttribute column it stands for
    std::string Name;
    std::string IconID;  // decimal index into the big attribute icons
    float Addition = 0;
    int FightingPower = 0;
};
GG_JSON_FIELDS(AttributeName, ID, Attribute, Name, IconID, Addition, FightingPower);

/// One institute node. `IsActivated` ("0" or "1") changes at run time on the table's own row.
struct TechnologyTree {
    int ID = 0;
    int Attribute = 0;  // AttributeName.ID
    float Count = 0;
    int Type = 0;  // 0 normal, anything else special
    int NeedGrade = 0;
    std::string Price;  // "goods id|count"
    std::string IsActivated;
};
GG_JSON_FIELDS(TechnologyTree, ID, Attribute, Count, Type, NeedGrade, Price, IsActivated);

/// A general constant of the merge grid, the draws and the airdrops.
struct Synthesis {
    int ID = 0;
    std::string Desc;
    std::string Name;
    float Value = 0;
};
GG_JSON_FIELDS(Synthesis, ID, Desc, Name, Value);

}  // namespace gg
