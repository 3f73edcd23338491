// The 24 table files that ship with the game: all of them read cleanly, and they hold what the game's code relies
// on (ids that levels, rewards and costs name must exist, ranges the code walks must be complete).
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/config/AttributeNameConfig.h"
#include "data/config/ConfigText.h"
#include "data/config/EquipmentAttributeConfig.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentGrowthConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "data/config/GashaponFreeConfig.h"
#include "data/config/GashaponPayConfig.h"
#include "data/config/GiftBagConfig.h"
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
#include "engine/assets/Resources.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "equipment/ResourceData.h"
#include "rewards/SignInManager.h"
#include "rewards/StarPassManager.h"
#include "rewards/TreasureManager.h"
#include "rewards/save/UIStarPassManagerSave.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/RewardFeatures.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

using config_text::IntPart;
using config_text::ParseInt;
using config_text::Split;

// The number of sign-in items SetUp creates, and so the most rows the seven-day table may have in
// these tests.
constexpr int kSignInGifts = 7;

// Loads the tables afresh for each test, next to the store, panels and save object that receive
// their rows. Tests may therefore check both the tables and what the loads passed on.
class ShippedTablesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();  // the resources are the game's own assets
        // The receivers are created before any table is loaded, because finishing a load hands
        // rows to them: the tests later find technology nodes in the store, cells in the treasure
        // panel and ids in the sign-in items.
        store = engine::GameObject::Create("ResourceData")->AddComponent<ResourceData>();
        treasure = scenes::BuildTreasurePanel(scenes::UIObject("Treasure", nullptr, scenes::Stretch()));
        signIn = engine::GameObject::Create("SignIn")->AddComponent<SignInManager>();
        // The sign-in manager is built by hand rather than as a panel, so its items must be added
        // here before the seven-day table loads.
        for (int i = 0; i < kSignInGifts; ++i)
            signIn->signInItemList.push_back(engine::GameObject::Create("Gift")->AddComponent<SignInItem>());
        passSave = engine::GameObject::Create("Saves")->AddComponent<UIStarPassManagerSave>();
        pass = scenes::BuildStarPassPanel(scenes::UIObject("StarPass", nullptr, scenes::Stretch()));
        // The save object exists before the panel does, so the link is set afterwards, still ahead
        // of the star pass load.
        passSave->starPassManager = pass;

        // One object carries all the table components. Adding them loads nothing in this fixture's
        // terms; the LoadConfigData calls below start the reading.
        engine::GameObject* t = engine::GameObject::Create("Tables");
        attributeNames = t->AddComponent<AttributeNameConfig>();
        attributes = t->AddComponent<EquipmentAttributeConfig>();
        blueprints = t->AddComponent<EquipmentBlueprintConfig>();
        qualities = t->AddComponent<EquipmentQualityConfig>();
        equipment = t->AddComponent<EquipmentConfig>();
        growth = t->AddComponent<EquipmentGrowthConfig>();
        goods = t->AddComponent<GoodsConfig>();
        monsters = t->AddComponent<MonsterConfig>();
        monsterGrowth = t->AddComponent<MonsterGrowthConfig>();
        synthesis = t->AddComponent<SynthesisConfig>();
        levels = t->AddComponent<LevelConifg>();
        tree = t->AddComponent<TechnologyTreeConfig>();
        grades = t->AddComponent<RefugeGradeConfig>();
        giftBags = t->AddComponent<GiftBagConfig>();
        freeDraw = t->AddComponent<GashaponFreeConfig>();
        payDraw = t->AddComponent<GashaponPayConfig>();
        strengthen = t->AddComponent<EquipmentStrengthenConfig>();
        offline = t->AddComponent<OffLineProduceConfig>();
        degrees = t->AddComponent<MonsterDifficultyCoefficientConfig>();
        starPass = t->AddComponent<StarPassConfig>();
        wheel = t->AddComponent<TreasureHuntConfig>();
        chests = t->AddComponent<TreasureHuntGiftConfig>();
        shop = t->AddComponent<TreasureHuntShopConfig>();
        sevenDay = t->AddComponent<SevenDayRewardConfig>();
        killStreak = t->AddComponent<KillStreakRewardsConfig>();

        // The battle start-up's order, then the global-data load's table.
        attributeNames->LoadConfigData();
        attributes->LoadConfigData();
        blueprints->LoadConfigData();
        qualities->LoadConfigData();
        equipment->LoadConfigData();
        growth->LoadConfigData();
        goods->LoadConfigData();
        monsters->LoadConfigData();
        monsterGrowth->LoadConfigData();
        synthesis->LoadConfigData();
        levels->LoadConfigData();
        tree->LoadConfigData();
        grades->LoadConfigData();
        giftBags->LoadConfigData();
        freeDraw->LoadConfigData();
        payDraw->LoadConfigData();
        strengthen->LoadConfigData();
        offline->LoadConfigData();
        degrees->LoadConfigData();
        starPass->LoadConfigData();
        wheel->LoadConfigData();
        chests->LoadConfigData();
        shop->LoadConfigData();
        sevenDay->LoadConfigData();
        killStreak->LoadConfigData();
        // Loads finish over later frames, so frames are stepped until no table is still Loading.
        // This does not prove success, since a table in another state also ends the wait; the
        // first test checks for Loaded. A timeout here is a fatal failure, and gtest then skips
        // the test body.
        ASSERT_TRUE(StepUntil([this] { return States().count(ConfigLoadState::Loading) == 0; }, 2.0f));
    }

    // A multiset keeps equal states apart, so count() gives the number of tables in a state; a
    // plain set would give at most 1. GiftBagConfig is loaded in SetUp but is not listed here,
    // which leaves 24 entries. A table added to SetUp must be added here too, or the wait will not
    // cover it.
    std::multiset<ConfigLoadState> States() const {
        return {AttributeNameConfig::LoadState(),
                EquipmentAttributeConfig::LoadState(),
                EquipmentBlueprintConfig::LoadState(),
                EquipmentQualityConfig::LoadState(),
                EquipmentConfig::LoadState(),
                EquipmentGrowthConfig::LoadState(),
                GoodsConfig::LoadState(),
                MonsterConfig::LoadState(),
                MonsterGrowthConfig::LoadState(),
                SynthesisConfig::LoadState(),
                LevelConifg::LoadState(),
                TechnologyTreeConfig::LoadState(),
                RefugeGradeConfig::LoadState(),
                GashaponFreeConfig::LoadState(),
                GashaponPayConfig::LoadState(),
                EquipmentStrengthenConfig::LoadState(),
                OffLineProduceConfig::LoadState(),
                MonsterDifficultyCoefficientConfig::LoadState(),
                StarPassConfig::LoadState(),
                TreasureHuntConfig::LoadState(),
                TreasureHuntGiftConfig::LoadState(),
                TreasureHuntShopConfig::LoadState(),
                SevenDayRewardConfig::LoadState(),
                KillStreakRewardsConfig::LoadState()};
    }

    /// "id|count" pairs joined by ",".
    static std::vector<std::pair<int, int>> Rewards(const std::string& text) {
        // For example "40001|500,40002|5" gives {40001, 500} and {40002, 5}. The views from Split
        // point into the text, but only the parsed numbers are kept, so the result does not depend
        // on the text's lifetime.
        std::vector<std::pair<int, int>> out;
        for (std::string_view entry : Split(text, ',')) {
            const std::optional<int> id = IntPart(entry, 0);
            const std::optional<int> count = IntPart(entry, 1);
            // EXPECT is used because gtest's ASSERT macros return without a value and cannot be
            // used in a function that returns one. The loop therefore goes on after a bad entry.
            EXPECT_TRUE(id && count && Split(entry, '|').size() == 2) << "malformed reward \"" << text << "\"";
            // A part that cannot be read becomes -1 and the pair is still added, so the result has
            // one pair per entry and callers' size checks keep their meaning.
            out.emplace_back(id.value_or(-1), count.value_or(-1));
        }
        return out;
    }

    void ExpectGoods(int id, const std::string& where) const {
        EXPECT_NE(goods->GetGoods(id), nullptr) << where << " names goods " << id << ", which GoodsConfig lacks";
    }
    // A count of 0 is accepted. An unreadable count arrives as -1 and so fails here as well as in
    // Rewards.
    void ExpectRewardGoods(const std::string& text, const std::string& where) const {
        for (auto [id, count] : Rewards(text)) {
            ExpectGoods(id, where);
            EXPECT_GE(count, 0) << where;
        }
    }

    // As a fixture member it is constructed before SetUp runs, so it catches what the loads log.
    // Declared inside a test body it would start only after the tables had been read.
    engine::LogCapture log;  // from before the tables are read
    ResourceData* store = nullptr;
    TreasureManager* treasure = nullptr;
    SignInManager* signIn = nullptr;
    UIStarPassManagerSave* passSave = nullptr;
    StarPassManager* pass = nullptr;

    // Plain pointers to components of the "Tables" object; the fixture deletes none of them. gtest
    // builds a new fixture for each test, so SetUp fills them again every time.
    AttributeNameConfig* attributeNames = nullptr;
    EquipmentAttributeConfig* attributes = nullptr;
    EquipmentBlueprintConfig* blueprints = nullptr;
    EquipmentQualityConfig* qualities = nullptr;
    EquipmentConfig* equipment = nullptr;
    EquipmentGrowthConfig* growth = nullptr;
    GoodsConfig* goods = nullptr;
    MonsterConfig* monsters = nullptr;
    MonsterGrowthConfig* monsterGrowth = nullptr;
    SynthesisConfig* synthesis = nullptr;
    LevelConifg* levels = nullptr;
    TechnologyTreeConfig* tree = nullptr;
    RefugeGradeConfig* grades = nullptr;
    GiftBagConfig* giftBags = nullptr;
    GashaponFreeConfig* freeDraw = nullptr;
    GashaponPayConfig* payDraw = nullptr;
    EquipmentStrengthenConfig* strengthen = nullptr;
    OffLineProduceConfig* offline = nullptr;
    MonsterDifficultyCoefficientConfig* degrees = nullptr;
    StarPassConfig* starPass = nullptr;
    TreasureHuntConfig* wheel = nullptr;
    TreasureHuntGiftConfig* chests = nullptr;
    TreasureHuntShopConfig* shop = nullptr;
    SevenDayRewardConfig* sevenDay = nullptr;
    KillStreakRewardsConfig* killStreak = nullptr;
};

