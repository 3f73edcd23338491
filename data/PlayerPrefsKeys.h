#pragma once
// Every player-preference key of the restaurant game, and the defensive readers of the stored texts that several
// components share. A stored value that does not read is logged and replaced by the caller's default; nothing read
// from storage is used as an index unchecked.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataRows.h"
#include "data/SerializableVector3.h"

namespace gg {

struct PlayerPrefsKeys {
    // Scenes and slots.
    static constexpr std::string_view sceneIndex = "sceneIndex";     // int: last restaurant, 1 to 3
    static constexpr std::string_view SaveData = "SaveData";         // string: empty marker
    static constexpr std::string_view SaveDataSuffix = "_SaveData";  // map name + this: a scene's slot
    static constexpr std::string_view FurnitureDataSuffix = "_FurnitureDataDetailsProperty";
    static constexpr std::string_view PlayerInfo = "PlayerInfo";  // string: positions per build index
    static constexpr std::string_view ComicFinish = "ComicFinish";
    // Currencies (encrypted) and global records.
    static constexpr std::string_view money = "money";
    static constexpr std::string_view diamond = "diamond";
    static constexpr std::string_view SkinSaveGlobalData = "SkinSaveGlobalData";
    static constexpr std::string_view UIMapManagerSaveGlobalData = "UIMapManagerSaveGlobalData";
    static constexpr std::string_view IsBuyFirstPackage = "IsBuyFirstPackage";
    static constexpr std::string_view SpecialVehicleTime = "SpecialVehicleTime";
    static constexpr std::string_view IsOpenSpecialVehicle = "IsOpenSpecialVehicle";
    static constexpr std::string_view StarPassDataDetails = "StarPassDataDetails";
    static constexpr std::string_view TreasureManagerDataDetails = "TreasureManagerDataDetails";
    static constexpr std::string_view SevenDayRewardDataDetails = "SevenDayRewardDataDetails";
    static constexpr std::string_view IsOpenBtn_FirstGitPackage = "IsOpenBtn_FirstGitPackage";
    static constexpr std::string_view IsOpenBtn_Treasure = "IsOpenBtn_Treasure";
    static constexpr std::string_view OnLineRewardSave = "OnLineRewardSave";
    static constexpr std::string_view RemainingResetTime = "RemainingResetTime";
    static constexpr std::string_view TreasureIsStartTiming = "TreasureIsStartTiming";
    static constexpr std::string_view KillStreakReward = "KillStreakReward";
    static constexpr std::string_view CanGetRewardAmount = "CanGetRewardAmount";
    static constexpr std::string_view FreeProps = "FreeProps";
    static constexpr std::string_view Language = "Language";
    static constexpr std::string_view isOpenMusic = "isOpenMusic";
    static constexpr std::string_view isOpenMusicEffect = "isOpenMusicEffect";
    static constexpr std::string_view IsOpenSignIn = "IsOpenSignIn";
    static constexpr std::string_view SaveFileBackup = "xplayerprefs.sav_bkdata";
    // The owned-resources store.
    static constexpr std::string_view ResourceData = "ResourceData";
    static constexpr std::string_view ResourceDataGoods = "ResourceDataGoods";

    /// map name + "_SaveData".
    static std::string SaveSlotKey(std::string_view mapName);
    /// map name + "_FurnitureDataDetailsProperty".
    static std::string FurnitureDataKey(std::string_view mapName);

    /// The remembered restaurant (1 to 3); nullopt when none is stored. A stored value outside 1 to 3, or of another
    /// kind, is logged and read as 1, the restaurant a first launch starts in.
    static std::optional<int> ReadSceneIndex();

    /// The "PlayerInfo" text as one position per build index. Text that is not such a list is logged and gives
    /// `defaults`; a list shorter than `defaults` is completed from them.
    static std::vector<SerializableVector3> ParsePlayerMapPositions(std::string_view text,
                                                                    const std::vector<SerializableVector3>& defaults);
    /// Element `index` of `positions`, or `fallback` (logged) when there is none.
    static SerializableVector3 PositionAt(const std::vector<SerializableVector3>& positions, int index,
                                          const SerializableVector3& fallback);

    /// A furniture layout text as rows; nullopt (logged, naming `source`) when it is not a list of rows.
    static std::optional<std::vector<DataCollection::InitialDataDetailsJson>> ParseFurnitureRows(
        std::string_view text, std::string_view source);
};

}  // namespace gg
