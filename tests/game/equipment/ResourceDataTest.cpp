// The owned-resources store: grants and spends, blueprints turning into fragments, the new player's holdings, and
// the two stored records across a relaunch.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/PlayerPrefsEncryptedStorage.h"
#include "data/config/AttributeNameConfig.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/LevelConifg.h"
#include "data/config/TechnologyTreeConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"
#include "equipment/ResourceData.h"
#include "game/data/TableTestSupport.h"

using namespace engine;

namespace gg {
namespace {

std::shared_ptr<RewardData> Goods(int id, int count) {
    return std::make_shared<RewardData>(RewardData{id, count});
}
std::shared_ptr<BluePrintData> Blueprint(int id, int count = 1) {
    return std::make_shared<BluePrintData>(BluePrintData{id, count});
}
std::shared_ptr<BluePrintFragmentData> Fragments(int id, int count) {
    return std::make_shared<BluePrintFragmentData>(BluePrintFragmentData{id, count});
}

// The shipped tables, so the blueprint rows and the fragment counts are the game's own.
class ResourceDataTest : public testing::TableTest {
protected:
    // The tables are read before the store is made because the store fills its node lists from
    // them; made without tables, it starts with an empty technology list.
    void SetUp() override {
        TableTest::SetUp();
        LoadTables();
        store = MakeStore();
    }
    void LoadTables() {
        LoadAndWait(MakeTable<EquipmentConfig>());
        LoadAndWait(MakeTable<EquipmentBlueprintConfig>());
        LoadAndWait(MakeTable<EquipmentQualityConfig>());
        LoadAndWait(MakeTable<LevelConifg>());
        LoadAndWait(MakeTable<AttributeNameConfig>());
        LoadAndWait(MakeTable<TechnologyTreeConfig>());
    }
    // Leaves the stored records unread: a test calls LoadData itself, and until then the store
    // shows a new player's values.
    ResourceData* MakeStore() {
        ResourceData* made = GameObject::Create("ResourceData")->AddComponent<ResourceData>();
        StepFrame();  // its start
        return made;
    }
    /// A new process on the same data dir, with the tables read again and a fresh store.
    void Relaunch() {
        // The preferences are written out before the shutdown, since the next process reads them
        // from the data directory. The old store goes with the old process, so the pointer must be
        // replaced before a test uses it again.
        PlayerPrefs::Save();
        Shutdown();
        Boot();
        LoadTables();
        store = MakeStore();
    }
    // Follows blueprint to equipment to quality and reads the fragment count there, so the
    // expected numbers change along with the tables. The id must have a row in all three, since no
    // result is checked for null.
    static int FragmentsOf(int blueprintId) {
        const auto blueprint = EquipmentBlueprintConfig::Instance()->GetEquipmentBlueprintWithId(blueprintId);
        const auto equipment = EquipmentConfig::Instance()->GetEquipment(blueprint->Equipment);
        return EquipmentQualityConfig::Instance()->GetEquipmentQuality(equipment->Quality)->BlueprintFragment;
    }

