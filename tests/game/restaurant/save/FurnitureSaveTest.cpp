// The machine, cash desk and table saves through the whole persistence path: the scene's pieces register with their
// save components, the save manager writes the slot into the preferences, a new process reads it back and the pieces
// are rebuilt from it.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "actors/save/CustomerSave.h"
#include "core/PoolsManager.h"
#include "engine/scene/Prefab.h"
#include "flow/SaveController.h"
#include "game/GameWorld.h"
#include "game/data/save/SaveWorld.h"
#include "restaurant/furniture/CashDesk.h"
#include "restaurant/furniture/Chair.h"
#include "restaurant/furniture/CounterCollider.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/Table.h"
#include "restaurant/money/MoneyCollider.h"
#include "restaurant/money/MoneyManager.h"
#include "restaurant/save/BurgerMachineSaveData.h"
#include "restaurant/save/CashSaveData.h"
#include "restaurant/save/GarbageBinSave.h"
#include "restaurant/save/TableSaveData.h"
#include "scenes/prefabs/CustomerPrefabs.h"
#include "scenes/prefabs/FurniturePrefabs.h"
#include "scenes/prefabs/FurnitureSavePrefabs.h"
#include "scenes/prefabs/RestaurantPrefabs.h"

namespace gg::testworld {
namespace {

using engine::GameObject;

// Looks("cash") gives cash0 to cash5, so the sprite name in a check tells which position in the
// list was chosen.
FurnitureSpriteManager::SpriteList Looks(const std::string& prefix) {
    FurnitureSpriteManager::SpriteList list;
    for (int i = 0; i < 6; ++i) list.push_back(prefix + std::to_string(i));
    return list;
}

/// What the restaurant scene holds: a machine, a burger and an ice-cream desk, two tables (A registered before B) and a
/// bin.
struct Floor {
    FurnitureSaves saves;
    // These pointers own nothing and hold good until the next scene load, when BuildFloor fills
    // them again.
    HamburgerMachine* machine = nullptr;
    CashDesk* desk = nullptr;
    CashDesk* iceDesk = nullptr;
    Table* tableA = nullptr;
    Table* tableB = nullptr;
    GarbageBin* bin = nullptr;
};

class FurnitureSaveTest : public SaveWorldTest {
protected:
    void SetUp() override {
        SaveWorldTest::SetUp();
        Furnish();
    }

    /// What every launch adds to the persistent world: the templates, the restaurant and battle scenes with their
    /// furniture, the save controller and the persistent furniture saves.
    void Furnish() {
        // Templates come before the scenes, because BuildFloor makes its pieces from them by name.
        RegisterRestaurantPrefabs();
        RegisterCustomerPrefabs();
        RegisterFurniturePrefabs();
        // Both scenes share one builder, which runs at each load, so every visit gets new pieces.
        for (int index : {1, 4})
            engine::SceneManager::RegisterScene(index, kMapNames[static_cast<std::size_t>(index)],
                                                [this](engine::Scene&) { BuildFloor(); });
        GameObject* holder = GameObject::Create("FurnitureSaveData");
        engine::DontDestroyOnLoad(holder);
        holder->AddComponent<SaveController>();
        BuildFurnitureSaveData(holder);
        StepFrame();  // the saveables register at their first frame
    }

