/*
 * Carries map, offline, online-reward, treasure-timer and kill-streak state between the live
 * managers, one global record and several separate preference keys. Saving rebuilds the record and
 * writes the separate keys itself. Loading parses the record first, because the exit moment in it
 * gives the seconds spent away and tells whether the day has changed. On the same day the online
 * rewards and kill-streak steps are restored, on a different one they start afresh. Fresh
 * kill-streak steps come from a config table that may load later, so a pending flag remembers that
 * they are still owed.
 */
#include "rewards/save/UIMapManagerSave.h"

#include <cmath>
#include <string>

#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/OfflineTime.h"
#include "data/PlayerPrefsKeys.h"
#include "data/config/KillStreakRewardsConfig.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "rewards/SignInManager.h"
#include "rewards/TreasureManager.h"
#include "rewards/save/RewardGlobalSaves.h"

namespace gg {
namespace {

using engine::DateTime;
using engine::PlayerPrefs;
using Keys = PlayerPrefsKeys;

// Without a config instance this does nothing, and the caller's value is stored all the same.
void Register(std::string_view key) {
    if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(key);
}

// The record keeps the moment as six calendar fields down to the second, so a fraction of a second
// does not survive a save.
DateTime ExitMoment(const DataCollection::mapManagerGlobalDataDetails& r) {
    return DateTime::FromCivil(r.exitTimeYear, r.exitTimeMonth, r.exitTimeDay, r.exitTimeHour, r.exitTimeMinute,
                               r.exitTimeSecond);
}

}  // namespace

void UIMapManagerSave::SaveGlobalData() {
    const DateTime now = engine::Clock::Now();
    DateTime previousExit = now;
    // Year 0 is taken as no exit stored yet; the present moment then stands in, so a first save
    // made in battle still holds a real date. The old exit must be read here, before the member is
    // replaced further down.
    if (mapManagerGlobalDataDetails.exitTimeYear != 0) previousExit = ExitMoment(mapManagerGlobalDataDetails);

    // Built as a new local so the lists start empty; appending to the member would lengthen them
    // with each save.
    DataCollection::mapManagerGlobalDataDetails record;
    MapManager* maps = mapManager.Get();
    if (maps) {
        record.mapUnlockCount = maps->unLockMapCount;
        for (const auto& itemRef : maps->mapItems) {
            const MapItem* item = itemRef.Get();
            // A missing map still takes a slot, as level 0, locked and not cleared, so the maps
            // after it keep their index on loading.
            record.mapItemLevel.push_back(item ? item->level : 0);
            record.mapItemIsLocked.push_back(item ? item->isLocked : true);
            record.mapItemIsClearanceBattle.push_back(item && item->isClearanceBattle);
        }
        record.selectedMapIndex = maps->selectMapItemIndex;
        record.isFirstLoadFactoryMap = maps->isFirstLoadFactoryMap;
        record.isFirstLoadHamburgerMap = maps->isFirstLoadHamburgerMap;
    }
    // Time spent in battle counts as offline time: a battle save keeps the exit of the last restaurant save.
    const AppConfig* config = AppConfig::Instance();
    // A restaurant save at 10:00 followed by battle saves at 10:05 and 10:20 keeps 10:00 as the
    // exit, so a return at 10:30 finds 30 minutes since the exit instead of 10.
    const DateTime exit = config && config->isMap_Battle ? previousExit : now;
    if (maps) maps->exitTime = exit;
    record.exitTimeYear = exit.Year();
    record.exitTimeMonth = exit.Month();
    record.exitTimeDay = exit.Day();
    record.exitTimeHour = exit.Hour();
    record.exitTimeMinute = exit.Minute();
    record.exitTimeSecond = exit.Second();
    if (const OfflineRewards* offline = offlineRewards.Get()) record.timeSeconds = offline->timeSeconds;

    // LoadGlobalData looks at whether this key exists, not at its value, before it touches the
    // online rewards.
    if (!PlayerPrefs::HasKey(Keys::OnLineRewardSave)) {
        Register(Keys::OnLineRewardSave);
        PlayerPrefs::SetInt(Keys::OnLineRewardSave, 0);
    }
    if (const OnLineRewardsManager* online = onLineRewardsManager.Get()) {
        for (const auto& item : online->onLineRewardsItemList) record.onLineRewardIsGet.push_back(item && item->isGet);
        record.timeCounter = online->timeCounter;
        record.isOpenTimer = online->isOpenTimer;
    }
    // The local record is moved from here on, so nothing below may read it. What follows is stored
    // under keys of its own.
    mapManagerGlobalDataDetails = std::move(record);

    if (const TreasureManager* treasure = RewardGlobalSaves::Treasure()) {
        Register(Keys::RemainingResetTime);
        PlayerPrefs::SetFloat(Keys::RemainingResetTime, treasure->remainingResetTime);
        Register(Keys::TreasureIsStartTiming);
        PlayerPrefs::SetInt(Keys::TreasureIsStartTiming, treasure->isStartTiming ? 1 : 0);
    }

    Register(Keys::KillStreakReward);
    std::vector<KillStreakRewardsData> rows;
    // The list holds shared pointers, so the rows are copied out by value for the JSON text and
    // null ones are dropped. KillStreakRewards() first tries to fill an empty list, so the steps
    // can be stored before anything else has asked for them.
    for (const auto& row : KillStreakRewards())
        if (row) rows.push_back(*row);
    PlayerPrefs::SetString(Keys::KillStreakReward, engine::ToJsonText(rows));
    Register(Keys::CanGetRewardAmount);
    PlayerPrefs::SetInt(Keys::CanGetRewardAmount, canGetRewardAmount);
}

// Parses into a local record and replaces the member only on success, so a damaged value leaves
// both the member and the map manager untouched. LoadGlobalData and LoadOfflineTime call it first
// and stop on false, because ApplyOfflineTime works from the member it fills.
bool UIMapManagerSave::ReadExitTime() {
    DataCollection::mapManagerGlobalDataDetails record;
    if (!engine::FromJsonText(PlayerPrefs::GetString(Keys::UIMapManagerSaveGlobalData), record)) {
        engine::Log::Error("UIMapManagerSave: the stored map state does not read; the current values stay");
        return false;
    }
    mapManagerGlobalDataDetails = std::move(record);
    const DateTime exit = ExitMoment(mapManagerGlobalDataDetails);
    const std::int64_t away = OfflineTime::SecondsAway(exit, engine::Clock::Now());
    if (MapManager* maps = mapManager.Get()) {
        maps->exitTime = exit;
        maps->timeDifference = away;
    }
    engine::Log::Info("时间差：{}", away);
    return true;
}

void UIMapManagerSave::ApplyOfflineTime(bool logOffline) {
    OfflineRewards* offline = offlineRewards.Get();
    if (!offline) return;
    const DateTime exit = ExitMoment(mapManagerGlobalDataDetails);
    // Starts from the seconds in the record rather than from the live field, so a second run on
    // the same record does not add the time away twice. The hours below are derived from this
    // result and must follow it.
    offline->timeSeconds = OfflineTime::OfflineSeconds(mapManagerGlobalDataDetails.timeSeconds,
                                                       OfflineTime::SecondsAway(exit, engine::Clock::Now()));
    if (logOffline) engine::Log::Info("离线时间：{}", offline->timeSeconds);
    offline->timeHour = OfflineTime::OfflineHours(offline->timeSeconds);
}

void UIMapManagerSave::LoadGlobalData() {
    if (!ReadExitTime()) return;
    const DataCollection::mapManagerGlobalDataDetails& r = mapManagerGlobalDataDetails;
    // The same `now` serves the seconds away, the same-day test and the sign-in date below, so a
    // load that runs across midnight does not mix two dates.
    const DateTime now = engine::Clock::Now();
    const DateTime exit = ExitMoment(r);
    const std::int64_t away = OfflineTime::SecondsAway(exit, now);
    const bool sameDay = OfflineTime::IsSameDay(exit, now);

    if (MapManager* maps = mapManager.Get()) {
        maps->unLockMapCount = r.mapUnlockCount;
        for (std::size_t i = 0; i < maps->mapItems.size(); ++i) {
            MapItem* item = maps->mapItems[i].Get();
            if (!item) continue;
            // A map beyond the end of a stored list keeps its present value; each list is checked
            // by its own length.
            if (i < r.mapItemLevel.size()) item->level = r.mapItemLevel[i];
            if (i < r.mapItemIsLocked.size()) item->isLocked = r.mapItemIsLocked[i];
            if (i < r.mapItemIsClearanceBattle.size()) item->isClearanceBattle = r.mapItemIsClearanceBattle[i];
            item->isSelected = false;
        }
        // The loop has just deselected the maps, so one must be marked again. The stored index is
        // accepted only if a map is found for it; otherwise the previous index stays and its map
        // gets the mark back.
        if (MapItem* selected = maps->Item(r.selectedMapIndex)) {
            maps->selectMapItemIndex = r.selectedMapIndex;
            selected->isSelected = true;
        } else {
            engine::Log::Error("UIMapManagerSave: stored map index {} has no map; map {} stays selected",
                               r.selectedMapIndex, maps->selectMapItemIndex);
            if (MapItem* current = maps->Item(maps->selectMapItemIndex)) current->isSelected = true;
        }
        maps->isFirstLoadFactoryMap = r.isFirstLoadFactoryMap;
        maps->isFirstLoadHamburgerMap = r.isFirstLoadHamburgerMap;
    }

    if (PlayerPrefs::HasKey(Keys::RemainingResetTime)) {
        if (TreasureManager* treasure = RewardGlobalSaves::Treasure()) {
            // A positive remainder continues the countdown and goes into both time fields. Zero or
            // less leaves the new time to the manager's own reset.
            const float left = OfflineTime::TreasureRemainder(PlayerPrefs::GetFloat(Keys::RemainingResetTime), away);
            if (left > 0) {
                treasure->remainingResetTime = left;
                treasure->rebuildTime = left;
            } else {
                treasure->ResetRemainingResetTime();
            }
            // Only a stored 1 counts as running, matching the 1 or 0 written by SaveGlobalData; a
            // missing key reads as 0.
            treasure->SetRemaining(PlayerPrefs::GetInt(Keys::TreasureIsStartTiming, 0) == 1);
        }
    }

    ApplyOfflineTime(false);

    if (PlayerPrefs::HasKey(Keys::OnLineRewardSave)) {
        if (OnLineRewardsManager* online = onLineRewardsManager.Get()) {
            // In both branches isRefresh is set before the manager rebuilds or initialises its
            // items. On a different day the stored flags and counter are ignored.
            if (sameDay) {
                for (std::size_t i = 0; i < online->onLineRewardsItemList.size() && i < r.onLineRewardIsGet.size(); ++i)
                    if (OnLineRewardsItem* item = online->onLineRewardsItemList[i].Get())
                        item->isGet = r.onLineRewardIsGet[i];
                online->isRefresh = false;
                online->timeCounter = r.timeCounter;
                online->isOpenTimer = r.isOpenTimer;
                online->RebuildOnLineRewardsItem();
            } else {
                online->isRefresh = true;
                online->InitOnLineRewardsItem();
            }
        }
    } else {
        Register(Keys::OnLineRewardSave);
        PlayerPrefs::SetInt(Keys::OnLineRewardSave, 0);
    }

    if (PlayerPrefs::HasKey(Keys::KillStreakReward)) {
        if (sameDay) {
            std::vector<KillStreakRewardsData> rows;
            if (engine::FromJsonText(PlayerPrefs::GetString(Keys::KillStreakReward), rows)) {
                // The rows were parsed before the live list is cleared, so a failed read keeps the
                // current steps. The restored rows are new objects: a pointer taken from the old
                // list keeps its old row alive but no longer sees changes.
                killStreakRewardsDataList.clear();
                for (auto& row : rows)
                    killStreakRewardsDataList.push_back(std::make_shared<KillStreakRewardsData>(row));
                newDayKillStreakPending_ = false;
            } else {
                engine::Log::Error("UIMapManagerSave: the stored kill-streak steps do not read; the current ones stay");
            }
            canGetRewardAmount = PlayerPrefs::GetInt(Keys::CanGetRewardAmount, 0);
        } else {
            killStreakRewardsDataList.clear();
            // The flag has to be set before the call, which does nothing without it. If the table
            // is not loaded yet the list stays empty and the flag stays set, so a later call can
            // fill it. The reward allowance does not wait for the table.
            newDayKillStreakPending_ = true;
            FillNewDayKillStreak();
            canGetRewardAmount = kDailyKillStreakRewards;
        }
    }

    RewardGlobalSaves::LoadSignIn();
    // After the stored day reached the board: a later date moves it on (a clock set back to an earlier date does not,
    // or setting it back and forth would count days that were never played).
    if (PlayerPrefs::HasKey(Keys::SevenDayRewardDataDetails) && now.Date() > exit.Date()) {
        if (SignInManager* board = RewardGlobalSaves::SignInBoard()) {
            // The day moves by one however many dates have passed: day 2 left on the 3rd and
            // loaded on the 9th becomes day 3. The items were initialised with the old day in
            // LoadSignIn, hence the refresh after it.
            ++board->currentSignInDay;
            board->RefreshItems();
        }
    }
}

void UIMapManagerSave::LoadOfflineTime() {
    // This is the short path: it updates the exit moment and the offline time, and leaves maps,
    // rewards and kill-streak steps alone. In the battle scene it does nothing.
    if (engine::SceneManager::GetActiveScene().buildIndex() == kBattleBuildIndex) return;
    if (!PlayerPrefs::HasKey(Keys::UIMapManagerSaveGlobalData)) return;
    if (!ReadExitTime()) return;
    ApplyOfflineTime(true);
    OfflineRewards* offline = offlineRewards.Get();
    if (!offline) return;
    const AppConfig* config = AppConfig::Instance();
    // On the hospital map star level 3 clears the offline seconds and leaves the button as it is,
    // while level 4 goes on to the button.
    if (config && config->isMap_Hospital && HudLink::StarLevel() < 4) {
        offline->timeSeconds = 0;
        return;
    }
    if (engine::GameObject* button = offline->btn_Offline.Get()) button->SetActive(offline->timeHour != 0);
}

void UIMapManagerSave::FillNewDayKillStreak() {
    // While the table is not ready this returns with the flag still set, so the call can be
    // repeated. Once the list is filled the flag is cleared, and a further call does not overwrite
    // progress made since.
    if (!newDayKillStreakPending_ || KillStreakRewardsConfig::LoadState() != ConfigLoadState::Loaded) return;
    const KillStreakRewardsConfig* table = KillStreakRewardsConfig::Instance();
    if (!table) return;
    killStreakRewardsDataList = table->NewDayRecords();
    newDayKillStreakPending_ = false;
}

std::vector<std::shared_ptr<KillStreakRewardsData>>& UIMapManagerSave::KillStreakRewards() {
    // An empty list is treated as not filled yet. The returned reference is the live list, and it
    // can still be empty while the table is not loaded.
    if (killStreakRewardsDataList.empty()) {
        newDayKillStreakPending_ = true;
        FillNewDayKillStreak();
    }
    return killStreakRewardsDataList;
}

}  // namespace gg
