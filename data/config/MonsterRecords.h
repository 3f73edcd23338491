#pragma once
// Rows of the monster and level tables, members in column order with the columns' spelling (`Id` in LevelData).
#include <string>

#include "engine/json/Json.h"

namespace gg {

/// One battle level.
struct LevelData {
    int Id = 0;
    std::string Name;  // the screens show the text after "关卡"
    int Map = 0;
    std::string MonsterType;  // monster ids, "|"-separated
    int MonsterNum = 0;
    std::string Boss;  // "null", or the boss's monster id
    int Level = 0;
    int MonsterDegree = 0;
    int BossDegree = 0;
    std::string KillDrops;  // "goods id|count|percent" entries, ","-separated
    std::string RewardType;
    int RewardNum = 0;
};
GG_JSON_FIELDS(LevelData, Id, Name, Map, MonsterType, MonsterNum, Boss, Level, MonsterDegree, BossDegree, KillDrops,
               RewardType, RewardNum);

struct Monster {
    int ID = 0;
    std::string Name;
    std::string Describe;
    std::string Icon;
    std::string Model;
    int Attack = 0;
    int Health = 0;
    int Defense = 0;
    float Crit = 0;
    float CritDamage = 0;
    float Immune = 0;
    float Speed = 0;
};
GG_JSON_FIELDS(Monster, ID, Name, Describe, Icon, Model, Attack, Health, Defense, Crit, CritDamage, Immune, Speed);

/// Increments per zombie level of one monster, found by `MonsterID`.
struct MonsterGrowth {
    int ID = 0;
    int MonsterID = 0;
    float AttackGrowth = 0;
    float HealthGrowth = 0;
    float DefenseGrowth = 0;
    float CritGrowth = 0;
    float CritDamageGrowth = 0;
    float ImmuneGrowth = 0;
};
GG_JSON_FIELDS(MonsterGrowth, ID, MonsterID, AttackGrowth, HealthGrowth, DefenseGrowth, CritGrowth, CritDamageGrowth,
               ImmuneGrowth);

struct MonsterDifficultyCoefficientData {
    int ID = 0;
    float AttackDifficulty = 0;
    float HealthDifficulty = 0;
    float DefenseDifficulty = 0;
    float CritDifficulty = 0;
    float CritDamageDifficulty = 0;
    float ImmuneDifficulty = 0;
};
GG_JSON_FIELDS(MonsterDifficultyCoefficientData, ID, AttackDifficulty, HealthDifficulty, DefenseDifficulty,
               CritDifficulty, CritDamageDifficulty, ImmuneDifficulty);

/// One battle grade: ID = 3200 + grade.
struct RefugeGrade {
    int ID = 0;
    int NeedExp = 0;
    int RefugeHp = 0;
};
GG_JSON_FIELDS(RefugeGrade, ID, NeedExp, RefugeHp);

}  // namespace gg
