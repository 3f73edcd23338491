/*
 * Moves state between scene objects and plain records. Chests and sign-in days travel as JSON text
 * in the player preferences, while the two skin functions work on a record the caller holds.
 * Saving a chest or sign-in list gives a missing object its own slot, so position in the stored
 * list identifies the object on the way back. Loading parses into a local record first, sets the
 * fields next and then calls the objects' own refresh methods, so a value that does not parse
 * changes none of them.
 */
#include "rewards/save/RewardGlobalSaves.h"

#include <algorithm>

#include "actors/PlayerAnimation.h"
#include "actors/WaiterManager.h"
#include "data/AppConfig.h"
#include "data/PlayerInfo.h"
#include "data/PlayerPrefsKeys.h"
#include "data/save/SkinSave.h"
#include "engine/core/KeptFind.h"
#include "engine/core/ObjectOps.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/SignInManager.h"
#include "rewards/SkinManager.h"
#include "rewards/SkinsManager.h"
#include "rewards/TreasureManager.h"

namespace gg::RewardGlobalSaves {

namespace {

using engine::PlayerPrefs;
using Keys = PlayerPrefsKeys;

// Registers the key with the config before storing the text. Without a config instance the text is
// stored all the same, just not registered. The preferences are not flushed here.
void Write(std::string_view key, const std::string& text) {
    if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(key);
    PlayerPrefs::SetString(key, text);
}

// The stored record under `key`; false (logged) when it does not read, so the live state stays.
template <class T>
bool Read(std::string_view key, T& record) {
    // The parser writes into `record` directly, so callers hand in a fresh local record and copy
    // from it only on true.
    if (engine::FromJsonText(PlayerPrefs::GetString(key), record)) return true;
    engine::Log::Error("\"{}\" does not read; the current state stays", key);
    return false;
}

}  // namespace

TreasureManager* Treasure() {
    // The reference survives between calls, so saving and loading share one lookup result instead
    // of searching the scenes each time.
    static engine::Ref<TreasureManager> kept;
    return engine::FindKeptObjectOfType(kept, true);
}

SignInManager* SignInBoard() {
    static engine::Ref<SignInManager> kept;
    return engine::FindKeptObjectOfType(kept, true);
}

void SaveTreasureHunt() {
    const TreasureManager* treasure = Treasure();
    if (!treasure) return;
    DataCollection::TreasureManagerDataDetails record;
    record.guaranteeWeekCount = treasure->guaranteeWeekCount;
    record.guaranteeCount = treasure->guaranteeCount;
    for (const auto& ref : treasure->treasureChestItemList) {
        const TreasureChest* chest = ref.Get();
        // A null chest is stored as false rather than skipped, which keeps element i belonging to
        // chest i. Chests with isGet true, then a null one, then isGet true are stored as true,
        // false, true.
        record.treasureChestItemIsGetList.push_back(chest && chest->isGet);
    }
    Write(Keys::TreasureManagerDataDetails, engine::ToJsonText(record));
}

void LoadTreasureHunt() {
    TreasureManager* treasure = Treasure();
    if (!treasure || !PlayerPrefs::HasKey(Keys::TreasureManagerDataDetails)) return;
    DataCollection::TreasureManagerDataDetails record;
    // Returning before the first assignment keeps the counters and the chest flags from the same
    // state.
    if (!Read(Keys::TreasureManagerDataDetails, record)) return;
    treasure->guaranteeWeekCount = record.guaranteeWeekCount;
    treasure->guaranteeCount = record.guaranteeCount;
    for (std::size_t i = 0; i < treasure->treasureChestItemList.size(); ++i) {
        TreasureChest* chest = treasure->treasureChestItemList[i].Get();
        if (!chest) continue;
        // A shorter stored list leaves the later chests as they are.
        if (i < record.treasureChestItemIsGetList.size()) chest->isGet = record.treasureChestItemIsGetList[i];
        // The week count was restored before the loop, so a chest refreshes against the stored
        // value, even one past the end of the stored list.
        chest->RefreshChest(treasure->guaranteeWeekCount);
    }
}

void SaveSignIn() {
    const SignInManager* board = SignInBoard();
    if (!board) return;
    DataCollection::SevenDayRewardDataDetails record;
    record.currentSignInDay = board->currentSignInDay;
    for (const auto& ref : board->signInItemList) {
        const SignInItem* item = ref.Get();
        // As with the chests, a null item takes a false so that the later days keep their
        // positions.
        record.sevenDayRewardItemIsGetList.push_back(item && item->isGet);
    }
    Write(Keys::SevenDayRewardDataDetails, engine::ToJsonText(record));
}

void LoadSignIn() {
    SignInManager* board = SignInBoard();
    if (!board) return;
    DataCollection::SevenDayRewardDataDetails record;
    // HasKey is tested first, so a player with nothing stored yet does not cause an error in the
    // log.
    if (PlayerPrefs::HasKey(Keys::SevenDayRewardDataDetails) && Read(Keys::SevenDayRewardDataDetails, record)) {
        board->currentSignInDay = record.currentSignInDay;
        // The shorter list sets the range: 3 stored flags on a board of 7 items restore the first
        // 3, and the other 4 are neither changed nor initialised here.
        const std::size_t n = std::min(record.sevenDayRewardItemIsGetList.size(), board->signInItemList.size());
        for (std::size_t i = 0; i < n; ++i) {
            if (SignInItem* item = board->signInItemList[i].Get()) {
                item->isGet = record.sevenDayRewardItemIsGetList[i];
                // Init takes the restored day, so currentSignInDay has to be assigned before this
                // loop.
                item->Init(board->currentSignInDay);
            }
        }
    }
    board->CheckAllRewardIsGet();
}

void SkinsFromScene(const SkinSave& skins, DataCollection::SkinSaveDataDetails& record) {
    const SkinManager* manager = skins.skinManager.Get();
    if (const SkinPanel* panel = manager ? manager->skinPanel.Get() : nullptr) {
        // The lists are emptied before they are refilled, since appending to a record used before
        // would double them. Without a panel the record keeps the lists it came with.
        record.isLockList.clear();
        record.isBuyList.clear();
        record.currentAdverCountList.clear();
        for (const auto& ref : panel->skinItemList) {
            const SkinItem* item = ref.Get();
            record.isLockList.push_back(item && item->isLock);
            record.isBuyList.push_back(item && item->isBuy);
            // A null item adds false, false and 0, so the three lists stay equally long and
            // aligned.
            record.currentAdverCountList.push_back(item ? item->skinItemDetails.currentADCount : 0);
        }
    }
    // The animation layer does not depend on the panel: it is taken whenever the player's
    // animation exists, even if there was no skin list to read.
    const PlayerInfo* info = PlayerInfo::Instance();
    if (const PlayerAnimation* animation = info ? info->playerAnimation.Get() : nullptr)
        record.animLayerIndex = animation->animLayerIndex;
}

void SkinsToScene(const SkinSave& skins) {
    const DataCollection::SkinSaveDataDetails& record = skins.skinSaveDataDetails;
    const SkinManager* manager = skins.skinManager.Get();
    if (const SkinPanel* panel = manager ? manager->skinPanel.Get() : nullptr) {
        for (const auto& ref : panel->skinItemList) {
            SkinItem* item = ref.Get();
            // A negative index would become a huge number in the cast below, so such an item is
            // passed over.
            if (!item || item->index < 0) continue;
            // Each skin takes the element at its own number; a stored list too short for it leaves it as it is.
            const auto at = static_cast<std::size_t>(item->index);
            // Each list has its own length check because a stored record may hold lists of
            // different lengths. For index 4 with lists of 5, 5 and 4 elements, both flags are
            // restored and the advert count stays.
            if (at < record.isLockList.size()) item->isLock = record.isLockList[at];
            if (at < record.isBuyList.size()) item->isBuy = record.isBuyList[at];
            if (at < record.currentAdverCountList.size())
                item->skinItemDetails.currentADCount = record.currentAdverCountList[at];
        }
    }
    PlayerInfo* info = PlayerInfo::Instance();
    if (PlayerAnimation* animation = info ? info->playerAnimation.Get() : nullptr) {
        // The field is set as well as the layer changed, because SkinsFromScene reads the field at
        // the next save.
        animation->animLayerIndex = record.animLayerIndex;
        animation->ChangeAnimLayer(record.animLayerIndex);
    }
    // The worn skin comes from skinSaveIndex on the save object, not from the record that supplied
    // the flags and the layer.
    if (SkinsManager* registry = SkinsManager::Instance())
        registry->ChangeSkinWithIndex(info ? info->playerSkeleton.Get() : nullptr, SkinsManager::kPlayerList,
                                      skins.skinSaveIndex);
    // Waiters placed before the bonuses came back take them now.
    if (WaiterManager* waiters = engine::FindObjectOfType<WaiterManager>()) {
        waiters->UpdateWaiterSpeed();
        waiters->UpdateWaiterCapacity();
        waiters->UpdateWaiterCount();
    }
}

}  // namespace gg::RewardGlobalSaves