    // Builds the services first and the pieces last: pools, money manager and sprite lists have to
    // stand before a desk or table can draw on them.
    void BuildFloor() {
        BuildRestaurantPools();
        GameObject::Create("MoneyManager")->AddComponent<MoneyManager>();
        auto* looks = GameObject::Create("FurnitureSpriteManager")->AddComponent<FurnitureSpriteManager>();
        looks->cashSprites = Looks("cash");
        looks->tableTwoSprites = Looks("table");
        looks->chairCeSprites = Looks("chair");
        // Drops the pointers of the previous load, so no test can pick up a piece from a scene
        // that is gone.
        floor = {};
        floor.saves = BuildFurnitureSaves();
        floor.machine = Build<HamburgerMachine>("HospitalHamburgerMachine", {-4, 0, 0});
        // The order matters here. Pieces are numbered as they register, and a record finds its
        // piece by that number: the burger desk is 0 and the ice-cream desk 1, table A is 0 and
        // table B 1.
        floor.desk = Build<CashDesk>("HospitalCash", {0, 0, 0});
        floor.iceDesk = Build<CashDesk>("HospitalICash", {4, 0, 0});
        floor.tableA = Build<Table>("HospitalTableTwo", {0, 4, 0});
        floor.tableB = Build<Table>("HospitalTableTwo", {4, 4, 0});
        GameObject* bin = GameObject::Create("GarbageBin");
        floor.bin = bin->AddComponent<GarbageBin>();
        floor.bin->arrow = GameObject::Create("BinArrow", bin->transform());
        floor.bin->arrow->SetActive(false);
    }

