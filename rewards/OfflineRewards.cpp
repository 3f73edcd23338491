/*
 * Works out what each map produced while the game was closed and pays it on request. OpenPanel
 * rebuilds the per-map lists from timeHour and the production table, totals the open maps, fills
 * the cells and binds the buttons. TakeReward then pays from those stored amounts, so it relies on
 * OpenPanel having run; offerOpen_ guards that order and keeps one offer from being paid twice.
 * The player is held still from opening until the offer is taken or closed.
 */
#include "rewards/OfflineRewards.h"

#include <algorithm>

#include "actors/Joystick.h"
#include "actors/PlayerController.h"
#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/ConversionTime.h"
#include "data/MultilingualConfig.h"
#include "data/config/OffLineProduceConfig.h"
#include "data/save/SaveLoadManager.h"
#include "engine/platform/Log.h"
#include "progression/MapManager.h"
#include "restaurant/money/MoneyManager.h"
#include "rewards/RewardGoods.h"
#include "rewards/ShopManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "rewards/save/UIShopManagerSave.h"
#include "sdk/ADManager.h"

namespace gg {
namespace {

// Linear search by ID; null means the map has no production at that level, which callers turn into
// 0.
std::shared_ptr<OffLineProduce> Record(int id) {
    for (const auto& row : OffLineProduceConfig::StoredRows())
        if (row && row->ID == id) return row;
    return nullptr;
}

// The amount after the "|" of a production text; 0 when it does not read.
int PerHour(const std::string& text) {
    const std::vector<RewardGoods::Entry> entries = RewardGoods::Parse(text);
    // Only the first entry counts, and a negative amount becomes 0.
    return entries.empty() ? 0 : std::max(0, entries.front().count);
}

void AllowPlayer(bool allow) {
    if (Joystick* joystick = Joystick::Instance()) joystick->isInput = allow;
    if (PlayerController* player = PlayerController::Instance()) player->canMove = allow;
}

// At least 1, so a missing shop or a value of 0 leaves the money as it is. OpenPanel applies it to
// money only, not to materials.
int OfflineMultiplier() {
    const UIShopManagerSave* save = UIShopManagerSave::Instance();
    const ShopManager* shop = save ? save->shopManager.Get() : nullptr;
    const ShopPanel* panel = shop ? shop->shopPanel.Get() : nullptr;
    return panel ? std::max(1, panel->buyUltimateCombinationPackageOfflineValue) : 1;
}

}  // namespace

void OfflineRewards::Start() {
    if (engine::GameObject* button = btn_Offline.Get())
        if (auto* click = button->GetComponent<engine::Button>()) {
            click->onClick.RemoveAllListeners();
            click->onClick.AddListener([this] { OpenPanel(); });
        }
}

void OfflineRewards::OnDisable() {
    if (engine::Button* close = btn_Close.Get()) close->onClick.RemoveAllListeners();
    if (engine::Button* ad = btn_AD.Get()) ad->onClick.RemoveAllListeners();
}

// On failure the two outputs keep their old values, so callers preset them and must check the
// result.
bool OfflineRewards::MapState(int map, int& level, bool& locked) {
    const UIMapManagerSave* save = UIMapManagerSave::Instance();
    const MapManager* maps = save ? save->mapManager.Get() : nullptr;
    const MapItem* item = maps ? maps->Item(map) : nullptr;
    if (!item) return false;
    level = item->level;
    locked = item->isLocked;
    return true;
}

int OfflineRewards::MaterialIdOf(int map) const {
    // Any index other than 0 or 1 gives the factory's material.
    return map == 0 ? hospitalMaterialID : map == 1 ? hamburgerMaterialID : factoryMaterialID;
}

// Appends one amount per map, so the lists must be cleared first, as OpenPanel does. With 5 hours
// away, 100 coins an hour and a storage of 2 hours, the map yields 200.
void OfflineRewards::GetOfflineMoney() {
    for (int map = 0; map < kMapCount; ++map) {
        int level = 0;
        bool locked = true;
        // The condition runs first, so level is filled in before the id is built: map 1 at level 3
        // looks up record 33103.
        std::shared_ptr<OffLineProduce> record =
            MapState(map, level, locked) ? Record(ProduceRecordId(map, level)) : nullptr;
        if (!record) {
            // A level without production pays nothing; the entry keeps the list indexed by map.
            moneyCountList.push_back(0);
            continue;
        }
        // Only open maps affect the time shown in the title, while a locked map still gets its
        // money entry below.
        if (!locked) maxStorageDurationList.push_back(record->StorageDuration);
        moneyCountList.push_back(PerHour(record->CoinProduce) * std::min(timeHour, record->StorageDuration));
    }
}

// Same rule as the money, capped by the same storage. It leaves maxStorageDurationList alone,
// since GetOfflineMoney has already filled it.
void OfflineRewards::GetOfflineMaterial() {
    for (int map = 0; map < kMapCount; ++map) {
        int level = 0;
        bool locked = true;
        std::shared_ptr<OffLineProduce> record =
            MapState(map, level, locked) ? Record(ProduceRecordId(map, level)) : nullptr;
        materialCountList.push_back(
            record ? PerHour(record->MaterialProduce) * std::min(timeHour, record->StorageDuration) : 0);
    }
}

int OfflineRewards::GetMaxStorageDuration() const {
    // Also the result when all maps are locked and the list is empty.
    int longest = 2;
    for (int hours : maxStorageDurationList) longest = std::max(longest, hours);
    return longest;
}

RewordItem* OfflineRewards::GetItemWithId(int id) const {
    for (const RewardCell& cell : battleRewardItemList)
        if (cell.rewardID == id) return cell.item.Get();
    return nullptr;
}

// One hour's coins at the map's present level, independent of the time away and of the map's lock.
// If several map flags were set, the hospital would win, then the hamburger map.
int OfflineRewards::GetPropsMoney() const {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return 0;
    const int map = config->isMap_Hospital ? 0 : config->isMap_Hamburger ? 1 : config->isMap_Factory ? 2 : -1;
    int level = 0;
    bool locked = true;
    if (map < 0 || !MapState(map, level, locked)) return 0;
    const std::shared_ptr<OffLineProduce> record = Record(ProduceRecordId(map, level));
    return record ? PerHour(record->CoinProduce) : 0;
}

void OfflineRewards::OpenPanel() {
    maxStorageDurationList.clear();
    moneyCountList.clear();
    materialCountList.clear();
    offlineMoney = 0;
    GetOfflineMoney();
    GetOfflineMaterial();

    const int storage = GetMaxStorageDuration();
    // The title stops at the longest storage: 3 hours away with a storage of 2 shows 7200 s, while
    // 5000 s away is 1 whole hour and shows as 5000 s.
    const int shown = timeHour >= storage ? storage * 3600 : timeSeconds;
    if (engine::Text* title = text_TimeTitle.Get()) {
        MultilingualConfig* label = multilingualConfig.Get();
        const std::string head = label ? label->GetKeyValue("1025", "LanguageTable") : std::string();
        title->text = head + "\xEF\xBC\x9A" + DataCollection::ConversionTime::ConversionSecondReturnTime(shown);
    }
    // Clears what an earlier opening left showing, such as cells whose map is not paid this time.
    for (const RewardCell& cell : battleRewardItemList)
        if (RewordItem* item = cell.item.Get()) item->gameObject()->SetActive(false);
    for (int map = 0; map < kMapCount; ++map) {
        int level = 0;
        bool locked = true;
        // Locked maps have entries in the lists but are left out of the total and the cells.
        if (!MapState(map, level, locked) || locked) continue;
        offlineMoney += moneyCountList[static_cast<std::size_t>(map)];
        if (RewordItem* cell = GetItemWithId(MaterialIdOf(map))) {
            cell->isShowAmount = true;
            cell->SetItem(materialCountList[static_cast<std::size_t>(map)]);
        }
    }
    // Applied before the cell is filled, so the player sees the multiplied sum. The advert's
    // factor comes on top: 300 coins with a multiplier of 2 show as 600, and an advert pays 1200.
    offlineMoney *= OfflineMultiplier();
    if (RewordItem* cell = GetItemWithId(moneyID)) {
        cell->isShowAmount = true;
        cell->SetItem(offlineMoney);
    }

    if (engine::Button* close = btn_Close.Get()) {
        close->gameObject()->SetActive(true);
        // The panel can be opened many times; without this each opening would add another
        // listener.
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { ClosePanel(); });
    }
    if (engine::Button* get = btn_Get.Get()) {
        get->onClick.RemoveAllListeners();
        get->onClick.AddListener([this] { TakeReward(1); });
    }
    if (engine::Button* ad = btn_AD.Get()) {
        ad->onClick.RemoveAllListeners();
        ad->onClick.AddListener([this] { WatchAdvert(); });
    }
    // Set only after the lists and totals are ready, because TakeReward reads them without
    // checking their size.
    offerOpen_ = true;
    AllowPlayer(false);
    if (engine::GameObject* panel = offLineRewardsPanel.Get()) panel->SetActive(true);
}