    ResourceData* store = nullptr;
};

TEST_F(ResourceDataTest, GoodsAddUpInOneEntryThatStaysAtZero) {
    store->AddRewardData(Goods(40003, 5));
    store->AddRewardData(Goods(40003, 3));
    EXPECT_EQ(store->GetRewardDataCount(40003), 8);
    // A spend is a grant with a negative count: 5 + 3 - 8 leaves 0. The entry stays in the list,
    // so CheckRewardData tells whether there is an entry, not whether any goods are left.
    store->AddRewardData(Goods(40003, -8));
    EXPECT_EQ(store->GetRewardDataCount(40003), 0);
    EXPECT_TRUE(store->CheckRewardData(40003));
    EXPECT_EQ(store->rewardDataList.size(), 1u);
    EXPECT_EQ(store->GetRewardDataCount(40007), 0);
    EXPECT_FALSE(store->CheckRewardData(40007));
}

// Unlike goods, fragments lose their entry when the count reaches 0: 6 + 4 - 3 leaves 7, and
// taking 7 more removes it. A missing entry reads as a count of 0.
TEST_F(ResourceDataTest, SpendingAllFragmentsRemovesTheEntryAndSpendingSomeKeepsIt) {
    store->AddBluePrintFragmentData(Fragments(42012, 6));
    store->AddBluePrintFragmentData(Fragments(42012, 4));
    store->ReduceBluePrintFragmentData(42012, 3);
    EXPECT_EQ(store->GetBluePrintFragmentDataCount(42012), 7);
    store->ReduceBluePrintFragmentData(42012, 7);
    EXPECT_FALSE(store->CheckBluePrintFragmentData(42012));
    EXPECT_EQ(store->GetBluePrintFragmentDataCount(42012), 0);
}

TEST_F(ResourceDataTest, ABlueprintBecomesFragmentsWhenItsEquipmentIsMadeOrItIsHeld) {
    // 41011 makes 21100, which a new player owns: fragments, even with no blueprint held.
    store->AddBluePrintData(Blueprint(41011, 3));
    // The fragments go under an id of their own, here 42011 for blueprint 41011.
    EXPECT_FALSE(store->CheckBluePrintData(41011));
    EXPECT_EQ(store->GetBluePrintFragmentDataCount(42011), FragmentsOf(41011)) << "granted once, whatever the count";

    // 41012 makes 21200, not owned: the first copy is held, the second becomes fragments.
    store->AddBluePrintData(Blueprint(41012));
    EXPECT_EQ(store->GetBluePrintDataCount(41012), 1);
    store->AddBluePrintData(Blueprint(41012));
    EXPECT_EQ(store->GetBluePrintDataCount(41012), 1);
    EXPECT_EQ(store->GetBluePrintFragmentDataCount(42012), FragmentsOf(41012));

    // An entry spent down to 0 takes the next copy's count.
    store->bluePrintDataList.front()->bluePrintCount = 0;
    // front() is the entry of 41012, the one blueprint held so far. With its count at 0 it no
    // longer counts as held, so the grant of 2 goes into that same entry instead of a second one.
    store->AddBluePrintData(Blueprint(41012, 2));
    EXPECT_EQ(store->GetBluePrintDataCount(41012), 2);
    EXPECT_EQ(store->bluePrintDataList.size(), 1u);

    // One call drops the entry although it counted 2.
    store->ReduceBluePrintData(41012);
    EXPECT_FALSE(store->CheckBluePrintData(41012));

    store->AddBluePrintData(Blueprint(49999));  // no such row: refused, logged
    EXPECT_FALSE(store->CheckBluePrintData(49999));
}

TEST_F(ResourceDataTest, ANewPlayerOwnsTheLowestQualityOfEachKindAndTheGuidedBattleIsAhead) {
    EXPECT_TRUE(store->isFirstEnter);
    EXPECT_EQ(store->currentZombieLevelID, 30001);
    EXPECT_EQ(store->currentGradeID, 3201);
    EXPECT_EQ(store->currentGunGradesList, std::vector<int>(3, 1));
    // Each of the seven kinds must have exactly one piece, of quality 2101 and at level 1. The
    // ASSERT on the size keeps owned[0] from being read on an empty list.
    for (int kind = 2201; kind <= 2207; ++kind) {
        const std::vector<int> owned = store->GetEquipmentWithTypeID(kind);
        ASSERT_EQ(owned.size(), 1u) << kind;
        const auto equipment = EquipmentConfig::Instance()->GetEquipment(owned[0]);
        ASSERT_TRUE(equipment) << owned[0];
        EXPECT_EQ(equipment->Quality, 2101) << owned[0];
        EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(owned[0]), 1);
    }
    // The default of -1 tells a missing key from a stored 20.
    EXPECT_EQ(PlayerPrefs::GetInt(ResourceData::kFreeAddBattleItemCountKey, -1), 20);