    // Gives null when the prefab cannot be built or has no T. The position is passed as the
    // address of the local copy, which lives until the call returns.
    template <class T>
    static T* Build(const std::string& prefab, engine::Vector3 at) {
        GameObject* go = engine::PrefabRegistry::Build(prefab, nullptr, {}, &at);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Acts out quitting and starting again. Relaunch clears the running world, so Furnish has to
    // register the templates, scenes and saves once more before the restaurant is entered. What
    // the tests then find can have come only through the stored preferences.
    void RelaunchAndEnter() {
        Relaunch();
        Furnish();
        EnterRestaurant(1);
    }

    /// Writes `slot` as the hospital's stored slot of a game that has saved before.
    static void StoreSlot(const std::string& slot) {
        engine::PlayerPrefs::SetString("SaveData", "");
        engine::PlayerPrefs::SetString("HospitalScene_SaveData", slot);
    }

    // Takes a null point and answers with null, as it does for a point that has no pile.
    static MoneyCollider* PileOf(const engine::Transform* point) {
        return point ? point->gameObject()->GetComponent<MoneyCollider>() : nullptr;
    }

    Floor floor;
};

TEST_F(FurnitureSaveTest, ADeskWithBurgersAndBanknotesComesBackAfterQuitAndRelaunch) {
    EnterRestaurant(1);
    CashDesk* desk = floor.desk;
    GameObject* from = GameObject::Create("Hand");
    for (int i = 0; i < 3; ++i) desk->AddHamburger(from->transform());
    // Lets the three burgers land before they are saved.
    StepSeconds(0.3f);
    desk->arrow1->SetActive(false);
    desk->arrow2->SetActive(true);
    desk->isFirstTip = true;
    desk->isCreateCasher = true;
    desk->counterCollider->isOpenCounter = true;
    desk->furnitureLevel = 2;
    desk->isMost = true;
    desk->spriteIndex = 1;
    desk->isNeedFirstCustomer = true;
    // Puts banknotes worth 37 on the desk's pile; this total, not the number of customers served,
    // is what must come back.
    MoneyManager::Instance()->RebuildMoney(7, desk->createMoneyPoint.Get(), 37);
    saves->Save();

    RelaunchAndEnter();
    // The old pointer belongs to the world before the relaunch, so the desk has to be read from
    // floor again.
    desk = floor.desk;
    EXPECT_EQ(desk->hamburgerCount, 3);
    EXPECT_EQ(desk->HamburgerStack.size(), 3u);
    // The count, the stack and the objects in the scene are checked one by one, because a restored
    // number alone would not show that the burgers were built.
    EXPECT_EQ(desk->hamburgerTransform->childCount(), 3);
    EXPECT_FALSE(desk->obj_NoFoodSign->activeSelf());
    EXPECT_FALSE(desk->arrow1->activeSelf());
    EXPECT_TRUE(desk->arrow2->activeSelf());
    EXPECT_TRUE(desk->isFirstTip);
    EXPECT_TRUE(desk->isCreateCasher);
    EXPECT_TRUE(desk->counterCollider->isOpenCounter);
    EXPECT_EQ(desk->furnitureLevel, 2);
    EXPECT_TRUE(desk->isMost);
    EXPECT_EQ(desk->selfSpriteRender->sprite, "cash1");
    // Speed and money value must match the level in the record, level 2 with isMost set, and not
    // the values a new desk starts with.
    EXPECT_FLOAT_EQ(desk->speed, desk->GetSpeed("Cash", 2, true));
    EXPECT_EQ(desk->moneyValue, desk->GetMoneyValue("Cash", 2, true));
    EXPECT_TRUE(desk->isNeedFirstCustomer);
    const MoneyCollider* pile = PileOf(desk->createMoneyPoint.Get());
    EXPECT_EQ(pile->accumulatedMoney, 37);
    EXPECT_EQ(desk->createMoneyPoint->childCount(), 37) << "one banknote per unit of value, up to the pile's limit";
    // The pile keeps its own copy of the desk's value, which has to be renewed along with the
    // level.
    EXPECT_EQ(pile->furnitureMoneyValue, desk->moneyValue);

    // The desk registered second kept what it was built with.
    EXPECT_EQ(floor.iceDesk->hamburgerCount, 0);
    EXPECT_EQ(floor.iceDesk->furnitureLevel, 1);
    EXPECT_EQ(PileOf(floor.iceDesk->createMoneyPoint.Get())->accumulatedMoney, 0);
}

TEST_F(FurnitureSaveTest, ATableWithFoodAndGarbageComesBackWithItsGarbageAndTakenChairs) {
    EnterRestaurant(1);
    Table* table = floor.tableA;
    GameObject* burger = PoolsManager::Instance()->GetObjectFromPoolWithName("Hamburger");
    table->AddBurger(burger);
    table->AddBurger(burger);
    for (int i = 0; i < 3; ++i) table->AddGarbage({0, 0, 0});
    StepSeconds(0.3f);
    ASSERT_EQ(table->foodCount, 2);
    MoneyManager::Instance()->RebuildMoney(4, table->moneyPoint.Get(), 4);
    // A second call adds to the pile and does not replace it: 4 + 4 = 8, the total checked after
    // the relaunch.
    MoneyManager::Instance()->RebuildMoney(4, table->moneyPoint.Get(), 4);
    table->isNeedTip = true;
    table->arrow->SetActive(true);
    table->furnitureLevel = 3;
    table->spriteIndex = 2;
    table->counterCollider->isOpenCounter = true;
    saves->Save();

    RelaunchAndEnter();
    // Fetched again for the same reason as the desk: the relaunch built a new table.
    table = floor.tableA;
    EXPECT_EQ(table->garbageCount, 3);
    EXPECT_EQ(table->garbageStack.size(), 3u);
    EXPECT_EQ(table->garbagePointTransform->childCount(), 3);
    EXPECT_EQ(table->foodCount, 0) << "the food's customers are not kept, so neither is the food";
    EXPECT_EQ(table->foodPointTransform->childCount(), 0);
    // Garbage without food means a finished meal, so the table comes back ready to be cleaned and
    // its chairs stay taken until that is done.
    EXPECT_TRUE(table->isCanClean);
    EXPECT_TRUE(table->foodIsEmpty);
    for (auto& chair : table->chairs) {
        EXPECT_TRUE(chair->isFull);
        EXPECT_FALSE(chair->isCanGo);
        EXPECT_EQ(chair->selfSpriteRenderer->sprite, "chair5");
    }
    // Level 3 with spriteIndex 2 gives the last of the six looks, (3 - 2) x 3 + 2 = 5, for the
    // table and its chairs alike.
    EXPECT_EQ(table->selfSpriteRender->sprite, "table5");
    EXPECT_FLOAT_EQ(table->speed, table->GetSpeed("TableTwo", 3, false));
    EXPECT_TRUE(table->isNeedTip);
    EXPECT_TRUE(table->arrow->activeSelf());
    EXPECT_TRUE(table->counterCollider->isOpenCounter);
    EXPECT_EQ(PileOf(table->moneyPoint.Get())->accumulatedMoney, 8);
    EXPECT_EQ(table->moneyPoint->childCount(), 8);
    // The test does not ask for an update of the list, so restoring has to offer the table to the
    // waiters by itself.
    ASSERT_EQ(floor.saves.tables->InteractiveTableList.size(), 1u);
    EXPECT_EQ(floor.saves.tables->InteractiveTableList[0].Get(), table) << "the waiters see the clearing job";
    // Table B had no garbage, so its chairs must stay open; a record applied to the wrong table
    // would show here.
    for (auto& chair : floor.tableB->chairs) EXPECT_TRUE(chair->isCanGo);

    // The rebuilt bin is the one the cleaning guidance lights.
    ASSERT_EQ(floor.saves.bins->garbageBinList.size(), 1u);
    // The guidance moves from the table to the bin within this one call. The three pieces then go
    // a tenth of a second apart, well inside the 1 s limit.
    table->TakeGarbage();
    EXPECT_TRUE(floor.bin->arrow->activeSelf());
    EXPECT_FALSE(table->arrow->activeSelf());
    EXPECT_TRUE(StepUntil([&] { return table->garbageCount == 0; }, 1));
}

TEST_F(FurnitureSaveTest, RecordsCarryRegistrationOrderAndRestoreInStoredOrder) {
    EnterRestaurant(1);
    // Different counts, 1 and 2, make it possible to tell which table a record came from.
    floor.tableA->garbageCount = 1;
    floor.tableB->garbageCount = 2;
    GameSaveData saved = TableSaveData::Instance()->GenerateSaveData();
    ASSERT_TRUE(saved.tableDataDict);
    // The key is the save's GUID followed by the scene number.
    auto rows = saved.tableDataDict->at(std::string(kTableSaveGuid) + "1");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].index, 0);
    EXPECT_EQ(rows[0].garbageCount, 1);
    EXPECT_EQ(rows[1].index, 1);
    EXPECT_EQ(rows[1].garbageCount, 2);
    // Taken chairs are not written. They are worked out from the garbage when the table is
    // rebuilt.
    EXPECT_TRUE(rows[0].chairsIsFull.empty());

