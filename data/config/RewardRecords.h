#pragma once
// Rows of the reward and shop tables, members in column order with the columns' spelling. A reward is
// "goods id|count"; a reward list is such pairs joined by ",".
#include <string>

#include "engine/json/Json.h"

namespace gg {

/// Offline production of one restaurant map at one level: ID = 33000 + 100 × map index + level.
struct OffLineProduce {
    int ID = 0;
    std::string CoinProduce;         // "40001|money per hour"
    std::string MaterialProduce;     // "material id|count per hour"
    int StorageDuration = 0;         // hours
    std::string UpgradeConsumption;  // "40001|price of the next level"
};
GG_JSON_FIELDS(OffLineProduce, ID, CoinProduce, MaterialProduce, StorageDuration, UpgradeConsumption);

/// One star level of the star pass; the rows are read by position.
struct StarPassConfigData {
    int ID = 0;
    std::string FreeReward;
    std::string PayReward;
    std::string SuperReward;
};
GG_JSON_FIELDS(StarPassConfigData, ID, FreeReward, PayReward, SuperReward);

struct SevenDayReward {
    int ID = 0;
    int Condition = 0;  // sign-in day from which it can be taken
    std::string Reward;
};
GG_JSON_FIELDS(SevenDayReward, ID, Condition, Reward);

/// One slot of the treasure wheel.
struct TreasureHunt {
    int ID = 0;
    int Pool = 0;  // goods id
    int InitialWeight = 0;
    int Amount = 0;
};
GG_JSON_FIELDS(TreasureHunt, ID, Pool, InitialWeight, Amount);

/// One weekly treasure chest.
struct TreasureHuntGift {
    int ID = 0;
    int Condition = 0;  // wheel draws of the week needed
    std::string Reward;
};
GG_JSON_FIELDS(TreasureHuntGift, ID, Condition, Reward);

struct TreasureHuntShop {
    int ID = 0;
    std::string Price;  // "treasure currency id|count"
    std::string Goods;  // "blueprint id|count"
};
GG_JSON_FIELDS(TreasureHuntShop, ID, Price, Goods);

/// One kill-streak step. `IsGet` (0 or 1) changes at run time.
struct KillStreakRewardsData {
    int ID = 0;
    int KillCondition = 0;
    std::string Reward;
    int IsGet = 0;
};
GG_JSON_FIELDS(KillStreakRewardsData, ID, KillCondition, Reward, IsGet);

/// One entry of a supply draw table.
struct Gashapon {
    int ID = 0;
    std::string Pool;  // goods ids, "|"-separated
    int InitialWeight = 0;
    int IncrementalWeight = 0;
    std::string Amount;  // "min|max", both inclusive
};
GG_JSON_FIELDS(Gashapon, ID, Pool, InitialWeight, IncrementalWeight, Amount);

struct Goods {
    int ID = 0;
    std::string Name;
    int Quality = 0;
    std::string Icon;
    std::string Describe;
};
GG_JSON_FIELDS(Goods, ID, Name, Quality, Icon, Describe);

}  // namespace gg