TEST_F(ShippedTablesTest, EveryTableReadsWithoutAWarning) {
    // The number must equal the length of the list in States(): one table in any other state
    // brings the count down to 23.
    EXPECT_EQ(States().count(ConfigLoadState::Loaded), 24u);
    // Info lines and lower are allowed; a line at Warn or above fails and its text is printed.
    for (const auto& line : log.lines()) EXPECT_LT(line.level, engine::LogLevel::Warn) << line.text;
}

/// Each row, written back, is its file row: same columns in the same order, same types and values. Saves that
/// embed these rows rely on the column order.
template <class T>
void ExpectRowsWriteBackAsRead(const T* table) {
    // Names the table in every failure below, since the row number alone would not tell which call
    // failed.
    SCOPED_TRACE(table->excelConfigName);
    const std::optional<std::string> text = engine::Resources::LoadText("ExcelConfig/" + table->excelConfigName);
    // An ASSERT returns from this helper only, so after one table fails the calling test still
    // goes on to the next.
    ASSERT_TRUE(text.has_value());
    const std::optional<engine::json> file = engine::ParseJson(*text);
    ASSERT_TRUE(file && file->is_array());
    const auto& rows = T::StoredRows();
    // Must stay fatal: the loop below uses one index for both lists, so differing sizes would run
    // past the end of the file's array.
    ASSERT_EQ(rows.size(), file->size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The typed row is turned back into json and compared whole, so a column that was dropped,
        // renamed or read as another type shows up as a difference.
        const engine::json written = *rows[i];
        ASSERT_EQ(written, (*file)[i]) << "row " << i << ": " << engine::DumpJson(written) << " against "
                                       << engine::DumpJson((*file)[i]);
    }
}