    // Stored B first: B is rebuilt and offered to the waiters before A.
    std::swap(rows[0], rows[1]);
    (*saved.tableDataDict)[std::string(kTableSaveGuid) + "1"] = rows;
    // Both tables are emptied and the list renewed, so that entries from before cannot affect the
    // order checked below.
    floor.tableA->garbageCount = floor.tableB->garbageCount = 0;
    floor.saves.tables->UpdateStatus();
    TableSaveData::Instance()->RestoreData(saved);
    const auto& listed = floor.saves.tables->InteractiveTableList;
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].Get(), floor.tableB);
    EXPECT_EQ(listed[1].Get(), floor.tableA);
    // Restoring in another order does not renumber the tables: B is listed first but keeps its
    // number 1.
    EXPECT_EQ(floor.tableB->index, 1);

    // A table destroyed since it registered is left out of the next save.
    engine::Destroy(floor.tableA->gameObject());
    saved = TableSaveData::Instance()->GenerateSaveData();
    rows = saved.tableDataDict->at(std::string(kTableSaveGuid) + "1");
    ASSERT_EQ(rows.size(), 1u);
    // B's record still says 1 although it is now the only one. The number is fixed at registration
    // and is not the position in the saved list.
    EXPECT_EQ(rows[0].index, 1);
}

TEST_F(FurnitureSaveTest, ARecordForAMissingPieceIsIgnoredAndTheOthersAreRestored) {
    EnterRestaurant(1);
    GameSaveData data;
    DataCollection::NormalDataDetails ghost;
    // There are just two desks, so number 7 matches none. This record is stored first to show that
    // the loop goes on to the next one instead of stopping.
    ghost.index = 7;
    ghost.hamburgerCount = 9;
    DataCollection::NormalDataDetails first;
    first.index = 0;
    first.hamburgerCount = 2;
    first.furnitureLevel = 1;
    data.cashDeskDataDict.emplace();
    (*data.cashDeskDataDict)[std::string(kCashSaveGuid) + "1"] = {ghost, first};
    CashSaveData::Instance()->RestoreData(data);
    EXPECT_EQ(floor.desk->hamburgerCount, 2);
    EXPECT_EQ(floor.iceDesk->hamburgerCount, 0);
    // Neither record is meant for the second desk, so it must not receive the nine burgers of the
    // unmatched one.
    EXPECT_EQ(floor.iceDesk->hamburgerTransform->childCount(), 0);
}