    // 23100 is one of the starting pieces, so its level can be set. For a piece that is not owned,
    // the call must not add an entry as a side effect.
    store->SetAlreadyOwnedEquipmentEnhancementLevel(23100, 4);
    EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(23100), 4);
    store->SetAlreadyOwnedEquipmentEnhancementLevel(23200, 4);  // not made: nothing
    EXPECT_FALSE(store->GetAlreadyOwnedEquipment(23200));
}

// The store's lists hold pointers to the table's rows, not copies, so a write through one is seen
// through the other. The save tests rely on this when they set IsActivated in the store and read
// it back from the table.
TEST_F(ResourceDataTest, TheNodeListsShareTheTablesRows) {
    ASSERT_FALSE(store->technologyTreeList.empty());
    EXPECT_EQ(store->technologyTreeList.size(), TechnologyTreeConfig::StoredRows().size());
    EXPECT_EQ(store->normalTechnologyTrees.size() + store->specialTechnologyTrees.size(),
              store->technologyTreeList.size());
    store->technologyTreeList.front()->IsActivated = "1";
    EXPECT_EQ(TechnologyTreeConfig::StoredRows().front()->IsActivated, "1");
}

TEST_F(ResourceDataTest, BothRecordsComeBackAfterARelaunch) {
    store->AddRewardData(Goods(40006, 40));
    store->AddBluePrintData(Blueprint(41012));
    store->AddBluePrintFragmentData(Fragments(42013, 5));
    // Pushed straight into the list: 7 starting pieces + 1 make the 8 expected after the reload,
    // and kind 2204 then lists two pieces.
    store->alreadyOwnedEquipmentList.push_back(
        std::make_shared<AlreadyOwnedEquipment>(AlreadyOwnedEquipment{24300, 6}));
    store->currentZombieLevelID = 30012;
    store->currentGradeID = 3205;
    // The three counters get different values, so a mix-up between them in saving or loading would
    // show.
    store->guaranteeCount = 2;
    store->normalGuaranteeCount = 7;
    store->seniorGuaranteeCount = 3;
    store->currentGunGradesList = {4, 2, 9};
    store->isFirstEnter = false;
    // The last node is changed and the first left alone, which shows both that a changed node
    // comes back and that an unchanged one keeps the table's text.
    const int activatedId = store->technologyTreeList.back()->ID;
    const std::string untouched = store->technologyTreeList.front()->IsActivated;
    store->technologyTreeList.back()->IsActivated = "1";
    const int attributeId = store->totalInstituteAttributeList.AttributeNameList.front()->ID;
    store->totalInstituteAttributeList.AttributeNameList.front()->Addition = 0.15f;
    store->SaveData();

    const std::string guid(ResourceData::kDefaultGuid);
    const auto progress = ParseJson(PlayerPrefs::GetString("ResourceData"));
    ASSERT_TRUE(progress && progress->is_object() && progress->size() == 1u && progress->contains(guid));
    EXPECT_EQ((*progress)[guid]["isFirstEnter"], false);
    // The goods list must be empty here and the technology list empty in the other record, so
    // neither is stored twice.
    EXPECT_TRUE((*progress)[guid]["rewardIDList"].empty()) << "the progress record holds no goods";
    EXPECT_EQ(PlayerPrefs::GetString("ResourceData").find(' '), std::string::npos) << "compact";
    EXPECT_EQ(PlayerPrefs::GetString("ResourceDataGoods").find("40006"), std::string::npos) << "encrypted";
    const auto goods = ParseJson(PlayerPrefsEncryptedStorage::GetEncryptedString("ResourceDataGoods").value_or(""));
    ASSERT_TRUE(goods && goods->contains(guid));
    EXPECT_TRUE((*goods)[guid]["technologyTreeIDList"].empty()) << "the goods record holds no progress";

    Relaunch();
    EXPECT_TRUE(store->isFirstEnter) << "nothing read yet";
    store->LoadData();
    EXPECT_EQ(store->GetRewardDataCount(40006), 40);
    EXPECT_EQ(store->GetBluePrintDataCount(41012), 1);
    EXPECT_EQ(store->GetBluePrintFragmentDataCount(42013), 5);
    EXPECT_EQ(store->alreadyOwnedEquipmentList.size(), 8u);
    EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(24300), 6);
    EXPECT_EQ(store->GetEquipmentWithTypeID(2204), (std::vector<int>{24100, 24300}));
    EXPECT_EQ(store->currentZombieLevelID, 30012);
    EXPECT_EQ(store->currentGradeID, 3205);
    EXPECT_EQ(store->guaranteeCount, 2);
    EXPECT_EQ(store->normalGuaranteeCount, 7);
    EXPECT_EQ(store->seniorGuaranteeCount, 3);
    EXPECT_EQ(store->currentGunGradesList, (std::vector<int>{4, 2, 9}));
    EXPECT_FALSE(store->isFirstEnter);
    // Read through the table, not the store: loading must have written the flag into the shared
    // row of the new process.
    EXPECT_EQ(TechnologyTreeConfig::Instance()->GetTechnologyTree(activatedId)->IsActivated, "1");
    EXPECT_EQ(store->technologyTreeList.front()->IsActivated, untouched) << "rows not named keep the table's text";
    EXPECT_FLOAT_EQ(AttributeNameConfig::Instance()->GetAttributeName(attributeId)->Addition, 0.15f);
}