TEST_F(ShippedTablesTest, EveryRowWritesBackAsItsFileRow) {
    ExpectRowsWriteBackAsRead(attributeNames);
    ExpectRowsWriteBackAsRead(attributes);
    ExpectRowsWriteBackAsRead(blueprints);
    ExpectRowsWriteBackAsRead(qualities);
    ExpectRowsWriteBackAsRead(equipment);
    ExpectRowsWriteBackAsRead(growth);
    ExpectRowsWriteBackAsRead(goods);
    ExpectRowsWriteBackAsRead(monsters);
    ExpectRowsWriteBackAsRead(monsterGrowth);
    ExpectRowsWriteBackAsRead(synthesis);
    ExpectRowsWriteBackAsRead(levels);
    ExpectRowsWriteBackAsRead(tree);
    ExpectRowsWriteBackAsRead(grades);
    ExpectRowsWriteBackAsRead(freeDraw);
    ExpectRowsWriteBackAsRead(payDraw);
    ExpectRowsWriteBackAsRead(strengthen);
    ExpectRowsWriteBackAsRead(offline);
    ExpectRowsWriteBackAsRead(degrees);
    ExpectRowsWriteBackAsRead(starPass);
    ExpectRowsWriteBackAsRead(wheel);
    ExpectRowsWriteBackAsRead(chests);
    ExpectRowsWriteBackAsRead(shop);
    ExpectRowsWriteBackAsRead(sevenDay);
    ExpectRowsWriteBackAsRead(killStreak);
}