// Pays the amounts worked out by the last OpenPanel. The flag falls first, so a second press or a
// late advert callback returns at once.
void OfflineRewards::TakeReward(int factor) {
    if (!offerOpen_) return;
    offerOpen_ = false;
    // The offer is settled before anything is paid, so a save made by a grant already holds the carried-over time.
    timeSeconds %= 3600;
    // The part hour is kept for next time: 8000 s pays 2 hours and leaves 800 s.
    timeHour = 0;
    if (engine::GameObject* button = btn_Offline.Get()) button->SetActive(false);

    // The shop multiplier is already in offlineMoney; factor adds only the advert's doubling.
    HudLink::UpdateEndMoney(offlineMoney * factor);
    if (MoneyManager* money = MoneyManager::Instance())
        if (PlayerController* player = PlayerController::Instance()) money->MoneyAnim(player->transform()->position());
    for (int map = 0; map < kMapCount; ++map) {
        int level = 0;
        bool locked = true;
        // The hospital's material is always paid; the other maps' only while they are open.
        if (map > 0 && (!MapState(map, level, locked) || locked)) continue;
        // Uses the count from when the panel was opened; timeHour is already 0 here, so it could
        // not be worked out again.
        const int count = materialCountList[static_cast<std::size_t>(map)] * factor;
        if (count > 0) RewardGoods::Grant(MaterialIdOf(map), count);
    }
    if (engine::GameObject* panel = offLineRewardsPanel.Get()) panel->SetActive(false);
    AllowPlayer(true);
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayMoneySound();
    // Saved last, so the record holds the money, the materials and the reduced time together.
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
}

// Declines for now: the time and the HUD button are untouched, so the offer can be opened again. A
// TakeReward that arrives after this pays nothing.
void OfflineRewards::ClosePanel() {
    offerOpen_ = false;
    if (engine::GameObject* panel = offLineRewardsPanel.Get()) panel->SetActive(false);
    AllowPlayer(true);
}

void OfflineRewards::WatchAdvert() {
    ADManager* ads = ADManager::Instance();
    if (!ads) {
        engine::Log::Warn("OfflineRewards: no advert manager; the offer stays");
        return;
    }
    // Nothing is paid here; the doubled reward depends on the callback, and TakeReward still
    // checks that the offer is open when it runs.
    ads->ShowVideoAd(
        btn_AD.Get(), [this] { TakeReward(2); }, nullptr);
}

}  // namespace gg
