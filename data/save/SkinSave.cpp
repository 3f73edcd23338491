/*
 * Moves the skin state between SkinSave's live members and its stored record, in both directions.
 * Each direction handles the plain numbers itself and then runs an installed part for what belongs
 * to the scene. The record kept from the last load or save supplies the lists when no part
 * replaces them, so a load should come before the first save.
 */
#include "data/save/SkinSave.h"

#include "data/PlayerInfo.h"
#include "data/save/GlobalSaveParts.h"

namespace gg {

void SkinSave::SaveGlobalData() {
    DataCollection::SkinSaveDataDetails record;
    record.saveIndex = skinSaveIndex;
    record.cumulative_Speed_Witer = cumulative_Speed_Witer;
    record.cumulative_Capacity_Witer = cumulative_Capacity_Witer;
    record.cumulative_Count_Witer = cumulative_Count_Witer;
    record.cumulative_Speed_Player = cumulative_Speed_Player;
    record.cumulative_Capacity_Player = cumulative_Capacity_Player;
    record.cumulative_Price_Burger = cumulative_Price_Burger;
    record.cumulative_Price_Package = cumulative_Price_Package;
    if (const PlayerInfo* info = PlayerInfo::Instance())
        record.beforeSpecialVehicleIndex = info->beforeSpecialVehicleIndex;
    // Without the skin list and the player the stored lists and layer stay as they were read.
    record.isLockList = skinSaveDataDetails.isLockList;
    record.isBuyList = skinSaveDataDetails.isBuyList;
    record.currentAdverCountList = skinSaveDataDetails.currentAdverCountList;
    record.animLayerIndex = skinSaveDataDetails.animLayerIndex;
    RunPart(GlobalSaveParts::Installed().skinsFromScene, *this, record);
    // Replaced last, because the lines above still read the lists of the old record.
    skinSaveDataDetails = std::move(record);
}

void SkinSave::LoadGlobalData() {
    const DataCollection::SkinSaveDataDetails& record = skinSaveDataDetails;
    skinSaveIndex = record.saveIndex;
    cumulative_Speed_Witer = record.cumulative_Speed_Witer;
    cumulative_Capacity_Witer = record.cumulative_Capacity_Witer;
    cumulative_Count_Witer = record.cumulative_Count_Witer;
    cumulative_Speed_Player = record.cumulative_Speed_Player;
    cumulative_Capacity_Player = record.cumulative_Capacity_Player;
    cumulative_Price_Burger = record.cumulative_Price_Burger;
    cumulative_Price_Package = record.cumulative_Price_Package;
    if (PlayerInfo* info = PlayerInfo::Instance()) info->beforeSpecialVehicleIndex = record.beforeSpecialVehicleIndex;
    // Runs last, so the part finds the index and the bonuses already restored.
    RunPart(GlobalSaveParts::Installed().skinsToScene, *this);
}

}  // namespace gg