TEST_F(ShippedTablesTest, EveryBattleLevelExistsWithItsMonstersDegreesAndDrops) {
    // 570 consecutive levels. The ASSERTs inside stop the whole test at the first bad level, while
    // the EXPECTs let it collect failures from further levels; the trace gives the level id for
    // both.
    for (int id = 30001; id <= 30570; ++id) {
        SCOPED_TRACE(id);
        const auto level = levels->GetLevelData(id);
        ASSERT_NE(level, nullptr) << "levels advance by one: every id must exist";
        const std::size_t mark = level->Name.find("关卡");
        ASSERT_NE(mark, std::string::npos);
        // Both sizes are in bytes, so they can be added although the marker is not ASCII. A name
        // that ends right at the marker fails, because nothing would be left to show.
        EXPECT_GT(level->Name.size(), mark + std::string("关卡").size()) << "the screens show the text after 关卡";
        EXPECT_GT(level->MonsterNum, 0);
        // MonsterType is a list of ids joined by "|", and each id needs both a monster row and a
        // growth row.
        for (std::string_view m : Split(level->MonsterType, '|')) {
            const std::optional<int> monster = ParseInt(m);
            ASSERT_TRUE(monster.has_value()) << level->MonsterType;
            EXPECT_TRUE(*monster >= 110001 && *monster <= 110003) << "only ordinary zombies have spawn pools";
            EXPECT_NE(monsters->GetMonster(*monster), nullptr);
            EXPECT_NE(monsterGrowth->GetMonsterGrowth(*monster), nullptr);
        }
        // The column holds the word "null" when a level has no boss, so it must be compared as
        // text before it is parsed as a number.
        if (level->Boss != "null") {
            const std::optional<int> boss = ParseInt(level->Boss);
            ASSERT_TRUE(boss.has_value()) << level->Boss;
            EXPECT_TRUE(*boss == 111001 || *boss == 111002);
            EXPECT_NE(monsterGrowth->GetMonsterGrowth(*boss), nullptr);
        }
        // The ordinary monsters and the boss have separate degrees. BossDegree is checked outside
        // the branch above, so it must name a row even on levels without a boss.
        EXPECT_NE(degrees->GetMonsterDifficultyCoefficientData(level->MonsterDegree), nullptr);
        EXPECT_NE(degrees->GetMonsterDifficultyCoefficientData(level->BossDegree), nullptr);
        for (std::string_view drop : Split(level->KillDrops, ',')) {
            // A drop has three parts, unlike the "id|count" pairs of rewards, so Rewards() cannot
            // read it. The size check comes first because parts[0] and parts[1] are indexed below.
            const std::vector<std::string_view> parts = Split(drop, '|');
            ASSERT_EQ(parts.size(), 3u) << drop;
            const std::optional<int> goodsId = ParseInt(parts[0]);
            ASSERT_TRUE(goodsId && *goodsId >= 40001 && *goodsId <= 40007) << drop;
            ExpectGoods(*goodsId, "a kill drop");
            EXPECT_TRUE(ParseInt(parts[1]).has_value()) << drop;
        }
    }
    // Pins the end of the range: adding level 30571 to the table fails here until the loop's upper
    // bound is raised with it.
    EXPECT_EQ(levels->GetLevelData(30571), nullptr);
    for (int last : {30020, 30070, 30570}) EXPECT_NE(levels->GetLevelData(last)->Boss, "null");
    // The comparison is strict, so an Immune of exactly 1.0 fails too.
    for (const auto& monster : monsters->monsterList) EXPECT_LT(monster->Immune, 1.0f) << monster->ID;
}

