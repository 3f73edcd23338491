// The battle screen's pool groups, slot status entries and damage ranking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PoolTool.h"
#include "engine/core/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/EquipmentRanking.h"
#include "equipment/ResourceData.h"
#include "equipment/SmallItem.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "equipment/SynthesisEquipmentPools.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace gg {
namespace {

// Checks three battle-screen pieces on bare objects built in code: the pool group, a slot's status
// entry and the damage ranking. SetUp builds the pool group for each test, registering the prefabs
// before the pools that name them and calling Init only once the group's list is filled. Slot
// entries and ranking rows come from MakeSmallItem and MakeRow, which wire the text and image
// references by hand. The tests then call the pieces directly and read the results from those
// parts, without stepping a frame.
class BattleHudPiecesTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        for (const char* name : {"TestZombie110001", "TestZombieDead", "TestDropIcon"})
            PrefabRegistry::Register(name, [](GameObject&) {});
        group = GameObject::Create("Pools")->AddComponent<SynthesisEquipmentPools>();
        for (const char* name : {"TestZombie110001", "TestZombieDead", "TestDropIcon"}) {
            // Pools are appended in the order of the names, so poolTools[0] serves
            // TestZombie110001 and poolTools[1] TestZombieDead; the index checks in the pool test
            // rely on it.
            auto* pool = GameObject::Create(std::string("Pool_") + name)->AddComponent<PoolTool>();
            pool->objTemplate = Prefab{name};
            group->poolTools.push_back(pool);
        }
        group->Init();
    }
    SynthesisEquipmentPools* group = nullptr;
};

TEST_F(BattleHudPiecesTest, PoolsHandOutByPositionOrNameAndTakeBackByName) {
    GameObject* zombie = group->GetObjectFromPoolWithIndex(0);
    ASSERT_TRUE(zombie);
    EXPECT_EQ(zombie->name(), "TestZombie110001") << "no (Clone) suffix";
    EXPECT_TRUE(zombie->activeSelf());

    GameObject* dead = group->GetObjectFromPoolWithName("TestZombieDead");
    ASSERT_TRUE(dead);
    // With the instance suffix added, the return has to find the pool by the name without
    // "(Clone)".
    dead->SetName("TestZombieDead(Clone)");
    group->ReturnObjectToPool(dead);
    EXPECT_FALSE(dead->activeSelf());
    EXPECT_TRUE(group->poolTools[1]->Keeps(dead));
    EXPECT_FALSE(group->poolTools[0]->Keeps(dead));
    group->ReturnObjectToPool(dead);  // a second return is refused by the pool
    // The same object came back twice and is counted once; a second entry would let the pool hand
    // one object to two users.
    EXPECT_EQ(group->poolTools[1]->CountInactive(), 1u);

    EXPECT_EQ(group->GetObjectFromPoolWithName("NoSuchThing"), nullptr);
    // Three pools give the valid positions 0 to 2, so 7 yields null just as an unknown name does.
    EXPECT_EQ(group->GetObjectFromPoolWithIndex(7), nullptr);
    GameObject* stranger = GameObject::Create("Stranger");
    group->ReturnObjectToPool(stranger);
    EXPECT_TRUE(stranger->activeSelf()) << "an object no pool matches keeps its state";
}

struct SmallItemParts {
    SmallItem* item;
    Image* bar;
    Text* magazine;
    Text* grade;
};

SmallItemParts MakeSmallItem(int index) {
    GameObject* obj = GameObject::Create("SmallItem");
    // Braces evaluate left to right, so the children are made in the order of the struct's
    // members; reordering one list without the other would swap the two texts unnoticed.
    SmallItemParts p{obj->AddComponent<SmallItem>(), GameObject::Create("Bar", obj->transform())->AddComponent<Image>(),
                     GameObject::Create("Mag", obj->transform())->AddComponent<Text>(),
                     GameObject::Create("Grade", obj->transform())->AddComponent<Text>()};
    p.item->index = index;
    p.item->img_Slider = p.bar;
    p.item->img_Icon = GameObject::Create("Icon", obj->transform())->AddComponent<Image>();
    p.item->text_MagazineCapacity = p.magazine;
    p.item->text_LevelAmount = p.grade;
    return p;
}