TEST_F(FurnitureSaveTest, TheBattleSceneWritesNoFurnitureRecords) {
    engine::SceneManager::LoadScene(4);
    // Scene 4 is built with the same furniture, so the empty result below comes from the scene
    // itself and not from a lack of pieces to save.
    StepFrame();
    ASSERT_TRUE(CashSaveData::Instance()->cashSave) << "the battle scene has its own desk save here";
    EXPECT_FALSE(CashSaveData::Instance()->GenerateSaveData().cashDeskDataDict);
    EXPECT_FALSE(TableSaveData::Instance()->GenerateSaveData().tableDataDict);
}

struct DamagedSlotCase {
    const char* name;
    std::string deskRecord;     // the desk's record, or a whole dictionary entry when it starts with '!'
    std::string tableRecord;    // the first table's record
    std::string machineRecord;  // the machine's record
    // From here on the fields hold what the furniture must show once the slot has been read.
    int deskItems;
    int deskMoney;
    int deskLevel;
    int tableGarbage;
    int tableLevel;
    int machineItems;
    int machineLevel;
    // GoogleTest finds this function through the type and prints the case name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const DamagedSlotCase& c, std::ostream* os) { *os << c.name; }
};

class FurnitureDamagedSlotTest : public FurnitureSaveTest, public ::testing::WithParamInterface<DamagedSlotCase> {};

// Writes a slot by hand, enters the restaurant and compares what was built. A bad number or type
// must cost no more than the field it stands in, and a bad entry no more than its own dictionary,
// so the other pieces are still restored.
TEST_P(FurnitureDamagedSlotTest, StoredTextIsReadDefensively) {
    const DamagedSlotCase& c = GetParam();
    const std::string cash = std::string(kCashSaveGuid) + "1";
    const std::string table = std::string(kTableSaveGuid) + "1";
    const std::string machine = std::string(kBurgerMachineSaveGuid) + "1";
    // A plain record is wrapped as a list, so null becomes [null]. With the leading mark removed,
    // the text is used as it is, which puts an object where a list is expected.
    const std::string deskEntry = c.deskRecord.starts_with('!') ? c.deskRecord.substr(1) : "[" + c.deskRecord + "]";
    // Each GUID key appears twice: outside to find the component's data, and inside to find the
    // scene's records in its dictionary.
    StoreSlot(R"({"dataDict": {")" + cash + R"(": {"cashDeskDataDict": {")" + cash + R"(": )" + deskEntry + R"(}}, ")" +
              table + R"(": {"tableDataDict": {")" + table + R"(": [)" + c.tableRecord + R"(]}}, ")" + machine +
              R"(": {"hamburgerMachineDataDict": {")" + machine + R"(": [)" + c.machineRecord + "]}}}}");
    EnterRestaurant(1);
    EXPECT_EQ(floor.desk->hamburgerCount, c.deskItems);
    // Counting the children as well shows that the limit holds for the objects built, not just for
    // the number kept.
    EXPECT_EQ(floor.desk->hamburgerTransform->childCount(), c.deskItems);
    EXPECT_EQ(PileOf(floor.desk->createMoneyPoint.Get())->accumulatedMoney, c.deskMoney);
    EXPECT_EQ(floor.desk->furnitureLevel, c.deskLevel);
    EXPECT_EQ(floor.tableA->garbageCount, c.tableGarbage);
    EXPECT_EQ(floor.tableA->garbagePointTransform->childCount(), c.tableGarbage);
    EXPECT_EQ(floor.tableA->furnitureLevel, c.tableLevel);
    EXPECT_EQ(floor.machine->currentCount, c.machineItems);
    EXPECT_EQ(floor.machine->hamburgerStack.size(), static_cast<std::size_t>(c.machineItems));
    EXPECT_EQ(floor.machine->furnitureLevel, c.machineLevel);
    // The values follow the level in force, never a level the game has no row for.
    EXPECT_FLOAT_EQ(floor.machine->speed, floor.machine->GetSpeed("HamburgerMachine", c.machineLevel, false));
    EXPECT_EQ(floor.machine->capacity, floor.machine->GetCapacity("HamburgerMachine", c.machineLevel, false));
}