TEST_F(ShippedTablesTest, EveryGunResolvesItsBlueprintQualityTypeAndFragments) {
    ASSERT_EQ(equipment->equipmentList.size(), 42u);
    // Collects the distinct gun types, so the count after the loop shows that the 42 guns cover
    // seven kinds.
    std::set<int> kinds;
    for (const auto& gun : equipment->equipmentList) {
        SCOPED_TRACE(gun->ID);
        kinds.insert(gun->Type);
        ASSERT_NE(qualities->GetEquipmentQuality(gun->Quality), nullptr);
        // Strictly below 2.0: a coefficient of exactly 2.0 fails.
        EXPECT_LT(qualities->GetEquipmentQuality(gun->Quality)->EquipmentQualityCoefficient, 2.0f);
        EXPECT_NE(attributes->GetEquipmentAttribute(gun->Type), nullptr);
        EXPECT_NE(growth->GetEquipmentGrowth(gun->Type), nullptr);
        EXPECT_TRUE(gun->IconID >= 0 && gun->IconID <= 6);
        const auto blueprint = blueprints->GetEquipmentBlueprintWithId(gun->Blueprint);
        ASSERT_NE(blueprint, nullptr);
        // Gun and blueprint must lead to each other. Looking up by gun id and by blueprint id has
        // to end at the same two rows, so two guns cannot share a blueprint.
        EXPECT_EQ(blueprints->GetEquipmentBlueprintWithEquipmentId(gun->ID), blueprint);
        EXPECT_EQ(equipment->GetEquipmentWithBluePrint(gun->Blueprint), gun);
        EXPECT_LT(blueprint->ID, 42000);
        // A fragment's id is its blueprint's id plus 1000, and blueprint ids stay below 42000. The
        // draw table test uses both rules to tell the two apart, so new ids must keep to them.
        EXPECT_EQ(blueprint->Fragment, blueprint->ID + 1000);
        ExpectGoods(blueprint->ID, "a blueprint");
        ExpectGoods(blueprint->Fragment, "a blueprint's fragments");
        const std::vector<std::string_view> prize = Split(blueprint->Prize, '|');
        // Prize and Amount are parallel lists joined by "|": the amount at a position belongs to
        // the goods at the same position, so a missing entry on either side would shift or lose a
        // cost.
        EXPECT_EQ(prize.size(), Split(blueprint->Amount, '|').size());
        EXPECT_NE(std::find(prize.begin(), prize.end(), "40001"), prize.end()) << "every recipe costs money";
        // An entry that is not a number is looked up as goods -1 instead of being skipped, so it
        // does not pass unnoticed.
        for (std::string_view p : prize) ExpectGoods(ParseInt(p).value_or(-1), "a recipe");
        // The production platform walks a kind's qualities down from the best, 100 apart.
        const int best = gun->ID + 100 * (2106 - gun->Quality);
        // For a gun of quality 2104, best is its id + 200; for quality 2106 it is the gun itself.
        // The row found there must be of top quality and of the same type, or the walk would cross
        // into another kind.
        EXPECT_EQ(equipment->GetEquipment(best)->Quality, 2106);
        EXPECT_EQ(equipment->GetEquipment(best)->Type, gun->Type);
    }
    EXPECT_EQ(kinds.size(), 7u);
    // Eleven rows, both ends included. Their material lists use the same "id|count" form as
    // rewards, so the reward check serves for them.
    for (int id = 2300; id <= 2310; ++id) {
        ASSERT_NE(strengthen->GetEquipmentStrengthen(id), nullptr) << id;
        ExpectRewardGoods(strengthen->GetEquipmentStrengthen(id)->MaterialConsumption, "an enhancement");
    }
}

