/*
 * Keeps the two currency totals and runs the global load and save as a sequence of parts. A
 * currency call first makes sure the stored goods were loaded, then changes the cached totals, and
 * SaveGoods writes both through the encrypted storage. LoadGlobalData and SaveGlobalData pass
 * through the skins, the map state, the player info and the parts installed in GlobalSaveParts,
 * with the parts wrapped in Step. Two flags, one for the goods and one for the global data, hold
 * back a save until the matching load has run.
 */
#include "data/GlobalData.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <limits>

#include "data/AppConfig.h"
#include "data/PlayerInfo.h"
#include "data/PlayerPrefsEncryptedStorage.h"
#include "data/PlayerPrefsKeys.h"
#include "data/config/KillStreakRewardsConfig.h"
#include "data/save/GlobalSaveParts.h"
#include "data/save/SkinSave.h"
#include "engine/json/Json.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

namespace {

// The sum is formed in 64 bits because an int overflow would be undefined before any clamp could
// act. For example 2147483000 + 1000 gives 2147484000, which is returned as 2147483647.
int Saturated(int total, int change) {
    const std::int64_t sum = std::int64_t{total} + change;
    return static_cast<int>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// One failing part of the global load or save must not keep the others from running.
template <class F>
void Step(const char* what, F&& f) {
    // An exception skips the rest of this step only; it is logged under the step's name and the
    // caller goes on with the next one. Only types derived from std::exception are caught.
    try {
        f();
    } catch (const std::exception& e) {
        engine::Log::Error("global data: {} failed: {}", what, e.what());
    }
}

void WriteString(std::string_view key, const std::string& text) {
    // Without an AppConfig instance the key is not listed, but the text is stored all the same.
    if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(key);
    engine::PlayerPrefs::SetString(key, text);
}

// Reads a stored record into `record`, which the text replaces as a whole; a text that does not read leaves it.
template <class T>
void ReadRecord(std::string_view key, T& record) {
    // Parsing goes into a fresh object, so a text that fails halfway leaves its partial result
    // here and not in the live record.
    T read{};
    if (engine::FromJsonText(engine::PlayerPrefs::GetString(key), read))
        record = std::move(read);
    else
        engine::Log::Error("global data: \"{}\" does not read; the current values stay", key);
}

}  // namespace

void GlobalData::EnsureGoodsLoaded() {
    if (!goodsLoaded_) LoadGoods();
}

int GlobalData::GetMoney() {
    EnsureGoodsLoaded();
    // The stored value wins over the cache on every call, not just the first. When the key is
    // missing or does not read, the cached total is returned.
    if (PlayerPrefsEncryptedStorage::HasEncryptedKey(PlayerPrefsKeys::money))
        if (auto v = PlayerPrefsEncryptedStorage::GetEncryptedInt(PlayerPrefsKeys::money)) money = *v;
    return money;
}

int GlobalData::GetDiamond() {
    EnsureGoodsLoaded();
    if (PlayerPrefsEncryptedStorage::HasEncryptedKey(PlayerPrefsKeys::diamond))
        if (auto v = PlayerPrefsEncryptedStorage::GetEncryptedInt(PlayerPrefsKeys::diamond)) diamond = *v;
    return diamond;
}

void GlobalData::SetMoney(int change) {
    EnsureGoodsLoaded();
    // With 200 in the cache, a change of -50 leaves 150, not -50.
    money = Saturated(money, change);
    SaveGoods();
}

void GlobalData::SetDiamond(int change) {
    EnsureGoodsLoaded();
    diamond = Saturated(diamond, change);
    SaveGoods();
}

// Applies both changes before one SaveGoods, so a price in both currencies is written as a single
// pair of totals.
void GlobalData::ChangeMoney(int moneyChange, int diamondChange) {
    EnsureGoodsLoaded();
    money = Saturated(money, moneyChange);
    diamond = Saturated(diamond, diamondChange);
    SaveGoods();
}

void GlobalData::SaveGoods() {
    // Before the load the fields may still hold their initial 0, which would replace the stored
    // balance.
    if (!goodsLoaded_) {
        engine::Log::Debug("global data: the goods were not loaded yet; nothing written");
        return;
    }
    PlayerPrefsEncryptedStorage::SetEncryptedInt(PlayerPrefsKeys::money, money);
    PlayerPrefsEncryptedStorage::SetEncryptedInt(PlayerPrefsKeys::diamond, diamond);
}

void GlobalData::LoadGoods() {
    using Store = PlayerPrefsEncryptedStorage;
    // Three cases, the same for both currencies: a readable value fills the cache, an unreadable
    // one leaves the cache alone, and only a missing key grants the start amount. That amount is
    // written at once, so the next load finds the key.
    if (Store::HasEncryptedKey(PlayerPrefsKeys::money)) {
        if (auto v = Store::GetEncryptedInt(PlayerPrefsKeys::money)) money = *v;
    } else {
        money = kStartMoney;
        Store::SetEncryptedInt(PlayerPrefsKeys::money, money);
    }
    if (!Store::HasEncryptedKey(PlayerPrefsKeys::diamond)) {
        diamond = kStartDiamond;
        Store::SetEncryptedInt(PlayerPrefsKeys::diamond, diamond);
    } else if (auto v = Store::GetEncryptedInt(PlayerPrefsKeys::diamond)) {
        diamond = *v;
    }
    goodsLoaded_ = true;
}

void GlobalData::LoadGlobalData() {
    using engine::PlayerPrefs;
    Step("the skins", [] {
        SkinSave* skins = SkinSave::Instance();
        // This return leaves the lambda only; the steps after it still run.
        if (!skins || !PlayerPrefs::HasKey(PlayerPrefsKeys::SkinSaveGlobalData)) return;
        ReadRecord(PlayerPrefsKeys::SkinSaveGlobalData, skins->skinSaveDataDetails);
        // Runs after the record was read, so the skins work from the restored details, or from the
        // current ones if the text did not read.
        skins->LoadGlobalData();
    });
    Step("the kill-streak table", [] {
        if (KillStreakRewardsConfig* killStreak = KillStreakRewardsConfig::Instance()) killStreak->LoadConfigData();
    });
    // The treasure's chests and week count before the map state, whose weekly countdown may start a new week.
    Step("the treasure hunt", [] { RunPart(GlobalSaveParts::Installed().loadTreasureHunt); });
    Step("the map state", [] {
        if (PlayerPrefs::HasKey(PlayerPrefsKeys::UIMapManagerSaveGlobalData))
            RunPart(GlobalSaveParts::Installed().loadMapState);
    });
    Step("the player info", [] {
        if (PlayerInfo* info = PlayerInfo::Instance()) info->LoadGlobalData();
    });
    isBuyFirstPackage = PlayerPrefs::GetInt(PlayerPrefsKeys::IsBuyFirstPackage, 0);
    Step("the main buttons", [] { RunPart(GlobalSaveParts::Installed().loadMainButtons); });
    // Set last: during the first load, a SaveGlobalData call made from one of the steps above
    // still returns without writing.
    globalDataLoaded_ = true;
}

void GlobalData::SaveGlobalData() {
    if (!globalDataLoaded_) {
        engine::Log::Debug("global data: not loaded yet; nothing written");
        return;
    }
    SkinSave* skins = SkinSave::Instance();
    Step("the skins", [skins] {
        if (skins) skins->SaveGlobalData();
    });
    Step("the star pass", [] { RunPart(GlobalSaveParts::Installed().saveStarPass); });
    // Without a skin save there is no state to write; the stored record stays.
    Step("the skin record", [skins] {
        if (skins) WriteString(PlayerPrefsKeys::SkinSaveGlobalData, engine::ToJsonText(skins->skinSaveDataDetails));
    });
    Step("the map state", [] { RunPart(GlobalSaveParts::Installed().saveMapState); });
    Step("the player info", [] {
        if (PlayerInfo* info = PlayerInfo::Instance()) info->SaveGlobalData();
    });
    Step("the treasure hunt and sign-in", [] {
        RunPart(GlobalSaveParts::Installed().saveTreasureHunt);
        RunPart(GlobalSaveParts::Installed().saveSignIn);
    });
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::IsBuyFirstPackage, isBuyFirstPackage);
    Step("the main buttons", [] { RunPart(GlobalSaveParts::Installed().saveMainButtons); });
}

}  // namespace gg