// Huge counts are cut to the piece's limit and huge levels to 3, while the money total stays at
// 2147483647. Negative counts and money become 0, and negative levels 1. In wrongTypes the desk
// loses its item count but keeps level 2 and money 6, and the table's unreadable index counts as
// 0, so its 3 garbage reach table A. In entryNotAList the desk stays as built while the table and
// the machine are restored. Fields left out of a record take the same fallback, level 1 among
// them.
INSTANTIATE_TEST_SUITE_P(
    Slots, FurnitureDamagedSlotTest,
    ::testing::Values(
        DamagedSlotCase{"readable", R"({"index": 0, "hamburgerCount": 4, "furnitureLevel": 2, "allMoneyValue": 12})",
                        R"({"index": 0, "garbageCount": 2, "furnitureLevel": 2})",
                        R"({"index": 0, "currentCount": 3, "furnitureLevel": 2})", 4, 12, 2, 2, 2, 3, 2},
        DamagedSlotCase{"hugeNumbers",
                        R"({"index": 0, "hamburgerCount": 2147483647, "furnitureLevel": 2147483647,
                            "allMoneyValue": 2147483647})",
                        R"({"index": 0, "garbageCount": 2147483647, "furnitureLevel": 2147483647})",
                        R"({"index": 0, "currentCount": 2147483647, "furnitureLevel": 2147483647})",
                        CashDesk::kMaxItems, 2147483647, 3, Table::kMaxGarbage, 3, 50, 3},
        DamagedSlotCase{"negativeNumbers",
                        R"({"index": 0, "hamburgerCount": -3, "furnitureLevel": -1, "allMoneyValue": -500})",
                        R"({"index": 0, "garbageCount": -2, "nowMoneyValue": -9, "furnitureLevel": -4})",
                        R"({"index": 0, "currentCount": -6, "furnitureLevel": -1})", 0, 0, 1, 0, 1, 0, 1},
        DamagedSlotCase{"wrongTypes",
                        R"({"index": 0, "hamburgerCount": "many", "furnitureLevel": 2, "allMoneyValue": 6})",
                        R"({"index": "zero", "garbageCount": 3})",
                        R"({"index": 0, "currentCount": "lots", "furnitureLevel": "top"})", 0, 6, 2, 3, 1, 0, 1},
        DamagedSlotCase{"entryNotAList", R"(!{"index": 0, "hamburgerCount": 4, "furnitureLevel": 2})",
                        R"({"index": 0, "garbageCount": 1, "chairsIsFull": null})",
                        R"({"index": 0, "currentCount": 2})", 0, 0, 1, 1, 1, 2, 1},
        DamagedSlotCase{"nullRecord", "null", "null", "null", 0, 0, 1, 0, 1, 0, 1}),
    [](const ::testing::TestParamInfo<DamagedSlotCase>& info) { return std::string(info.param.name); });

TEST_F(FurnitureSaveTest, AnUnreadableSlotLeavesTheFurnitureAsBuilt) {
    // The text breaks off before its braces are closed, so it cannot be parsed as a whole, and
    // every piece must stand as if there were no record.
    StoreSlot(R"({"dataDict": {")" + std::string(kCashSaveGuid) + R"(1": {"cashDeskDataDict": )");
    EnterRestaurant(1);
    EXPECT_EQ(floor.desk->hamburgerCount, 0);
    EXPECT_EQ(floor.desk->furnitureLevel, 1);
    EXPECT_EQ(floor.tableA->garbageCount, 0);
    for (auto& chair : floor.tableA->chairs) EXPECT_TRUE(chair->isCanGo);
}