// Progress for nodes and attributes can be read while their tables are absent. The store must then
// keep it aside, write it again when saving, and put it into the rows once they load.
TEST_F(ResourceDataTest, ProgressReadBeforeItsTablesIsKeptBySavesAndAppliedWhenTheRowsComeIn) {
    const int nodeId = store->technologyTreeList.back()->ID;
    store->technologyTreeList.back()->IsActivated = "1";
    const int attributeId = store->totalInstituteAttributeList.AttributeNameList.back()->ID;
    store->totalInstituteAttributeList.AttributeNameList.back()->Addition = 0.25f;
    store->SaveData();

    // A relaunch into a restaurant, where the battle's tables are not read: a save there must not forget them.
    PlayerPrefs::Save();
    Shutdown();
    Boot();
    store = MakeStore();
    store->LoadData();
    EXPECT_TRUE(store->technologyTreeList.empty());
    // The node list is empty during this save; writing just what the lists hold would lose the
    // flag and the 0.25.
    store->SaveData();
    PlayerPrefs::Save();

    LoadTables();
    EXPECT_EQ(TechnologyTreeConfig::Instance()->GetTechnologyTree(nodeId)->IsActivated, "1");
    EXPECT_FLOAT_EQ(AttributeNameConfig::Instance()->GetAttributeName(attributeId)->Addition, 0.25f);

    // The second relaunch reads the record written during the session without tables, and this
    // time the rows are there before LoadData.
    Relaunch();
    store->LoadData();
    EXPECT_EQ(TechnologyTreeConfig::Instance()->GetTechnologyTree(nodeId)->IsActivated, "1");
    EXPECT_FLOAT_EQ(AttributeNameConfig::Instance()->GetAttributeName(attributeId)->Addition, 0.25f);
}

struct BadRecordCase {
    std::string name;
    std::string key;
    std::string text;
};

class ResourceDataBadRecordTest : public ResourceDataTest, public ::testing::WithParamInterface<BadRecordCase> {};

