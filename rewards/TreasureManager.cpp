/*
 * Fills the wheel, chests and shop from three table callbacks, then runs draws and a weekly
 * countdown over them. A draw goes from StartTreasure, which takes the tickets, to RangeItem,
 * which picks and pays the prizes, and then through Spin or directly to EndDraw, which shows them.
 * isStart stays set along that path and keeps out a second draw and the shop panel. The countdown
 * derives remainingResetTime from rebuildTime minus timerElapsed_, so a new remaining time has to
 * go through SetRemaining or ResetRemainingResetTime to last.
 */
#include "rewards/TreasureManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/ConversionTime.h"
#include "data/OfflineTime.h"
#include "data/PlayerPrefsKeys.h"
#include "data/SharedRecords.h"
#include "data/config/ConfigText.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "equipment/ResourceData.h"
#include "rewards/ReWardManager.h"
#include "rewards/ShopManager.h"
#include "rewards/save/UIShopManagerSave.h"

namespace gg {
namespace {

// Without a store the count is 0, so StartTreasure treats the player as having no tickets.
int Owned(int id) {
    const ResourceData* store = ResourceData::Instance();
    return store ? store->GetRewardDataCount(id) : 0;
}

// A negative count takes goods away; StartTreasure pays its tickets this way.
void Grant(int id, int count) {
    ResourceData* store = ResourceData::Instance();
    if (!store) {
        engine::Log::Warn("TreasureManager: no owned resources; goods {} x{} are not granted", id, count);
        return;
    }
    store->AddRewardData(std::make_shared<RewardData>(RewardData{id, count}));
}

void Bind(const engine::Ref<engine::Button>& ref, std::function<void()> action) {
    if (engine::Button* button = ref.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(std::move(action));
    }
}

std::string Label(const engine::Ref<MultilingualConfig>& lookup, const std::string& key) {
    MultilingualConfig* label = lookup.Get();
    return label ? label->GetKeyValue(key, "LanguageTable") : std::string();
}

}  // namespace

void TreasureManager::Awake() {
    // Each table has its own callback, so the wheel, the chests and the shop fill independently
    // and none may count on another being ready.
    TreasureHuntConfig::WhenLoaded(this, [this] { InitTreasureItem(); });
    TreasureHuntGiftConfig::WhenLoaded(this, [this] { InitTreasureChest(); });
    TreasureHuntShopConfig::WhenLoaded(this, [this] { InitTreasureShopItem(); });
}

void TreasureManager::Start() {
    Bind(startOneBtn, [this] { StartTreasure(1); });
    Bind(startMoreBtn, [this] { StartTreasure(moreCount); });
    Bind(openBut, [this] { OpenPanel(); });
    Bind(closeBut, [this] {
        if (engine::GameObject* panel = treasurePanel.Get()) panel->SetActive(false);
    });
    if (engine::GameObject* part = showChestPart.Get()) part->SetActive(false);
    if (engine::GameObject* part = shopPart.Get()) part->SetActive(false);
}

void TreasureManager::InitTreasureItem() {
    treasureItemList.clear();
    engine::Transform* ring = toggleGroup.Get();
    const RecordList<TreasureHunt>& rows = TreasureHuntConfig::StoredRows();
    const int cells = ring ? ring->childCount() : 0;
    if (cells != static_cast<int>(rows.size()))
        engine::Log::Warn("TreasureManager: {} wheel cells for {} prize rows; the wheel takes the first {}", cells,
                          rows.size(), std::min<std::size_t>(static_cast<std::size_t>(cells), rows.size()));
    for (int i = 0; i < cells && i < static_cast<int>(rows.size()); ++i) {
        TreasureItem* item = ring->GetChild(i)->GetComponent<TreasureItem>();
        const auto& row = rows[static_cast<std::size_t>(i)];
        if (!item || !row) continue;
        item->treasureItemID = row->Pool;
        item->gameObject()->SetName(std::to_string(row->Pool));
        item->initialWeight = static_cast<float>(row->InitialWeight);
        item->amount = row->Amount;
        // The index is the position in treasureItemList, not the child number: if child 2 is
        // skipped above, child 3 gets index 2. Draws and the spin address cells by this position.
        item->index = static_cast<int>(treasureItemList.size());
        if (engine::Image* icon = item->icon.Get()) {
            icon->sprite = GetItemSprite(row->Pool);
            icon->SetNativeSize();
        }
        if (engine::Toggle* toggle = item->toggle.Get()) toggle->interactable = false;
        treasureItemList.emplace_back(item);
    }
    Refresh();
}

void TreasureManager::InitTreasureChest() {
    const RecordList<TreasureHuntGift>& rows = TreasureHuntGiftConfig::StoredRows();
    for (std::size_t i = 0; i < treasureChestItemList.size() && i < rows.size(); ++i) {
        TreasureChest* chest = treasureChestItemList[i].Get();
        if (!chest || !rows[i]) continue;
        chest->treasureManager = this;
        chest->needCount = rows[i]->Condition;
        chest->reward = rows[i]->Reward;
        if (engine::Text* text = chest->needCountText.Get()) text->text = std::to_string(chest->needCount);
    }
    // The thresholds have just changed, so each chest's state is worked out again from the draws
    // already counted this week.
    RefreshTreasureChest(guaranteeWeekCount);
}

void TreasureManager::InitTreasureShopItem() {
    // The old offers are destroyed before their references are dropped, so a second run replaces
    // the list instead of doubling it.
    for (const auto& offer : treasureShopItemList)
        if (TreasureShopItem* old = offer.Get()) engine::Destroy(old->gameObject());
    treasureShopItemList.clear();
    engine::Transform* content = shopItemContent.Get();
    if (!content || !shopItemTemplate) {
        engine::Log::Warn("TreasureManager: the shop has no offer template; it stays empty");
        return;
    }
    for (const auto& row : TreasureHuntShopConfig::StoredRows()) {
        if (!row) continue;
        TreasureShopItem* offer = shopItemTemplate(content);
        if (!offer) continue;
        offer->treasureManager = this;
        offer->SetShopItem(row->ID, row->Price, row->Goods);
        treasureShopItemList.emplace_back(offer);
    }
}

void TreasureManager::OpenShopPanel() {
    if (isStart) return;
    // Prices and buy buttons are set against the current coins before the part becomes visible.
    RefreshShopPanel();
    if (engine::GameObject* part = shopPart.Get()) part->SetActive(true);
}

void TreasureManager::RefreshShopPanel() {
    for (const auto& offer : treasureShopItemList)
        if (TreasureShopItem* item = offer.Get()) item->Open();
}

float TreasureManager::ProbabilityPanelHeight(int language) {
    switch (language) {
        case 1:
            return 1450;
        case 2:
            return 2000;
        case 3:
        case 4:
            return 2250;
        case 5:
            return 1650;
        case 6:
            return 1150;
        case 7:
            return 2150;
        default:
            return 1320;
    }
}

// Lays the weights end to end and measures how much of each falls inside the draw range, the same
// walk GetRandomIndex makes. Weights 600, 300 and 300 sum to 1200, so the range is 1000 and the
// last cell, spanning 900 to 1200, keeps only 100: the chances are 0.6, 0.3 and 0.1. Change both
// methods together, or the panel shows chances the wheel does not use.
std::vector<float> TreasureManager::DrawChances() const {
    float total = 0;
    for (const auto& item : treasureItemList) total += item ? item->initialWeight : 0;
    const float range = std::min(kDrawRange, total);
    std::vector<float> chances;
    float from = 0;
    for (const auto& item : treasureItemList) {
        const float to = from + (item ? item->initialWeight : 0);
        // Only the part of a cell's weight inside the draw range can be drawn.
        chances.push_back(range > 0 ? std::max(0.0f, std::min(to, range) - std::min(from, range)) / range : 0);
        from = to;
    }
    return chances;
}

void TreasureManager::OpenProbabilityDetailsPanel() {
    engine::RectTransform* panel = probabilityDetailsRectTransform.Get();
    if (!panel) return;
    const std::vector<float> chances = DrawChances();
    for (std::size_t i = 0; i < probabilityTextList.size(); ++i) {
        engine::Text* text = probabilityTextList[i].Get();
        if (!text) continue;
        const TreasureItem* item = i < treasureItemList.size() ? treasureItemList[i].Get() : nullptr;
        // A text with no wheel cell behind it is hidden; past this point i is also a valid index
        // into chances, which has one entry per cell.
        text->gameObject()->SetActive(item != nullptr);
        if (!item) continue;
        if (i < probabilityIconList.size())
            if (engine::Image* image = probabilityIconList[i].Get())
                image->sprite = GetItemSprite(item->treasureItemID);
        char line[64];
        std::snprintf(line, sizeof line, "x%d  %.1f%%", item->amount, 100.0 * chances[i]);
        text->text = line;
    }
    // With no stored language this reads 0, which takes the default height of 1320. Only the
    // height changes below; the width is kept.
    const int language = engine::PlayerPrefs::GetInt(PlayerPrefsKeys::Language, 0);
    panel->SetSizeDelta({panel->sizeDelta().x, ProbabilityPanelHeight(language)});
    panel->gameObject()->SetActive(true);
}

std::string TreasureManager::GetItemSprite(int id) const {
    static constexpr int kOrder[] = {40001, 40002, 40003, 40004, 40005, 40008, 40009};
    // The position of the id in kOrder is the index into itemSpriteList, so 40008 takes entry 5.
    // The two orders must stay in step; an unlisted id or a short list gives an empty name.
    for (std::size_t i = 0; i < std::size(kOrder); ++i)
        if (kOrder[i] == id) return i < itemSpriteList.size() ? itemSpriteList[i] : std::string{};
    return {};
}

void TreasureManager::Refresh() {
    if (engine::Text* text = guaranteeCountText.Get()) text->text = std::to_string(guaranteeCount);
    // The cast avoids integer division, which would leave the bar empty until it is full: 25 of 50
    // fills 0.5.
    if (engine::Image* fill = luckyChest.Get())
        fill->fillAmount = luckyMaxValue > 0 ? static_cast<float>(guaranteeCount) / luckyMaxValue : 0;
    if (engine::Text* text = ticketText.Get()) text->text = std::to_string(Owned(kTicketId));
    if (engine::Text* text = coinText.Get()) text->text = std::to_string(Owned(kCoinId));
}

void TreasureManager::OpenPanel() {
    for (const auto& item : treasureItemList)
        if (item && item->toggle) item->toggle->SetIsOnWithoutNotify(false);
    // The skip choice does not outlast the panel; each opening starts with the spin on.
    if (engine::Toggle* skip = passAni.Get()) skip->SetIsOnWithoutNotify(false);
    if (engine::GameObject* panel = treasurePanel.Get()) panel->SetActive(true);
    Refresh();
}

void TreasureManager::OpenChestPanel(int needCount) {
    // With needCount 20 and 12 draws this week the tip shows 8; a chest already reached shows 0
    // rather than a negative number.
    if (engine::Text* tip = showChestTipText.Get())
        tip->text = Label(showChestTipTextMult, "1033") + "<color=#FFC934><size=46>" +
                    std::to_string(std::max(0, needCount - guaranteeWeekCount)) + "</size></color>";
    if (engine::GameObject* part = showChestPart.Get()) part->SetActive(true);
}

void TreasureManager::SetRemaining(bool start) {
    isStartTiming = start;
    if (start) {
        // The remaining time becomes the new base and the elapsed time restarts with it. Resetting
        // just one of the two would make the next Update jump. Stopping leaves both as they are.
        rebuildTime = remainingResetTime;
        timerElapsed_ = 0;
    }
}

// guaranteeCount is left alone, so progress towards the guaranteed top prize carries over into the
// new week. isStartTiming is not touched either, so a running countdown goes straight on.
void TreasureManager::ResetRemainingResetTime() {
    remainingResetTime = constResetTime;
    rebuildTime = constResetTime;
    timerElapsed_ = 0;
    for (const auto& chest : treasureChestItemList)
        if (chest) chest->ResetChest();
    guaranteeWeekCount = 0;
}

void TreasureManager::Update() {
    if (!isStartTiming) return;
    // Counted from the countdown's start: a frame's time taken from a week's seconds in a float would be lost.
    timerElapsed_ += engine::Time::deltaTime();
    remainingResetTime = static_cast<float>(rebuildTime - timerElapsed_);
    // Checked before the label is written, so the frame that ends a week already shows the full
    // time of the next one.
    if (remainingResetTime <= 0) ResetRemainingResetTime();
    ShowRemaining();
}

void TreasureManager::ShowRemaining() {
    if (engine::Text* text = remainingResetTimeText.Get())
        text->text = Label(resetTimeMult, "1034") + "\xEF\xBC\x9A" +
                     DataCollection::ConversionTime::ConversionSecondReturnTimeDayHourAndMinute(
                         static_cast<int>(remainingResetTime));
}

void TreasureManager::OnApplicationPause(bool paused) {
    paused ? GoAway() : ComeBack();
}

void TreasureManager::OnApplicationFocus(bool focused) {
    focused ? ComeBack() : GoAway();
}

void TreasureManager::GoAway() {
    // Pause and focus loss both arrive; the first marks the moment.
    if (away_) return;
    away_ = true;
    awaySince_ = engine::Clock::Now();
    // Remembered so that ComeBack can tell how much of the absence Update has counted itself.
    elapsedAtAway_ = timerElapsed_;
}

void TreasureManager::ComeBack() {
    if (!away_) return;
    // Cleared before the timing check, so an absence during a stopped countdown does not leave an
    // old mark behind.
    away_ = false;
    if (!isStartTiming) return;
    // Frames that ran meanwhile (a window without focus still plays) have counted their time already.
    const double played = std::max(0.0, timerElapsed_ - elapsedAtAway_);
    const std::int64_t away = OfflineTime::SecondsAway(awaySince_, engine::Clock::Now());
    // Only the part of the absence that Update missed is handed on: 100 seconds away with 30
    // played passes 70, because remainingResetTime already lacks the 30.
    const float left = OfflineTime::TreasureRemainder(
        remainingResetTime, std::max<std::int64_t>(0, away - static_cast<std::int64_t>(played)));
    if (left > 0)
        remainingResetTime = left;
    else
        ResetRemainingResetTime();
    // Makes the corrected time the new base. Without this the next Update would compute from the
    // old rebuildTime and undo the correction.
    SetRemaining(true);
    ShowRemaining();
}

// A new kind of prize needs a case here and an entry in GetItemSprite; an id missing here is
// logged and pays nothing.
void TreasureManager::GetTreasureItem(int id, int amount) {
    switch (id) {
        case 40001:
            HudLink::UpdateEndMoney(amount);
            break;
        case 40002:
            HudLink::UpdateDiamondText(amount);
            break;
        case 40003:
        case 40004:
        case 40005:
        case kTicketId:
        case kCoinId:
            Grant(id, amount);
            break;
        default:
            engine::Log::Warn("TreasureManager: goods {} is no treasure prize; nothing is granted", id);
    }
}

void TreasureManager::StartTreasure(int count) {
    if (isStart || count <= 0) return;
    // Tested before any ticket is taken. GetRandomIndex needs at least one cell, since with none
    // its top index would be -1.
    if (treasureItemList.empty()) {
        engine::Log::Warn("TreasureManager: the wheel has no prizes yet; no draw");
        return;
    }
    // The whole batch must be covered: 4 tickets do not start a draw of 5, and none are spent.
    if (Owned(kTicketId) < count) {
        if (engine::GameObject* panel = treasurePanel.Get()) panel->SetActive(false);
        isComeBack = true;
        UIShopManagerSave* shopSave = UIShopManagerSave::Instance();
        if (ShopManager* shop = shopSave ? shopSave->shopManager.Get() : nullptr) shop->OpenShopPanel(true);
        return;
    }
    Grant(kTicketId, -count);
    Refresh();
    // The button lock and isStart must both be set before RangeItem. A skipped draw runs EndDraw
    // inside that call and releases them; set afterwards, they would stay locked with no draw
    // running.
    if (engine::Button* close = closeBut.Get()) close->interactable = false;
    isStart = true;
    RangeItem(count);
    isComeBack = false;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

// Every prize is picked and paid here, before the highlight moves, so the spin is for show and
// cannot change the outcome.
void TreasureManager::RangeItem(int count) {
    if (engine::AudioSource* sound = audioSource.Get())
        if (!sound->isPlaying()) sound->Play();
    itemList.clear();
    // Takes a value from Random ahead of the prizes, so moving or dropping it would change what a
    // given seed draws.
    rotateNum = engine::Random::Range(1, 3);
    int last = 0;
    for (int n = 0; n < count; ++n) {
        last = GetRandomIndex();
        TreasureItem* item = treasureItemList[static_cast<std::size_t>(last)].Get();
        if (!item) continue;
        itemList.emplace_back(item);
        GetTreasureItem(item->treasureItemID, item->amount);
    }
    const bool skip = passAni && passAni->isOn();
    // An inactive object is not given a coroutine; the draw finishes at once instead, so isStart
    // is released on this path too.
    if (skip || !gameObject()->activeInHierarchy()) {
        for (const auto& item : treasureItemList)
            if (item && item->toggle) item->toggle->SetIsOnWithoutNotify(false);
        EndDraw();
        return;
    }
    // The highlight aims at the last prize of the batch; the others appear only in the reward
    // window.
    StartCoroutine(Spin(last));
}

int TreasureManager::GetRandomIndex() {
    ++guaranteeWeekCount;
    ++guaranteeCount;
    // Refreshed on every draw, so a chest can become ready partway through a batch.
    RefreshTreasureChest(guaranteeWeekCount);
    const int top = static_cast<int>(treasureItemList.size()) - 1;
    // With luckyMaxValue 50, fifty draws without the top prize leave the count at 50; the next
    // raises it to 51 and takes the last cell without a roll.
    if (guaranteeCount > luckyMaxValue) {
        guaranteeCount = 0;
        Refresh();
        return top;
    }
    float total = 0;
    for (const auto& item : treasureItemList) total += item ? item->initialWeight : 0;
    // Weights summing to less than the draw range would leave some draws on no cell: those draw within the sum.
    const float range = std::min(kDrawRange, total);
    // Capped just below the range, because a roll equal to the full sum would lie in no cell. For
    // weights 600, 300 and 300 a roll of 950 passes the sums 600 and 900 and stops at 1200, the
    // third cell.
    const float r = std::min(engine::Random::value() * range, std::nextafter(range, 0.0f));
    float sum = 0;
    // The last cell is the fallback when no running sum exceeds the roll, as when all weights are
    // 0.
    int drawn = top;
    for (int i = 0; i <= top; ++i) {
        const TreasureItem* item = treasureItemList[static_cast<std::size_t>(i)].Get();
        sum += item ? item->initialWeight : 0;
        if (sum > r) {
            drawn = i;
            break;
        }
    }
    // A top prize won by the roll restarts the guarantee just as a forced one does.
    if (drawn == top) guaranteeCount = 0;
    Refresh();
    return drawn;
}

void TreasureManager::RefreshTreasureChest(int count) {
    for (const auto& chest : treasureChestItemList)
        if (chest) chest->RefreshChest(count);
}

// Steps one cell per kSpinStep and stops on the target once rotateNum laps are done. With 8 cells,
// 2 laps and target 3 that is 2 * 8 + 3 = 19 steps, about 1.9 seconds.
engine::Routine TreasureManager::Spin(int target) {
    const int cells = static_cast<int>(treasureItemList.size());
    int at = 0;
    while (true) {
        highlightedIndex = at;
        if (TreasureItem* item = treasureItemList[static_cast<std::size_t>(at)].Get())
            if (engine::Toggle* toggle = item->toggle.Get()) toggle->SetIsOn(true);
        // Tested after the highlight is set and before the wait, so the target is lit when the
        // draw ends.
        if (rotateNum <= 0 && at == target) break;
        co_await engine::WaitForSeconds{kSpinStep};
        if (++at >= cells) {
            at = 0;
            --rotateNum;
        }
    }
    EndDraw();
}

// The common end of a skipped and a spun draw. The prizes in itemList were paid in RangeItem, so
// they are only collected for display here and must not be granted again.
void TreasureManager::EndDraw() {
    isStart = false;
    // Skipped or spun, the loop ends with the draw.
    if (engine::AudioSource* sound = audioSource.Get()) sound->Stop();
    std::vector<Prize> prizes;
    for (const auto& item : itemList)
        if (item) prizes.push_back({item->treasureItemID, item->amount});
    ShowPrizes(prizes);
    if (engine::Button* close = closeBut.Get()) close->interactable = true;
    Refresh();
}

void TreasureManager::ShowPrizes(const std::vector<Prize>& prizes) {
    // Stored before the window is looked up, so the record is kept even when there is no window to
    // show it.
    shownPrizes = prizes;
    ReWardManager* window = ReWardManager::Instance();
    if (!window) return;
    // Parallel lists: entry i of both describes the same prize.
    std::vector<int> ids, counts;
    for (const Prize& p : prizes) {
        ids.push_back(p.id);
        counts.push_back(p.amount);
    }
    window->ShowTreasurePanel(ids, counts);
}

// "40001|500,40003" gives one prize, 500 of goods 40001; the second entry has no amount, so it is
// logged and left out while the rest still counts.
std::vector<TreasureManager::Prize> TreasureManager::ParseRewards(const std::string& text) {
    std::vector<Prize> prizes;
    for (std::string_view entry : config_text::Split(text, ',')) {
        const std::vector<std::string_view> parts = config_text::Split(entry, '|');
        // Relies on Split giving at least one part for every entry.
        const std::optional<int> id = config_text::ParseInt(parts[0]);
        const std::optional<int> amount = parts.size() > 1 ? config_text::ParseInt(parts[1]) : std::nullopt;
        if (!id || !amount) {
            engine::Log::Warn("TreasureManager: reward entry \"{}\" does not read; it is left out", entry);
            continue;
        }
        prizes.push_back({*id, *amount});
    }
    return prizes;
}

}  // namespace gg
