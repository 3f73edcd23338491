#pragma once
// Small records that the battle, equipment and reward code pass between each other: owned goods, blueprints and
// equipment, draw results, damage rankings, zombie values, displayed gun values and the skin panel's item data.
// Callers create a fresh record per grant: a store may keep the very record it is handed.
#include <memory>
#include <string>

#include "engine/json/Json.h"

namespace gg {

struct Gashapon;  // a row of the draw tables

struct RewardData {
    int rewardID = 0;     // goods id
    int rewardCount = 0;  // negative to take goods away
};
GG_JSON_FIELDS(RewardData, rewardID, rewardCount);

struct BluePrintData {
    int bluePrintID = 0;
    int bluePrintCount = 0;
};
GG_JSON_FIELDS(BluePrintData, bluePrintID, bluePrintCount);

struct BluePrintFragmentData {
    int bluePrintFragmentID = 0;  // the blueprint id plus 1000
    int bluePrintFragmentCount = 0;
};
GG_JSON_FIELDS(BluePrintFragmentData, bluePrintFragmentID, bluePrintFragmentCount);

struct AlreadyOwnedEquipment {
    int equipmentID = 0;
    int enhancementLevel = 0;
};
GG_JSON_FIELDS(AlreadyOwnedEquipment, equipmentID, enhancementLevel);

struct EquipmentRankingData {
    int equipmentID = 0;
    float damage = 0;  // credited to that equipment by one hit
};
GG_JSON_FIELDS(EquipmentRankingData, equipmentID, damage);

struct PrizeDrawReward {
    int poolId = 0;
    int amount = 0;
};
GG_JSON_FIELDS(PrizeDrawReward, poolId, amount);

/// One row of a draw panel: the table row it shows and how often its weight has been raised.
struct GashaponDetails {
    std::shared_ptr<Gashapon> gashapon;
    int count = 0;
};

struct ZombieScheme {
    int ZombieLevel = 0;
    int Count = 0;
    bool isMax = false;
};
GG_JSON_FIELDS(ZombieScheme, ZombieLevel, Count, isMax);

struct ZombieAttribute {
    int level = 0;
    int attack = 0;
    int critAttack = 0;
    int health = 0;
    int defence = 0;
    float crit = 0;
    float critDamage = 0;
    float immune = 0;
};
GG_JSON_FIELDS(ZombieAttribute, level, attack, critAttack, health, defence, crit, critDamage, immune);

struct AttributeRealValue {
    float attackValue = 0;
    float attackDistanceValue = 0;
    float attackSpeedValue = 0;
    float knockbackValue = 0;
    float critValue = 0;
    float critDamageValue = 0;
    float magazineCapacityValue = 0;
    float reloadSpeedValue = 0;
    float explosionRangeValue = 0;
    float penetrationValue = 0;
};
GG_JSON_FIELDS(AttributeRealValue, attackValue, attackDistanceValue, attackSpeedValue, knockbackValue, critValue,
               critDamageValue, magazineCapacityValue, reloadSpeedValue, explosionRangeValue, penetrationValue);

struct SkinItemDetails {
    std::string illustrate;  // hidden when empty or while the skin is locked
    int nameID = 0;
    int money = 0;
    int currentADCount = 0;
    int allADCount = 0;
    int diamond = 0;
    int playerSpeed = 0;
    int customerSpeed = 0;
    int playerCapacity = 0;
    int customerCapacity = 0;
    int burgerPrice = 0;
    int packagePrice = 0;
    int customerCount = 0;
};
GG_JSON_FIELDS(SkinItemDetails, illustrate, nameID, money, currentADCount, allADCount, diamond, playerSpeed,
               customerSpeed, playerCapacity, customerCapacity, burgerPrice, packagePrice, customerCount);

}  // namespace gg