TEST_F(ShippedTablesTest, TheInstituteHasItsAttributesNodesAndGrades) {
    for (int id : {1001, 1007, 1008, 1010, 1012, 1013, 1018, 1019})
        EXPECT_NE(attributeNames->GetAttributeName(id), nullptr) << id;
    for (const char* text : {"AttackValue", "CritPercentage", "CritDamagePercentage", "AttackDistance",
                             "MagazineCapacity", "SpeedReload", "AttackSpeed"})
        EXPECT_NE(attributeNames->GetAttributeNameWithAttribute(text), nullptr) << "combat power weighs " << text;
    for (int id : {1001, 1007, 1008, 1012, 1019})  // fractions: their node counts are in percent
        EXPECT_NE(attributeNames->GetAttributeName(id)->Attribute.find("Percentage"), std::string::npos) << id;
    // Twenty grades without a gap.
    for (int grade = 3201; grade <= 3220; ++grade) EXPECT_NE(grades->GetRefugeGrade(grade), nullptr) << grade;

    ASSERT_FALSE(tree->technologyTreeList.empty());
    for (const auto& node : tree->technologyTreeList) {
        EXPECT_NE(attributeNames->GetAttributeName(node->Attribute), nullptr) << node->ID;
        EXPECT_NE(grades->GetRefugeGrade(node->NeedGrade), nullptr) << node->ID;
        // Price is a single "id|count" pair: part 1 must be a number and part 0 must name goods.
        EXPECT_TRUE(IntPart(node->Price, 1).has_value()) << node->Price;
        ExpectGoods(IntPart(node->Price, 0).value_or(-1), "a node price");
        // IsActivated is text, so it is compared with "0" and not with the number. Every node must
        // ship in this state.
        EXPECT_EQ(node->IsActivated, "0");
    }
    // The after-load steps handed the rows over.
    EXPECT_EQ(store->technologyTreeList.size(), tree->technologyTreeList.size());
    EXPECT_FALSE(store->normalTechnologyTrees.empty());
    EXPECT_FALSE(store->specialTechnologyTrees.empty());
    // Together with the size check above, this expects the normal and special lists to split the
    // nodes between them: a node left out makes the sum too small, and one put in both makes it
    // too large.
    EXPECT_EQ(store->normalTechnologyTrees.size() + store->specialTechnologyTrees.size(),
              tree->technologyTreeList.size());
    EXPECT_EQ(store->totalInstituteAttributeList.AttributeNameList, attributeNames->attributeNameList);
    for (int id = 49002; id <= 49019; ++id) EXPECT_NE(synthesis->GetSynthesis(id), nullptr) << id;
}

