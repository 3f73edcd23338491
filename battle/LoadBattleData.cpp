/*
 * Expands one type list of configuration tables twice: AddConfigTables puts a component of each on
 * the holder, and Start asks each table's instance for its rows. The components must therefore
 * exist before Start runs, since a table without an instance is passed over silently.
 */
#include "battle/LoadBattleData.h"

#include "data/config/AttributeNameConfig.h"
#include "data/config/EquipmentAttributeConfig.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentGrowthConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "data/config/GashaponFreeConfig.h"
#include "data/config/GashaponPayConfig.h"
#include "data/config/GoodsConfig.h"
#include "data/config/KillStreakRewardsConfig.h"
#include "data/config/LevelConifg.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterDifficultyCoefficientConfig.h"
#include "data/config/MonsterGrowthConfig.h"
#include "data/config/OffLineProduceConfig.h"
#include "data/config/RefugeGradeConfig.h"
#include "data/config/SevenDayRewardConfig.h"
#include "data/config/StarPassConfig.h"
#include "data/config/SynthesisConfig.h"
#include "data/config/TechnologyTreeConfig.h"
#include "data/config/TreasureHuntConfig.h"
#include "data/config/TreasureHuntGiftConfig.h"
#include "data/config/TreasureHuntShopConfig.h"

namespace gg {

namespace {

// Read order: the attribute names first, as the institute totals and every equipment row refer to them.
template <class... Tables>
struct TableList {
    // The fold over the comma operator runs left to right, so the order of the type list is the
    // order of the requests. Moving a name in the list moves its read.
    static void Load() {
        auto one = [](auto* table) {
            if (table) table->LoadConfigData();
        };
        (one(Tables::Instance()), ...);
    }
    // Uses the same list as Load, so a table added there gets both its component and its request.
    static void Add(engine::GameObject& holder) { (holder.AddComponent<Tables>(), ...); }
};

using ReadAtStart =
    TableList<AttributeNameConfig, EquipmentAttributeConfig, EquipmentBlueprintConfig, EquipmentQualityConfig,
              EquipmentConfig, EquipmentGrowthConfig, GoodsConfig, MonsterConfig, MonsterGrowthConfig, SynthesisConfig,
              LevelConifg, TechnologyTreeConfig, RefugeGradeConfig, GashaponFreeConfig, GashaponPayConfig,
              EquipmentStrengthenConfig, OffLineProduceConfig, MonsterDifficultyCoefficientConfig, StarPassConfig,
              TreasureHuntConfig, TreasureHuntGiftConfig, TreasureHuntShopConfig, SevenDayRewardConfig>;

}  // namespace

void LoadBattleData::Start() {
    ReadAtStart::Load();
}

void LoadBattleData::AddConfigTables(engine::GameObject& holder) {
    ReadAtStart::Add(holder);
    // Outside ReadAtStart, so Start does not request its rows. Naming it in the list as well would
    // add a second component here.
    holder.AddComponent<KillStreakRewardsConfig>();
}

}  // namespace gg
