/*
 * Fills the sign-in board's gifts from the table, works out each gift's state from the shared day
 * counter, and hands out a gift when it is pressed. Rows are copied into the gifts first and the
 * states are computed after, because a state depends on the condition held in the gift. The same
 * computation runs again when the date moves on, when the panel opens and when a gift is enabled.
 * Taking a gift marks it, grants its entries into the reward window, lets the board check whether
 * it is finished, and saves.
 */
#include "rewards/SignInManager.h"

#include "core/AudioManager.h"
#include "data/MultilingualConfig.h"
#include "data/PlayerPrefsKeys.h"
#include "data/config/SevenDayRewardConfig.h"
#include "data/save/SaveLoadManager.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "rewards/ReWardManager.h"
#include "rewards/RewardGoods.h"
#include "rewards/RewardLinks.h"

namespace gg {
namespace {

// The id's range picks how the cell is filled, and an entry above the fragment threshold has the
// offset taken off first. `autoSet` also forces a blueprint's count to 1: a blueprint entry with
// count 3 shows 3 without it and 1 with it. A null cell is ignored, so callers may pass an unset
// reference or a missing window's cell.
void ShowCell(RewordItem* cell, const RewardGoods::Entry& entry, bool autoSet) {
    if (!cell) return;
    if (entry.id >= RewardGoods::kFirstFragment)
        cell->SetTreasureShopItem(entry.id - RewardGoods::kFragmentOffset, entry.count, autoSet);
    else if (entry.id >= RewardGoods::kFirstBlueprint && entry.id <= RewardGoods::kLastBlueprint)
        cell->SetTreasureShopItem(entry.id, autoSet ? 1 : entry.count, autoSet);
    else
        cell->SetTreasureItem(RewardGoods::Sprite(entry.id), entry.count);
}

}  // namespace

void SignInItem::OnEnable() {
    if (SignInManager* board = signInManager.Get()) Init(board->currentSignInDay);
}

// `sprite` indexes the board's four faces without a check, so it must be 0 to 3. The face is
// assigned before the native size is applied, so the size follows the new picture.
void SignInItem::SetMark(int sprite, bool check) {
    engine::Image* mark = isCanGetImage.Get();
    if (!mark) return;
    mark->gameObject()->SetActive(true);
    const SignInManager* board = signInManager.Get();
    if (board) mark->sprite = board->isCanGetSpriteList[static_cast<std::size_t>(sprite)];
    mark->SetNativeSize();
    if (mark->transform()->childCount() > 0) mark->transform()->GetChild(0)->gameObject()->SetActive(check);
}

void SignInItem::Init(int day) {
    // This runs on every refresh, so the old listener goes first; otherwise listeners would pile
    // up, and a taken or waiting gift would keep one.
    if (engine::Button* button = getButton.Get()) button->onClick.RemoveAllListeners();
    if (isGet) {
        isCanGet = false;
        SetMark(isSpecial ? 2 : 0, true);
    } else if (day < canGetNeedDay) {
        isCanGet = false;
        if (engine::Image* mark = isCanGetImage.Get()) {
            mark->gameObject()->SetActive(false);
            if (mark->transform()->childCount() > 0) mark->transform()->GetChild(0)->gameObject()->SetActive(false);
        }
    } else {
        // The day needs only to reach the condition, not match it: with condition 3, day 2 waits,
        // day 3 is ready, and day 5 is still ready if the gift was not taken.
        isCanGet = true;
        SetMark(isSpecial ? 3 : 1, false);
        if (engine::Button* button = getButton.Get()) button->onClick.AddListener([this] { GetReward(); });
    }
    SetRewardItem();
}

void SignInItem::SetRewardItem() {
    const std::vector<RewardGoods::Entry> entries = RewardGoods::Parse(reward);
    // With several entries only the cells are filled; the name text is set for a single-entry gift
    // alone.
    if (entries.size() > 1) {
        ShowCell(rewardItem.Get(), entries[0], false);
        ShowCell(rewardItem02.Get(), entries[1], false);
        if (entries.size() > 2)
            if (RewordItem* third = rewardItem03.Get())
                third->SetTreasureShopItem(entries[2].id - RewardGoods::kFragmentOffset, entries[2].count, false);
        return;
    }
    if (entries.empty()) return;
    const RewardGoods::Entry entry = entries.front();
    std::string nameKey;
    if (entry.id >= RewardGoods::kFirstFragment) {
        ShowCell(rewardItem.Get(), entry, false);
        nameKey = std::to_string(entry.id - RewardGoods::kFragmentOffset);
    } else if (entry.id >= RewardGoods::kFirstBlueprint && entry.id <= RewardGoods::kLastBlueprint) {
        ShowCell(rewardItem.Get(), entry, true);
        nameKey = std::to_string(entry.id);
    } else if (entry.id >= 40000 && entry.id <= RewardGoods::kLastGoods) {
        ShowCell(rewardItem.Get(), entry, false);
        nameKey = std::to_string(entry.id);
    }
    // An id outside the three ranges above leaves the key empty, so neither the cell nor the name
    // is touched.
    if (!nameKey.empty())
        if (MultilingualConfig* name = multilingualConfig.Get()) name->ChangeKey(nameKey, "GoodsTable");
}

// The goods are granted before the window is looked up, so a missing window costs the display and
// not the reward.
void SignInItem::SetRewardItem(int rewardId, int count) {
    if (!RewardGoods::Grant(rewardId, count)) return;  // nothing granted: no blank cell
    ReWardManager* window = ReWardManager::Instance();
    RewordItem* cell = window ? window->AddTreasureCell() : nullptr;
    ShowCell(cell, {rewardId, count}, true);
}

void SignInItem::GetReward() {
    if (isGet || !isCanGet) return;
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
    // Set before anything is granted: a repeated call then stops at the check above, and the
    // board's check further down counts this gift as taken.
    isGet = true;
    isCanGet = false;
    SetMark(isSpecial ? 2 : 0, true);
    if (engine::Button* button = getButton.Get()) button->onClick.RemoveAllListeners();
    ReWardManager* window = ReWardManager::Instance();
    // Clearing has to come before the loop, since each granted entry adds its own cell to this
    // window.
    if (window) window->ClearTreasureRewardPanel();
    for (const RewardGoods::Entry& entry : RewardGoods::Parse(reward)) SetRewardItem(entry.id, entry.count);
    if (window) window->OpenTreasureRewardPanel();
    if (SignInManager* board = signInManager.Get()) board->CheckAllRewardIsGet();
    // The taken flag and the goods go into the same save.
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
}

void SignInManager::Awake() {
    // Today is taken as counted from the start, so Update adds a day only for a date later than
    // this one.
    countedDate_ = engine::Clock::Now().Date();
    SevenDayRewardConfig::WhenLoaded(this, [this] {
        ReadData(SevenDayRewardConfig::StoredRows());
        RefreshItems();
    });
}

void SignInManager::Update() {
    // A game left open over midnight counts the new day, as a load on it would.
    // Only a date later than any counted so far counts, so setting the clock back and forth counts nothing.
    const engine::DateTime today = engine::Clock::Now().Date();
    if (today <= countedDate_) return;
    // However far the date jumps, the counter rises by one: from the 10th straight to the 13th,
    // day 4 becomes day 5, and the 13th is then the date to beat.
    countedDate_ = today;
    ++currentSignInDay;
    RefreshItems();
}

void SignInManager::ReadData(const std::vector<std::shared_ptr<SevenDayReward>>& dataList) {
    if (dataList.size() > signInItemList.size())
        engine::Log::Warn("SignInManager: {} sign-in rows but {} gifts on the board; the extra rows are not shown",
                          dataList.size(), signInItemList.size());
    // Gifts and rows are paired by index, so a null on either side skips that pair without
    // shifting the later ones. `isGet` is left alone, so reading the table does not undo a taken
    // gift.
    for (std::size_t i = 0; i < dataList.size() && i < signInItemList.size(); ++i) {
        SignInItem* item = signInItemList[i].Get();
        if (!item || !dataList[i]) continue;
        item->id = dataList[i]->ID;
        item->canGetNeedDay = dataList[i]->Condition;
        item->reward = dataList[i]->Reward;
    }
}

void SignInManager::RefreshItems() {
    for (auto& ref : signInItemList)
        if (SignInItem* item = ref.Get()) item->Init(currentSignInDay);
}

void SignInManager::CheckAllRewardIsGet() {
    using engine::PlayerPrefs;
    // Without the key the button is left as it is. With any value other than 1 the button is
    // hidden and the gifts are not looked at.
    if (!PlayerPrefs::HasKey(PlayerPrefsKeys::IsOpenSignIn)) return;
    if (PlayerPrefs::GetInt(PlayerPrefsKeys::IsOpenSignIn) != 1) {
        RewardLinks::ShowSignInButton(false);
        return;
    }
    RewardLinks::ShowSignInButton(true);
    // An empty list must not pass for a finished board, or the flag would be cleared with nothing
    // taken. Null references are skipped and do not hold the board open.
    bool all = !signInItemList.empty();
    for (const auto& ref : signInItemList)
        if (const SignInItem* item = ref.Get(); item && !item->isGet) all = false;
    if (!all) return;
    PlayerPrefs::SetInt(PlayerPrefsKeys::IsOpenSignIn, 0);
    RewardLinks::ShowSignInButton(false);
    ClosePanel();
}

void SignInManager::OpenPanel() {
    RefreshItems();
    if (engine::GameObject* panel = signInItemPanel.Get()) panel->SetActive(true);
}

void SignInManager::ClosePanel() {
    if (engine::GameObject* panel = signInItemPanel.Get()) panel->SetActive(false);
}

}  // namespace gg