TEST_F(ShippedTablesTest, TheDrawTablesHoldTheirGuaranteeEntriesAndRealGoods) {
    // These ids are checked by name because the loop below only visits the rows that are there and
    // would not notice a missing one.
    for (int id : {61001, 61002}) EXPECT_NE(freeDraw->GetGashaponFreeConfig(id), nullptr) << id;
    for (int id : {60001, 60002, 60004, 60005}) EXPECT_NE(payDraw->GetGashaponPayConfig(id), nullptr) << id;
    // Both lists have the same element type, or this braced list would not compile; one loop can
    // therefore check the free and the paid table.
    for (const auto* entries : {&freeDraw->gashaponFreeConfigs, &payDraw->gashaponPayConfigs}) {
        // Starts again at 0 for each table, so the weights of one cannot make up for an empty or
        // weightless other.
        int weight = 0;
        for (const auto& entry : *entries) {
            SCOPED_TRACE(entry->ID);
            weight += entry->InitialWeight;
            for (std::string_view g : Split(entry->Pool, '|')) {
                const int id = ParseInt(g).value_or(-1);
                ExpectGoods(id, "a draw pool");
                // Brings either kind of goods back to its blueprint: 41005 is used as it is, while
                // 42005 becomes 41005. This relies on the 42000 limit and the 1000 offset checked
                // in the gun test.
                const auto blueprint = blueprints->GetEquipmentBlueprintWithId(id < 42000 ? id : id - 1000);
                ASSERT_NE(blueprint, nullptr) << "goods " << id << " is neither a blueprint nor its fragments";
                EXPECT_NE(equipment->GetEquipment(blueprint->Equipment), nullptr);
            }
            const std::optional<int> low = IntPart(entry->Amount, 0);
            const std::optional<int> high = IntPart(entry->Amount, 1);
            ASSERT_TRUE(low && high) << entry->Amount;
            // Amount is a "low|high" range. Equal ends such as "3|3" are allowed; reversed ends
            // are not.
            EXPECT_LE(*low, *high);
        }
        EXPECT_GT(weight, 0);
    }
}