// A restored table takes the level look of its own kind: every kind keeps its records the same way.
struct TableKindCase {
    const char* name;
    // A pointer to one of the table's kind flags, so that a single test body can set whichever
    // flag the case names. The two pointers below pick the sprite lists that should go with it.
    bool Table::*shape;
    FurnitureSpriteManager::SpriteList FurnitureSpriteManager::*tableLooks;
    FurnitureSpriteManager::SpriteList FurnitureSpriteManager::*chairLooks;
    friend void PrintTo(const TableKindCase& c, std::ostream* os) { *os << c.name; }
};

class FurnitureTableKindTest : public FurnitureSaveTest, public ::testing::WithParamInterface<TableKindCase> {};

TEST_P(FurnitureTableKindTest, ARestoredTableTakesTheLookOfItsKind) {
    const TableKindCase& c = GetParam();
    EnterRestaurant(1);
    auto* looks = FurnitureSpriteManager::Instance();
    // Has to follow EnterRestaurant, because the sprite manager is made with the scene. The new
    // names differ from those BuildFloor gives, so a look taken from another list would be
    // noticed.
    looks->*c.tableLooks = Looks("kindTable");
    looks->*c.chairLooks = Looks("kindChair");
    Table* table = floor.tableB;
    // The prefab is a table for two, so that flag is cleared first; otherwise two kinds would be
    // set at once. The case for two simply sets it again.
    table->isTwo = false;
    table->*c.shape = true;
    GameSaveData data;
    DataCollection::TableDataDetails row;
    // Number 1 is table B, the second to register.
    row.index = 1;
    row.furnitureLevel = 2;
    row.spriteIndex = 2;
    data.tableDataDict.emplace();
    (*data.tableDataDict)[std::string(kTableSaveGuid) + "1"] = {row};
    TableSaveData::Instance()->RestoreData(data);
    // Level 2 with spriteIndex 2 gives (2 - 2) x 3 + 2 = 2, in both the table's list and the
    // chairs' list.
    EXPECT_EQ(table->selfSpriteRender->sprite, "kindTable2");
    for (auto& chair : table->chairs) EXPECT_EQ(chair->selfSpriteRenderer->sprite, "kindChair2");
}

// The kinds for two and for four share one chair list, while the other three have their own.
INSTANTIATE_TEST_SUITE_P(
    Kinds, FurnitureTableKindTest,
    ::testing::Values(TableKindCase{"two", &Table::isTwo, &FurnitureSpriteManager::tableTwoSprites,
                                    &FurnitureSpriteManager::chairCeSprites},
                      TableKindCase{"four", &Table::isFour, &FurnitureSpriteManager::tableFourSprites,
                                    &FurnitureSpriteManager::chairCeSprites},
                      TableKindCase{"faceSofa", &Table::isFaceSofa, &FurnitureSpriteManager::tableSofaSprites,
                                    &FurnitureSpriteManager::chairSofaSprites},
                      TableKindCase{"high", &Table::isHighTable, &FurnitureSpriteManager::iceTableHighSprites,
                                    &FurnitureSpriteManager::chairHighCeSprites},
                      TableKindCase{"faceHigh", &Table::isFaceHighTable, &FurnitureSpriteManager::tableHighSprites,
                                    &FurnitureSpriteManager::chairHighFaceSprites}),
    [](const ::testing::TestParamInfo<TableKindCase>& info) { return std::string(info.param.name); });

