/*
 * Gives the save code plain value types to copy live state into and back out of, each struct
 * followed by the macro call that ties its fields to JSON. A save step fills a fresh record from
 * the live objects, and a load step applies the record that was read. The field initialisers
 * matter twice: they make a locally declared record well defined, and they supply the value for a
 * member the stored JSON lacks. Nothing here checks ranges, so code that applies a record has to
 * do that.
 */
#pragma once
// The plain records of the game's saves: what the saveable components put into a scene's save slot, and what the
// global saves keep under their own preference keys. Public fields only; the JSON member names are the field names,
// in field order (GG_JSON_FIELDS). Reading is lenient: a missing member keeps the constructor value.
//
// Lists start empty rather than null; a stored null list reads back as empty.
#include <optional>
#include <string>
#include <vector>

#include "data/SerializableVector3.h"
#include "engine/json/Json.h"

namespace gg::DataCollection {

// ---- Slot records (one per saveable and scene) ----

struct PlayerDataDetails {
    // Both vectors are optional so that an absent value can be told from a vector of zeros; test
    // them before reading.
    std::optional<SerializableVector3> PlayerPos;    // not written: positions are kept per map by the start-up object
    std::optional<SerializableVector3> PlayerScale;  // local scale of the player's skeleton object
    bool dailyResourceIsFirstClean = false;
    bool isOpenArrowPointing = false;
    int moneyValue = 0;
    bool isOpenSpecialVehicle = false;  // kept under a global key instead
    float specialVehicleTime = 0;       // kept under a global key instead
};
// A field left out of this list is neither written nor read and keeps its constructor value, so a
// new field needs an entry here as well as in the struct.
GG_JSON_FIELDS(PlayerDataDetails, PlayerPos, PlayerScale, dailyResourceIsFirstClean, isOpenArrowPointing, moneyValue,
               isOpenSpecialVehicle, specialVehicleTime);

struct HamburgerMachineDataDetails {
    int index = 0;
    int currentCount = 0;
    bool isCreating = false;
    bool arrowIsActive = false;
    bool isFirstTip = false;
    bool isSecondTip = false;
    int furnitureLevel = 0;
    bool isMost = false;
    int spriteIndex = 0;
    bool isOpenCounter = false;
    int sortingOrder = 0;
};
GG_JSON_FIELDS(HamburgerMachineDataDetails, index, currentCount, isCreating, arrowIsActive, isFirstTip, isSecondTip,
               furnitureLevel, isMost, spriteIndex, isOpenCounter, sortingOrder);

/// Shared by cash desks, pack tables, pack cash desks, self-service shelves and the car manager.
struct NormalDataDetails {
    // Nothing in the record tells which kind of component wrote it. The kinds have to be kept
    // apart by where they are stored, because the same index may occur in more than one.
    int index = 0;
    int hamburgerCount = 0;
    int iceCreamCount = 0;
    int packBurgerCount = 0;
    int packBoxCount = 0;
    bool arrow1IsActive = false;
    bool arrow2IsActive = false;
    bool arrow3IsActive = false;
    bool isFirstTip = false;
    bool isSecondTip = false;
    bool isThirdTip = false;
    bool isOpenCounter = false;
    bool isCreate = false;
    bool isCreateCasher = false;
    int furnitureLevel = 0;
    bool isMost = false;
    int spriteIndex = 0;
    int allMoneyValue = 0;
    bool isNeedFirstCustomer = false;
};
GG_JSON_FIELDS(NormalDataDetails, index, hamburgerCount, iceCreamCount, packBurgerCount, packBoxCount, arrow1IsActive,
               arrow2IsActive, arrow3IsActive, isFirstTip, isSecondTip, isThirdTip, isOpenCounter, isCreate,
               isCreateCasher, furnitureLevel, isMost, spriteIndex, allMoneyValue, isNeedFirstCustomer);

// Filled by TableSave::SaveData and applied by TableSaveData. Speed and price are not stored,
// because the restore derives them from furnitureLevel and isMost; a change to that calculation
// therefore reaches existing saves too.
struct TableDataDetails {
    // Ties a record to its table on load. It is the number the table was registered with, not the
    // position in the saved list, which gets shorter when a table is gone.
    int index = 0;
    // An empty list leaves the chairs untouched on restore. An element of vector<bool> is a packed
    // bit and not a bool object, so a bool& or bool* cannot be bound to it.
    std::vector<bool> chairsIsFull;
    int garbageCount = 0;
    bool isNeedTip = false;
    bool arrowIsActive = false;
    // The constructor value 0 lies below the lowest level; the restore raises it to 1.
    int furnitureLevel = 0;
    bool isMost = false;
    int spriteIndex = 0;
    bool isOpenCounter = false;
    // Taken from the table's money collider, or 0 if it has none; the restore turns a negative
    // number into 0.
    int nowMoneyValue = 0;
};
GG_JSON_FIELDS(TableDataDetails, index, chairsIsFull, garbageCount, isNeedTip, arrowIsActive, furnitureLevel, isMost,
               spriteIndex, isOpenCounter, nowMoneyValue);

// The flags carry no index, unlike the table records, so their position is all that can tie a flag
// to its toilet.
struct ToiletsDataDetails {
    std::vector<bool> isDirtyList;
};
GG_JSON_FIELDS(ToiletsDataDetails, isDirtyList);

// isOpenSpecialCustomer and isOpenCustomerSpecialStatus also exist in CustomerSpawnerDataDetails.
// They are separate stored copies, and nothing in the records keeps the two in step.
struct UIManagerDataDetails {
    std::string TipText;
    int CurrentStartLevel = 0;
    int CurrentStartCount = 0;
    bool isOpenStarButton = false;
    bool isFirst = false;
    bool isOpenStarPass = false;
    bool isOpenSpecialCustomer = false;
    bool setGarbageBinActive = false;
    bool isOpenCustomerSpecialStatus = false;
    bool isCreateSelfPack_IceCream = false;
    bool isOpenToilet = false;
    bool isOpenEatFoodSpeed = false;
    float eatFoodSpeedTime = 0;
    bool isOpenStaffOffice = false;
};
GG_JSON_FIELDS(UIManagerDataDetails, TipText, CurrentStartLevel, CurrentStartCount, isOpenStarButton, isFirst,
               isOpenStarPass, isOpenSpecialCustomer, setGarbageBinActive, isOpenCustomerSpecialStatus,
               isCreateSelfPack_IceCream, isOpenToilet, isOpenEatFoodSpeed, eatFoodSpeedTime, isOpenStaffOffice);

struct CustomerSpawnerDataDetails {
    bool isFirst = false;
    bool isCreatePackCustomer = false;
    bool isOpenCustomerSpecialStatus = false;
    bool isOpenSpecialCustomer = false;
};
GG_JSON_FIELDS(CustomerSpawnerDataDetails, isFirst, isCreatePackCustomer, isOpenCustomerSpecialStatus,
               isOpenSpecialCustomer);

struct CreateAreaManagerDataDetails {
    int areaActiveIndex = 0;
};
GG_JSON_FIELDS(CreateAreaManagerDataDetails, areaActiveIndex);

struct StaffPanelManagerDataDetails {
    bool isFirst = false;
    bool officeItemIsFirst = false;
    // Empty in a new record, so check the size before indexing it.
    std::vector<int> levels;
    float cumulative_MoneyValue = 0;
    float cumulative_MoveSpeed = 0;
    int cumulative_Capacity = 0;
};
GG_JSON_FIELDS(StaffPanelManagerDataDetails, isFirst, officeItemIsFirst, levels, cumulative_MoneyValue,
               cumulative_MoveSpeed, cumulative_Capacity);

// Holds totals and not the single steps behind them, so the totals cannot be worked out again from
// this record.
struct WaiterManagerDataDetails {
    int waiterUpgradeCumulativeCount = 0;
    float waiterUpgradeCumulativeSpeed = 0;
    int waiterUpgradeCumulativeCapacity = 0;
};
GG_JSON_FIELDS(WaiterManagerDataDetails, waiterUpgradeCumulativeCount, waiterUpgradeCumulativeSpeed,
               waiterUpgradeCumulativeCapacity);

struct CounterUpgradeManagerDataDetails {
    bool isFirst = false;
    int counterUpgradeSelectImgIndex = 0;
    bool isAddStarCount = false;
    bool isAddCasher = false;
};
GG_JSON_FIELDS(CounterUpgradeManagerDataDetails, isFirst, counterUpgradeSelectImgIndex, isAddStarCount, isAddCasher);

struct CasherManagerDataDetails {
    int casherAllCount = 0;
    bool isOpenSecondSkin = false;
};
GG_JSON_FIELDS(CasherManagerDataDetails, casherAllCount, isOpenSecondSkin);

struct BtnManagerDataDetails {
    bool isOpenBtn_Skin = false;
    bool isOpenBtn_Shop = false;
    bool isOpenBtn_Tip = false;
    bool isOpenBtn_Share = false;
    bool isOpenBtn_Setting = false;
    bool isOpenBtn_Map = false;
    bool isOpenBtn_Battle = false;
};
GG_JSON_FIELDS(BtnManagerDataDetails, isOpenBtn_Skin, isOpenBtn_Shop, isOpenBtn_Tip, isOpenBtn_Share, isOpenBtn_Setting,
               isOpenBtn_Map, isOpenBtn_Battle);

struct ShopManagerDataDetails {
    bool isBuyUltimateCombinationPackage = false;
    // Starts at 1, the neutral factor: 100 offline money stays 100. A default of 0 would wipe out
    // the offline money of a save that lacks this member.
    int buyUltimateCombinationPackageOfflineValue = 1;  // the multiplier of offline money
    bool isBuyBalanceCarLuxuryPackage = false;
    bool isBuyDiamondAdFreeCombinationPackage = false;
    bool isBuyEmployeeBanknoteAdFreeCombinationPackage = false;
    bool isBuyAdFreePackage = false;
    bool isRemoveAd = false;
};
GG_JSON_FIELDS(ShopManagerDataDetails, isBuyUltimateCombinationPackage, buyUltimateCombinationPackageOfflineValue,
               isBuyBalanceCarLuxuryPackage, isBuyDiamondAdFreeCombinationPackage,
               isBuyEmployeeBanknoteAdFreeCombinationPackage, isBuyAdFreePackage, isRemoveAd);

// With nothing stored, both switches read as false and the language index as 0. Any other
// first-run choice has to be made by the code that owns the settings.
struct SettingManagerDataDetails {
    bool isOpenMusic = false;
    bool isOpenSoundEffects = false;
    int languageIndex = 0;
};
GG_JSON_FIELDS(SettingManagerDataDetails, isOpenMusic, isOpenSoundEffects, languageIndex);

struct AchievementDataDetails {
    int achievementMoneyCount = 0;
    int achievementGarbageCount = 0;
    int achievementHamburgerCount = 0;
    int achievementTableCount = 0;
    int achievementCashDeskCount = 0;
    int achievementPackTableCount = 0;
    int achievementPackCashDeskCount = 0;
    int achievementPackBoxCount = 0;
};
GG_JSON_FIELDS(AchievementDataDetails, achievementMoneyCount, achievementGarbageCount, achievementHamburgerCount,
               achievementTableCount, achievementCashDeskCount, achievementPackTableCount, achievementPackCashDeskCount,
               achievementPackBoxCount);

// Shares three field names with mapManagerGlobalDataDetails. This record belongs to a scene's slot
// and that one to a global key, so a value stored here does not show up there.
struct mapManagerDataDetails {
    std::vector<bool> onLineRewardIsGet;
    float timeCounter = 0;
    bool isOpenTimer = false;
};
GG_JSON_FIELDS(mapManagerDataDetails, onLineRewardIsGet, timeCounter, isOpenTimer);

// ---- Global records (each under a preference key of its own) ----

struct SkinSaveDataDetails {
    int saveIndex = 0;
    // These three lists and animLayerIndex have no live copy among SkinSave's own members. Its
    // save carries them over from the previous record before the scene part gets a chance to
    // change them.
    std::vector<bool> isLockList;
    std::vector<bool> isBuyList;
    std::vector<int> currentAdverCountList;
    // The spelling is part of the stored JSON name; with another one, existing saves would read 0
    // here.
    float cumulative_Speed_Witer = 0;
    int cumulative_Capacity_Witer = 0;
    int cumulative_Count_Witer = 0;
    float cumulative_Speed_Player = 0;
    int cumulative_Capacity_Player = 0;
    int cumulative_Price_Burger = 0;
    int cumulative_Price_Package = 0;
    int animLayerIndex = 0;
    // Lives in PlayerInfo at run time; SkinSave copies it both ways while that instance exists.
    int beforeSpecialVehicleIndex = 0;
};
GG_JSON_FIELDS(SkinSaveDataDetails, saveIndex, isLockList, isBuyList, currentAdverCountList, cumulative_Speed_Witer,
               cumulative_Capacity_Witer, cumulative_Count_Witer, cumulative_Speed_Player, cumulative_Capacity_Player,
               cumulative_Price_Burger, cumulative_Price_Package, animLayerIndex, beforeSpecialVehicleIndex);

struct mapManagerGlobalDataDetails {
    // A new record has selectedMapIndex 0 but empty lists, so even index 0 is out of range until
    // they have been filled.
    std::vector<bool> mapItemIsLocked;
    std::vector<int> mapItemLevel;
    std::vector<bool> mapItemIsClearanceBattle;
    int selectedMapIndex = 0;
    int mapUnlockCount = 0;
    bool isFirstLoadHamburgerMap = false;
    bool isFirstLoadFactoryMap = false;
    // The six parts of one point in time, to be written together. In a new record they are 0, and
    // since no month has a day 0, that can be told from a real time.
    int exitTimeYear = 0;
    int exitTimeMonth = 0;
    int exitTimeDay = 0;
    int exitTimeHour = 0;
    int exitTimeMinute = 0;
    int exitTimeSecond = 0;
    // An int has room for about 68 years: 2,147,483,647 / 31,536,000 seconds.
    int timeSeconds = 0;  // offline seconds not yet paid
    std::vector<bool> onLineRewardIsGet;
    float timeCounter = 0;
    bool isOpenTimer = false;
};
GG_JSON_FIELDS(mapManagerGlobalDataDetails, mapItemIsLocked, mapItemLevel, mapItemIsClearanceBattle, selectedMapIndex,
               mapUnlockCount, isFirstLoadHamburgerMap, isFirstLoadFactoryMap, exitTimeYear, exitTimeMonth, exitTimeDay,
               exitTimeHour, exitTimeMinute, exitTimeSecond, timeSeconds, onLineRewardIsGet, timeCounter, isOpenTimer);

struct StarPassInfoDataDetails {
    std::vector<bool> isGet;
    bool isOpenMiddlePass = false;
    bool isOpenRightPass = false;
};
GG_JSON_FIELDS(StarPassInfoDataDetails, isGet, isOpenMiddlePass, isOpenRightPass);

struct TreasureManagerDataDetails {
    int guaranteeWeekCount = 0;
    int guaranteeCount = 0;
    std::vector<bool> treasureChestItemIsGetList;
};
GG_JSON_FIELDS(TreasureManagerDataDetails, guaranteeWeekCount, guaranteeCount, treasureChestItemIsGetList);

struct SevenDayRewardDataDetails {
    // Day 0 of a new record comes with an empty list, so the list's size has to be checked before
    // the day is used to index it.
    int currentSignInDay = 0;
    std::vector<bool> sevenDayRewardItemIsGetList;
};
GG_JSON_FIELDS(SevenDayRewardDataDetails, currentSignInDay, sevenDayRewardItemIsGetList);

/// The owned-resources store's record. Paired lists describe one item at the same index.
struct BattleSceneDataDetails {
    int currentZombieLevelID = 0;
    int currentGradeID = 0;
    // The count for rewardIDList[2] is rewardCountList[2]. An entry added to or removed from one
    // list must be added or removed in the other too, or the later pairs shift.
    std::vector<int> rewardIDList;
    // A missing list reads as empty, so two paired lists can differ in length after a load; a loop
    // over both must stop at the shorter.
    std::vector<int> rewardCountList;
    std::vector<int> bluePrintIDList;
    std::vector<int> bluePrintCountList;
    std::vector<int> bluePrintFragmentIDList;
    std::vector<int> bluePrintFragmentCountList;
    std::vector<int> alreadyOwnedEquipmentIDList;
    std::vector<int> alreadyOwnedEquipmentEnhancementLevelList;
    std::vector<int> totalInstituteAttributeIDList;
    std::vector<float> totalInstituteAttributeAddValueList;
    std::vector<int> technologyTreeIDList;
    // Strings, where the other flag lists hold bools. Changing the element type would change the
    // JSON form that existing saves have.
    std::vector<std::string> technologyTreeIsActivatedList;
    int guaranteeCount = 0;
    int normalGuaranteeCount = 0;
    int seniorGuaranteeCount = 0;
    std::vector<int> currentGunGradesList;
    bool isFirstEnter = false;
};
GG_JSON_FIELDS(BattleSceneDataDetails, currentZombieLevelID, currentGradeID, rewardIDList, rewardCountList,
               bluePrintIDList, bluePrintCountList, bluePrintFragmentIDList, bluePrintFragmentCountList,
               alreadyOwnedEquipmentIDList, alreadyOwnedEquipmentEnhancementLevelList, totalInstituteAttributeIDList,
               totalInstituteAttributeAddValueList, technologyTreeIDList, technologyTreeIsActivatedList, guaranteeCount,
               normalGuaranteeCount, seniorGuaranteeCount, currentGunGradesList, isFirstEnter);

}  // namespace gg::DataCollection
