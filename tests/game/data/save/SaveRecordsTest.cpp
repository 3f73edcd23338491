/*
 * Pins the JSON form of the save records: member names and order, nulls for unset parts, defaults
 * for missing members, and exact values after a round trip. The tests turn records into JSON or
 * text, inspect that, and in some cases read it back into a fresh record. No manager or stored
 * preferences take part, so a failure here points to the record types or their conversion. A
 * changed name or default affects saves that already exist.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataRows.h"
#include "data/SharedRecords.h"
#include "data/save/GameSaveData.h"
#include "data/save/SaveRecords.h"
#include "engine/json/Json.h"

using namespace engine;

namespace gg {
namespace {

using namespace DataCollection;

// Returns the keys in iteration order, which tests field order only because this json type keeps
// insertion order. With sorted keys, "arrowIsActive" would come before "index" in the table
// record.
std::vector<std::string> MemberNames(const json& j) {
    std::vector<std::string> names;
    for (const auto& item : j.items()) names.push_back(item.key());
    return names;
}

using Names = std::vector<std::string>;

// The member names, in order, are what stored saves are read back by.
TEST(SaveRecordsTest, RecordsWriteTheirMembersInFieldOrder) {
    // Default records are enough, since members are written even when they are unset or hold their
    // default.
    EXPECT_EQ(MemberNames(json(PlayerDataDetails{})),
              (Names{"PlayerPos", "PlayerScale", "dailyResourceIsFirstClean", "isOpenArrowPointing", "moneyValue",
                     "isOpenSpecialVehicle", "specialVehicleTime"}));
    EXPECT_EQ(MemberNames(json(TableDataDetails{})),
              (Names{"index", "chairsIsFull", "garbageCount", "isNeedTip", "arrowIsActive", "furnitureLevel", "isMost",
                     "spriteIndex", "isOpenCounter", "nowMoneyValue"}));
    EXPECT_EQ(
        MemberNames(json(WaiterManagerDataDetails{})),
        (Names{"waiterUpgradeCumulativeCount", "waiterUpgradeCumulativeSpeed", "waiterUpgradeCumulativeCapacity"}));
    // Longer records are pinned by their size or by a single position instead of a full list, so
    // adding or removing a field means updating the number here.
    EXPECT_EQ(MemberNames(json(UIManagerDataDetails{})).front(), "TipText");
    EXPECT_EQ(MemberNames(json(UIManagerDataDetails{})).size(), 14u);
    EXPECT_EQ(MemberNames(json(NormalDataDetails{})).size(), 19u);
    EXPECT_EQ(MemberNames(json(HamburgerMachineDataDetails{})).back(), "sortingOrder");
    // The index counts from 0, so this is the fifth member. The spelling is part of the stored
    // format, as is "reword" below: under another name, old values would not be found and the
    // field would keep its default.
    EXPECT_EQ(MemberNames(json(SkinSaveDataDetails{}))[4], "cumulative_Speed_Witer");
    EXPECT_EQ(MemberNames(json(mapManagerGlobalDataDetails{})).size(), 17u);
    EXPECT_EQ(MemberNames(json(BattleSceneDataDetails{})).size(), 19u);
    EXPECT_EQ(MemberNames(json(StartLevelTable{})), (Names{"level", "maxStartCount", "isDiamond", "reword"}));
    EXPECT_EQ(MemberNames(json(ResourcesPoint{})), (Names{"SkinID", "Burger", "GarBage", "PackBox", "IceCream"}));
    EXPECT_EQ(MemberNames(json(RewardData{})), (Names{"rewardID", "rewardCount"}));
    const Names saveData = MemberNames(json(GameSaveData{}));
    // The size is asserted first because the index 9 below would be out of range on a shorter
    // list.
    ASSERT_EQ(saveData.size(), 26u);
    EXPECT_EQ(saveData.front(), "dataSceneName");
    EXPECT_EQ(saveData[9], "UIManagerDataDict");
    EXPECT_EQ(saveData.back(), "BattleSceneDataDict");
}

TEST(SaveRecordsTest, AnEmptyContainerWritesEveryDictionaryAsNull) {
    const json j = GameSaveData{};
    // The check covers each member, so dataSceneName is null by default too.
    for (const auto& item : j.items()) EXPECT_TRUE(item.value().is_null()) << item.key();
}

TEST(SaveRecordsTest, AMissingMemberKeepsTheConstructorValue) {
    ShopManagerDataDetails shop;
    ASSERT_TRUE(FromJsonText("{\"isRemoveAd\": true}", shop));
    // The text does not mention this field, so its 1 must come from the constructor; a reader that
    // zeroed missing members would give 0.
    EXPECT_EQ(shop.buyUltimateCombinationPackageOfflineValue, 1);
    EXPECT_TRUE(shop.isRemoveAd);
}

TEST(SaveRecordsTest, AnEmptyChairListIsWrittenAndReadAsAnEmptyArray) {
    TableDataDetails table;
    table.garbageCount = 2;
    const std::string text = ToJsonText(table);
    EXPECT_NE(text.find("\"chairsIsFull\":[]"), std::string::npos) << text;
    TableDataDetails back;
    // The target starts with one chair so that the read has to replace the list. If it appended to
    // the list or skipped an empty array, the old entry would remain.
    back.chairsIsFull = {true};
    ASSERT_TRUE(FromJsonText(text, back));
    EXPECT_TRUE(back.chairsIsFull.empty());
    EXPECT_EQ(back.garbageCount, 2);
}

TEST(SaveRecordsTest, ACarManagerRecordCarriesOnlyItsFlagAndDefaultsForTheRest) {
    NormalDataDetails car;
    car.isCreate = true;
    const json j = car;
    EXPECT_EQ(j["isCreate"], true);
    // Fields that were not set are still written, as 0 or false, so a reader finds the full set of
    // members.
    EXPECT_EQ(j["hamburgerCount"], 0);
    EXPECT_EQ(j["isCreateCasher"], false);
}

TEST(SaveRecordsTest, ASlotRoundTripsWithNullsFloatsAndVectors) {
    DataSlot slot;
    GameSaveData player;
    PlayerDataDetails details;
    details.PlayerScale = SerializableVector3(-1, 1, 1);
    details.specialVehicleTime = 0.1f;
    // The dictionary is optional and starts unset, so it must be created before an entry can be
    // added. The same GUID is the key twice: in the slot for the object's container, and in that
    // container for the details.
    player.playerDataDict.emplace();
    (*player.playerDataDict)["player2"] = details;
    slot.dataDict["player2"] = player;
    const std::string text = ToJsonText(slot, 2);
    EXPECT_NE(text.find("\"PlayerPos\": null"), std::string::npos);
    EXPECT_NE(text.find("\"x\": -1.0"), std::string::npos) << "whole floats keep a \".0\"";
    // The float is written in short form, not as the longer decimal expansion of 0.1f, and must
    // still read back as exactly the same float, which the last check compares without tolerance.
    EXPECT_NE(text.find("\"specialVehicleTime\": 0.1"), std::string::npos);

    DataSlot back;
    ASSERT_TRUE(FromJsonText(text, back));
    const auto& record = back.dataDict.at("player2");
    ASSERT_TRUE(record.playerDataDict);
    // A null dictionary comes back unset, not as an empty dictionary, so a reader can tell which
    // kind of record the container holds.
    EXPECT_FALSE(record.tableDataDict);
    const auto& readDetails = record.playerDataDict->at("player2");
    EXPECT_FALSE(readDetails.PlayerPos);
    EXPECT_EQ(readDetails.PlayerScale, SerializableVector3(-1, 1, 1));
    EXPECT_EQ(readDetails.specialVehicleTime, 0.1f);
}

TEST(SaveRecordsTest, PanelRowsReadTheirPositionObject) {
    std::vector<PanelsDataDetailsJson> rows;
    // "y" is the whole number -2 and must convert to the float -2.0. ConstMoney is left out of the
    // row and stays empty.
    ASSERT_TRUE(FromJsonText(
        "[{\"ID\":4,\"Name\":\"Panel\",\"IsActive\":true,\"Pos\":{\"x\":1.5,\"y\":-2},\"StartMoney\":30}]", rows));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Pos, (SerializableVector2{1.5f, -2.0f}));
    EXPECT_EQ(rows[0].StartMoney, 30);
    EXPECT_TRUE(rows[0].IsActive);
    EXPECT_TRUE(rows[0].ConstMoney.empty());
}

}  // namespace
}  // namespace gg