TEST_F(FurnitureSaveTest, RestoredSpawnersTakeTheirDeskByRegistration) {
    EnterRestaurant(1);
    GameSaveData data;
    data.CustomerSpawnerDataDict.emplace();
    // One spawner of each sort. Their records are empty, so nothing stored names a desk; the
    // spawner's isIceCream flag has to lead it to the right one.
    for (bool ice : {false, true}) {
        GameObject* go = GameObject::Create(ice ? "IceCustomerSpawner" : "CustomerSpawner");
        auto* spawner = go->AddComponent<CustomerSpawner>();
        spawner->isIceCream = ice;
        auto* save = go->AddComponent<CustomerSave>();
        // Set by hand, and before RestoreData, which works on the spawner it is given here.
        save->customerSpawner = spawner;
        (*data.CustomerSpawnerDataDict)[save->GUID()] = {};
        save->RestoreData(data);
        EXPECT_EQ(spawner->cashDesk.Get(), ice ? floor.iceDesk : floor.desk);
        EXPECT_TRUE(spawner->IsSpawning()) << "the desk stands, so its customers come";
    }
}

TEST_F(FurnitureSaveTest, BinsAreListedInSceneOrderHiddenOnesIncluded) {
    // Bins built before the list wake before it; a hidden bin never wakes until shown.
    GarbageBin* shown = nullptr;
    GarbageBin* hidden = nullptr;
    // Registered with its own builder in order to control the order: a visible bin, a hidden one,
    // and the saves after both.
    engine::SceneManager::RegisterScene(2, kMapNames[2], [&](engine::Scene&) {
        shown = GameObject::Create("GarbageBin")->AddComponent<GarbageBin>();
        GameObject* ice = GameObject::Create("IceGarbageBin");
        // Switched off before the component is added, so that the bin does not wake when it is
        // created.
        ice->SetActive(false);
        hidden = ice->AddComponent<GarbageBin>();
        BuildFurnitureSaves();
    });
    engine::SceneManager::LoadScene(2);
    StepFrame();
    // Held by reference, so the last check sees the list as it is after the hidden bin has been
    // shown.
    const auto& bins = GarbageBinSave::Instance()->garbageBinList;
    ASSERT_EQ(bins.size(), 2u);
    EXPECT_EQ(bins[0].Get(), shown);
    EXPECT_EQ(bins[1].Get(), hidden);
    // Showing the bin wakes it, and a waking bin tries to register; the list already holds it and
    // must not take it twice.
    hidden->gameObject()->SetActive(true);
    EXPECT_EQ(bins.size(), 2u) << "a bin is listed once";
}

TEST_F(FurnitureSaveTest, TheSceneHalvesJoinAGivenHolderAndKeepItsMachineSave) {
    // The holder already has a machine save. The builder has to use that one and add the other
    // three beside it, because with two of them the machines and the saved data could end up on
    // different ones.
    GameObject* managers = GameObject::Create("SceneManagers");
    auto* machines = managers->AddComponent<BurgerMachineSave>();
    const FurnitureSaves built = BuildFurnitureSaves(managers);
    EXPECT_EQ(built.machines, machines);
    EXPECT_EQ(managers->GetComponents<BurgerMachineSave>().size(), 1u);
    EXPECT_EQ(built.desks->gameObject(), managers);
    EXPECT_EQ(built.tables->gameObject(), managers);
    EXPECT_EQ(built.bins->gameObject(), managers);
}

// The game's own start scene carries the persistent halves, registered with fixed GUIDs, so a relaunch finds their
// records under the same keys.
class FurnitureSaveGameTest : public GameWorldTest {};

// Starts the real game instead of the small test scene and reads back the stored text, so it also
// covers how the start scene sets up its saves.
TEST_F(FurnitureSaveGameTest, TheStartSceneKeepsThePersistentHalvesUnderFixedKeys) {
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    ASSERT_TRUE(CashSaveData::Instance() && TableSaveData::Instance() && BurgerMachineSaveData::Instance());
    SaveLoadManager::Instance()->Save();
    DataSlot slot;
    // Parsing the stored text checks that the slot is readable as well as that it was written.
    ASSERT_TRUE(engine::FromJsonText(engine::PlayerPrefs::GetString("HospitalScene_SaveData"), slot));
    for (const char* guid : {kBurgerMachineSaveGuid, kCashSaveGuid, kTableSaveGuid})
        EXPECT_TRUE(slot.dataDict.contains(std::string(guid) + "1")) << guid;
}

}  // namespace
}  // namespace gg::testworld