TEST_F(BattleHudPiecesTest, ASlotEntryShowsItsMagazineReloadAndGradeAndSavesTheGrade) {
    // The entry is never given this object, yet SetLevelAmount writes the grade into its list.
    ResourceData* resources = GameObject::Create("ResourceData")->AddComponent<ResourceData>();
    SmallItemParts slot = MakeSmallItem(1);
    slot.item->InitSmallItem(23100, "gun_icon", 12, 2);
    EXPECT_EQ(slot.item->gameObject()->name(), "SmallItem_23100");
    EXPECT_EQ(slot.magazine->text, "12/12");
    EXPECT_EQ(slot.grade->text, "2");
    EXPECT_FLOAT_EQ(slot.bar->fillAmount, 0);

    slot.item->SetMagazineCapacity(0, 12);
    // Only the current amount turns red at zero; the capacity after the slash stays plain.
    EXPECT_EQ(slot.magazine->text, "<color=red>0</color>/12");
    slot.item->SetMagazineCapacity(5, 12);
    EXPECT_EQ(slot.magazine->text, "5/12");

    slot.bar->fillAmount = 1;
    // The bar shows what is left of the passed fraction: 1 - 0.25 = 0.75.
    slot.item->SetSupplement(0.25f);
    EXPECT_FLOAT_EQ(slot.bar->fillAmount, 0.75f);

    slot.item->SetLevelAmount(4);
    // The index counts from 0, so slot 1 is the middle entry and its neighbours keep grade 1.
    EXPECT_EQ(resources->currentGunGradesList, (std::vector<int>{1, 4, 1}));
    EXPECT_EQ(slot.grade->text, "4");

    SmallItemParts outside = MakeSmallItem(5);
    outside.item->SetLevelAmount(3);  // no such slot: logged, nothing written past the list
    EXPECT_EQ(resources->currentGunGradesList.size(), 3u);
}

struct RankingRow {
    EquipmentRankingItem* item;
    Text* total;
    Text* average;
};

RankingRow MakeRow() {
    GameObject* obj = GameObject::Create("Row");
    RankingRow r{obj->AddComponent<EquipmentRankingItem>(),
                 GameObject::Create("Total", obj->transform())->AddComponent<Text>(),
                 GameObject::Create("Average", obj->transform())->AddComponent<Text>()};
    r.item->text_TotalDamage = r.total;
    r.item->text_AverageDamage = r.average;
    return r;
}

TEST_F(BattleHudPiecesTest, TheRankingRoundsHalfToEvenAndLeavesRowsBeyondTheEntries) {
    auto* run = GameObject::Create("Run")->AddComponent<SynthesisEquipmentManager>();
    auto* ranking = GameObject::Create("Ranking")->AddComponent<EquipmentRanking>();
    std::vector<RankingRow> rows{MakeRow(), MakeRow(), MakeRow()};
    for (const RankingRow& r : rows) ranking->equipmentRankingItemList.push_back(r.item);
    // Only two entries are passed below, so this marker reveals whether the third row is cleared
    // or left alone.
    rows[2].total->text = "earlier";

    run->accumulateBattleTime = 60;
    // Both values are exact in a float, so they are true ties: 1000.5 goes down to the even 1000
    // and 1001.5 up to the even 1002. Rounding half up would give 1001 in the first row.
    ranking->SetEquipmentRankingItem({{21100, 1000.5f}, {22100, 1001.5f}});
    EXPECT_EQ(rows[0].total->text, "1000");
    EXPECT_EQ(rows[1].total->text, "1002");
    EXPECT_EQ(rows[2].total->text, "earlier");
    EXPECT_EQ(rows[1].item->equipmentId, 22100);

    // The average is damage per second of battle: 3000 / 60 = 50.
    ranking->SetEquipmentRankingItem({{21100, 3000}});
    EXPECT_EQ(rows[0].average->text, "50");

    // With no time elapsed, a plain 3000 / 0 would be infinite; the row has to read 0 instead.
    run->accumulateBattleTime = 0;  // the pause panel during the opening banner
    ranking->SetEquipmentRankingItem({{21100, 3000}});
    EXPECT_EQ(rows[0].average->text, "0");
}

}  // namespace
}  // namespace gg