TEST_P(ResourceDataBadRecordTest, AnUnreadableRecordIsLoggedAndLeavesTheDefaults) {
    const BadRecordCase& c = GetParam();
    // The goods record is stored encrypted, so its bad text goes in through the same storage for
    // the JSON handling to be what is tested.
    if (c.key == "ResourceData")
        PlayerPrefs::SetString(c.key, c.text);
    else
        PlayerPrefsEncryptedStorage::SetEncryptedString(c.key, c.text);
    store->LoadData();
    EXPECT_TRUE(store->isFirstEnter);
    EXPECT_EQ(store->currentZombieLevelID, 30001);
    // The 7 starting pieces also show that another guid's goods were not taken: that record has an
    // empty list of pieces and level 30100.
    EXPECT_EQ(store->alreadyOwnedEquipmentList.size(), 7u);
    EXPECT_EQ(store->currentGunGradesList, std::vector<int>(3, 1));
}

INSTANTIATE_TEST_SUITE_P(
    Records, ResourceDataBadRecordTest,
    ::testing::Values(BadRecordCase{"ProgressNotJson", "ResourceData", "{not json"},
                      BadRecordCase{"ProgressAList", "ResourceData", "[1,2]"},
                      BadRecordCase{"ProgressOfAnotherGuid", "ResourceData", R"({"other":{"isFirstEnter":false}})"},
                      BadRecordCase{"GoodsNotJson", "ResourceDataGoods", "{\"a\":"},
                      BadRecordCase{"GoodsOfAnotherGuid", "ResourceDataGoods",
                                    R"({"other":{"currentZombieLevelID":30100,"alreadyOwnedEquipmentIDList":[]}})"}),
    [](const auto& info) { return info.param.name; });

TEST_F(ResourceDataTest, StoredValuesOutOfRangeAreClampedAndShortListsReadAsZero) {
    const std::string guid(ResourceData::kDefaultGuid);
    // There are three pieces but two levels, and two goods but one count. Level 99 is cut to 10
    // and -3 is raised to 1; the third piece has no level, reads as 0 and is raised to 1 as well.
    // The second good has no count and stays at 0.
    PlayerPrefsEncryptedStorage::SetEncryptedString(
        "ResourceDataGoods", R"({")" + guid +
                                 R"(":{"currentZombieLevelID":99999,"currentGradeID":4000,"rewardIDList":[40003,40004],
        "rewardCountList":[5],"alreadyOwnedEquipmentIDList":[21100,22100,23100],
        "alreadyOwnedEquipmentEnhancementLevelList":[99,-3]}})");
    PlayerPrefs::SetString("ResourceData", R"({")" + guid +
                                               R"(":{"currentGunGradesList":[2,3,4,5,6],"guaranteeCount":-4,
        "isFirstEnter":false}})");
    store->LoadData();
    // The largest ids accepted for the level and the grade: 99999 and 4000 are cut to them.
    EXPECT_EQ(store->currentZombieLevelID, 30570);
    EXPECT_EQ(store->currentGradeID, 3220);
    EXPECT_EQ(store->GetRewardDataCount(40003), 5);
    EXPECT_EQ(store->GetRewardDataCount(40004), 0);
    EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(21100), 10);
    EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(22100), 1);
    EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(23100), 1) << "missing level, read as the lowest";
    EXPECT_EQ(store->currentGunGradesList, (std::vector<int>{2, 3, 4})) << "one grade per slot; extras dropped";
    EXPECT_EQ(store->guaranteeCount, 0);
    EXPECT_FALSE(store->isFirstEnter);
}

TEST_F(ResourceDataTest, TheFreeAdditionCountIsCreatedOnceForTheWholeGame) {
    // The first store wrote 20 at its start. It is removed and a frame passes before the 3 is set,
    // so the new store meets an existing key and must leave it as it is. The fixture's own pointer
    // must not be used after this.
    Destroy(store->gameObject());
    StepFrame();
    PlayerPrefs::SetInt(ResourceData::kFreeAddBattleItemCountKey, 3);
    ASSERT_TRUE(MakeStore());
    ASSERT_TRUE(ResourceData::Instance());
    EXPECT_EQ(PlayerPrefs::GetInt(ResourceData::kFreeAddBattleItemCountKey), 3);
}

}  // namespace
}  // namespace gg