TEST_F(ShippedTablesTest, TheRewardTablesNameOnlyRealGoodsAndFeedTheirPanels) {
    for (int map = 0; map < 3; ++map) {
        for (int level = 1; level <= 10; ++level) {
            // Map and level are packed into the id: map 0 level 1 gives 33001, and map 2 level 10
            // gives 33210.
            const int id = 33000 + 100 * map + level;
            ASSERT_NE(offline->GetOffLineProduce(id), nullptr) << id;
            EXPECT_GT(offline->GetOffLineProduceMoney(id), 0) << id;
            EXPECT_GT(offline->GetOffLineProduceMaterial(id), 0) << id;
            EXPECT_GT(offline->GetOffLineProduceUpGradeMoney(id), 0) << id;
            // Each map yields its own material: 40003 for map 0, 40004 for map 1 and 40005 for map
            // 2.
            EXPECT_EQ(IntPart(offline->GetOffLineProduce(id)->MaterialProduce, 0), 40003 + map) << id;
            EXPECT_GE(offline->GetOffLineProduce(id)->StorageDuration, 2) << id;
        }
    }
    ASSERT_EQ(starPass->starPassConfigDataList.size(), 35u);
    for (const auto& row : starPass->starPassConfigDataList) {
        // Pointers let one loop go over the three reward columns without copying the strings.
        for (const std::string* r : {&row->FreeReward, &row->PayReward, &row->SuperReward}) {
            const int id = IntPart(*r, 0).value_or(-1);
            EXPECT_TRUE(id == 40001 || id == 40002) << *r;
            EXPECT_TRUE(IntPart(*r, 1).has_value()) << *r;
        }
    }
    // The panel's data lists get one entry per table row, before any separators are placed among
    // the cells.
    EXPECT_EQ(pass->starPassLeftDataList.size(), 35u);
    EXPECT_EQ(pass->starPassRightDataList.size(), 35u);

    // There are only seven sign-in items to take the rows, so an eighth row would have no item.
    // Fewer rows than items are accepted.
    ASSERT_LE(sevenDay->sevenDayRewardList.size(), static_cast<std::size_t>(kSignInGifts));
    for (const auto& gift : sevenDay->sevenDayRewardList) ExpectRewardGoods(gift->Reward, "a sign-in gift");
    // Shows that the load passed its rows to the sign-in items, the first row going to the first
    // item.
    EXPECT_EQ(signIn->signInItemList[0]->id, sevenDay->sevenDayRewardList[0]->ID);

    int wheelWeight = 0;
    for (const auto& slot : wheel->treasureHuntList) {
        wheelWeight += slot->InitialWeight;
        const std::set<int> prizes = {40001, 40002, 40003, 40004, 40005, 40008, 40009};
        EXPECT_TRUE(prizes.count(slot->Pool)) << slot->Pool;
        ExpectGoods(slot->Pool, "a wheel slot");
    }
    // A draw goes from 0 to 999. With a total of 990, for example, draws 990 to 999 would match no
    // slot. A total above 1000 passes this check.
    EXPECT_GE(wheelWeight, 1000) << "every wheel draw below 1000 must land on a slot";
    int lastCondition = 0;
    for (const auto& chest : chests->treasureHuntGiftList) {
        // Chest conditions must rise strictly from above 0, so both a repeated condition and a row
        // out of order fail.
        EXPECT_GT(chest->Condition, lastCondition);
        lastCondition = chest->Condition;
        ExpectRewardGoods(chest->Reward, "a chest");
    }
    for (const auto& offer : shop->treasureHuntShopList) {
        ExpectRewardGoods(offer->Price, "a shop price");
        // Stricter than the goods check: what the shop sells must be a blueprint, so the id of a
        // fragment or of money would fail here.
        EXPECT_NE(blueprints->GetEquipmentBlueprintWithId(IntPart(offer->Goods, 0).value_or(-1)), nullptr)
            << offer->Goods;
    }
    int lastKills = 0;
    for (const auto& step : killStreak->killStreakRewardsDataList) {
        // The same strict rise as for the chests: steps must be stored in order of kills, with no
        // two at the same number.
        EXPECT_GT(step->KillCondition, lastKills);
        lastKills = step->KillCondition;
        // A step gives one reward, so a second pair after a comma fails even when its goods exist.
        EXPECT_EQ(Rewards(step->Reward).size(), 1u);
        ExpectRewardGoods(step->Reward, "a kill-streak step");
        EXPECT_EQ(step->IsGet, 0);
    }
    EXPECT_EQ(treasure->treasureItemList.size(), wheel->treasureHuntList.size()) << "one wheel cell per prize row";
    ASSERT_EQ(treasure->treasureChestItemList.size(), chests->treasureHuntGiftList.size());
    // Equal sizes alone would not show that the items were filled, so the last item's count is
    // compared with the last row's condition.
    EXPECT_EQ(treasure->treasureChestItemList.back()->needCount, chests->treasureHuntGiftList.back()->Condition);
    for (int id : {40001, 40002, 40003, 40004, 40005, 40006, 40007, 40008, 40009}) ExpectGoods(id, "the game");
}

// The 35 rows fill the ladder: 33 cells per column around the two separators (entries 11 and 23).
TEST_F(ShippedTablesTest, ThePassPanelIsBuiltFromAllRowsOnceTheyAreIn) {
    EXPECT_EQ(pass->starPassLeftObjList.size(), 33u);
    EXPECT_EQ(pass->starPassMiddleObjList.size(), 33u);
    EXPECT_EQ(pass->starPassRightObjList.size(), 33u);
    // Two separators in each of the three columns.
    EXPECT_EQ(pass->spiltPassLineObjList.size(), 6u);
    // Separators take an entry but no cell, so cells and data rows drift apart: cells 0 to 10 show
    // rows 0 to 10, entry 11 is a separator, and cell 11 shows row 12. After the second separator
    // the shift is two, so the last cell, 32, shows row 34.
    EXPECT_EQ(pass->starPassLeftObjList[11]->money, pass->starPassLeftDataList[12].money);
    // The save object must also have learned that the pass is in, which depends on the
    // starPassManager link made in SetUp.
    EXPECT_TRUE(passSave->passLoaded());
}

}  // namespace
}  // namespace gg
