/*
 * Runs a row of gifts that are taken in order, with a wait after the money gifts. TakeGift marks a
 * gift, pays it and starts the countdown; Update advances it, and EndCountdown then puts the
 * button on the next gift. The items' isGet flags are the real state: itemGetCount is recounted
 * from them and doubles as the index of the next gift. RebuildOnLineRewardsItem redraws the row
 * from flags and a counter set beforehand, while InitOnLineRewardsItem wipes both.
 */
#include "rewards/OnLineRewardsManager.h"

#include <cmath>

#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/ConversionTime.h"
#include "data/StringUtils.h"
#include "data/save/SaveLoadManager.h"
#include "engine/time/Time.h"
#include "restaurant/money/MoneyManager.h"
#include "sdk/ADManager.h"

namespace gg {
namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}
template <class C>
void ShowOf(const engine::Ref<C>& component, bool shown) {
    if (C* target = component.Get()) target->gameObject()->SetActive(shown);
}

}  // namespace

void OnLineRewardsManager::Awake() {
    InitOnLineRewardsItem();
}

void OnLineRewardsManager::InitOnLineRewardsItem() {
    for (auto& ref : onLineRewardsItemList) {
        OnLineRewardsItem* item = ref.Get();
        if (!item) continue;
        ShowOf(item->btn_Get, false);
        item->isGet = false;
        Show(item->obj_Fade, false);
        ShowOf(item->text_Count, true);
    }
    itemGetCount = 0;
    SetRewardsButtonActive(0);
    isOpenTimer = false;
    Show(Obj_Timer, false);
    timeCounter = 0;
    // Update compares this stamp with the current date. Without a new stamp here the row would
    // start over on every frame.
    rowDate_ = engine::Clock::Now().Date();
}

// The number of taken gifts serves as the index of the next one, which holds because gifts are
// taken in order: with gifts 0 and 1 taken, the wait of gift 2 is returned. A null entry gives 0.
float OnLineRewardsManager::GetItemRewardsTime() const {
    int taken = 0;
    for (const auto& ref : onLineRewardsItemList)
        if (const OnLineRewardsItem* item = ref.Get(); item && item->isGet) ++taken;
    if (taken >= static_cast<int>(onLineRewardsItemList.size())) return 0;
    const OnLineRewardsItem* next = onLineRewardsItemList[static_cast<std::size_t>(taken)].Get();
    return next ? next->rewardsTime : 0;
}

void OnLineRewardsManager::GetItemIsGetCount() {
    itemGetCount = 0;
    for (const auto& ref : onLineRewardsItemList)
        if (const OnLineRewardsItem* item = ref.Get(); item && item->isGet) ++itemGetCount;
}

// At most one button shows. An index equal to the list size matches no gift and hides them all,
// which is the case when every gift is taken.
void OnLineRewardsManager::SetRewardsButtonActive(int index) {
    for (std::size_t i = 0; i < onLineRewardsItemList.size(); ++i)
        if (OnLineRewardsItem* item = onLineRewardsItemList[i].Get())
            ShowOf(item->btn_Get, static_cast<int>(i) == index && !item->isGet);
}

// A gift is ready when no countdown runs, it is untaken and the gifts before it are taken. Null
// entries before it do not block it.
bool OnLineRewardsManager::Ready(int index) const {
    if (isOpenTimer || index < 0 || index >= static_cast<int>(onLineRewardsItemList.size())) return false;
    const OnLineRewardsItem* item = onLineRewardsItemList[static_cast<std::size_t>(index)].Get();
    if (!item || item->isGet) return false;
    for (int i = 0; i < index; ++i) {
        const OnLineRewardsItem* before = onLineRewardsItemList[static_cast<std::size_t>(i)].Get();
        if (before && !before->isGet) return false;
    }
    return true;
}

void OnLineRewardsManager::Update() {
    // A game left open over midnight starts the row over, as a load on the new day would.
    const engine::DateTime today = engine::Clock::Now().Date();
    if (today != rowDate_) {
        // This also stops a running countdown, so the block below hides the timer and returns in
        // the same frame.
        InitOnLineRewardsItem();
        isRefresh = true;
    }
    if (!isOpenTimer) {
        Show(Obj_Timer, false);
        return;
    }
    Show(Obj_Tip, false);
    const float wait = GetItemRewardsTime();
    if (timeCounter < wait) {
        timeCounter += engine::Time::deltaTime();
        // The counter runs up and the display runs down: with a wait of 60 and a counter at 15, 45
        // seconds are left and the slider stands at 0.75. The clamp keeps the last frame from
        // showing a negative rest.
        const float left = std::max(0.0f, wait - timeCounter);
        if (engine::Image* fill = image_TimerSlider.Get()) fill->fillAmount = wait > 0 ? left / wait : 0;
        if (engine::Text* text = text_Time.Get())
            text->text =
                DataCollection::ConversionTime::ConversionMinuteAndSecond(static_cast<int>(std::nearbyint(left)));
    }
    // Checked after the advance, so the countdown ends in the frame that reaches the wait. A wait
    // of 0 ends on the first Update.
    if (timeCounter >= wait) EndCountdown();
}

void OnLineRewardsManager::EndCountdown() {
    isOpenTimer = false;
    Show(Obj_Timer, false);
    Show(Obj_Tip, true);
    // Zero also tells RebuildOnLineRewardsItem that no wait is under way.
    timeCounter = 0;
    GetItemIsGetCount();
    SetRewardsButtonActive(itemGetCount);
}

void OnLineRewardsManager::RebuildOnLineRewardsItem() {
    // Stamped with today so that the next Update does not take the rebuilt row for an old one and
    // wipe its flags.
    rowDate_ = engine::Clock::Now().Date();
    for (auto& ref : onLineRewardsItemList) {
        OnLineRewardsItem* item = ref.Get();
        if (!item) continue;
        ShowOf(item->btn_Get, false);
        Show(item->obj_Fade, item->isGet);
        ShowOf(item->text_Count, !item->isGet);
    }
    GetItemIsGetCount();
    if (itemGetCount < static_cast<int>(onLineRewardsItemList.size())) {
        // A counter above zero means a wait is part-way through, so the next gift gets no button
        // yet.
        if (timeCounter <= 0) {
            SetRewardsButtonActive(itemGetCount);
            Show(Obj_Tip, true);
        } else {
            // Only the timer object is shown here. The countdown advances only if isOpenTimer is
            // set too; otherwise the next Update hides it again.
            Show(Obj_Timer, true);
        }
        return;
    }
    isOpenTimer = false;
    timeCounter = 0;
    Show(Obj_Timer, false);
    Show(Obj_Tip, false);
}

void OnLineRewardsManager::OpenOnLineRewardsPanel() {
    for (std::size_t i = 0; i < onLineRewardsItemList.size(); ++i) {
        OnLineRewardsItem* item = onLineRewardsItemList[i].Get();
        if (!item) continue;
        if (engine::Text* text = item->text_Count.Get())
            text->text = DataCollection::StringUtils::FormatCurrency(item->count, 1);
        if (engine::Button* button = item->btn_Get.Get()) {
            // Cleared first, so opening the panel twice does not bind a button twice. The index is
            // captured by value, so each button keeps its own.
            button->onClick.RemoveAllListeners();
            button->onClick.AddListener([this, i] { TakeGift(static_cast<int>(i)); });
        }
    }
    if (engine::Button* ad = btn_AD.Get()) {
        ad->onClick.RemoveAllListeners();
        ad->onClick.AddListener([this] { WatchAdvert(); });
    }
}

void OnLineRewardsManager::CloseOnLineRewardsPanel() {
    for (auto& ref : onLineRewardsItemList)
        if (OnLineRewardsItem* item = ref.Get())
            if (engine::Button* button = item->btn_Get.Get()) button->onClick.RemoveAllListeners();
    if (ADManager* ads = ADManager::Instance()) ads->ShowBanner();
}

void OnLineRewardsManager::TakeGift(int index) {
    // Ready has also checked that the entry is not null, so the item is used below without another
    // test.
    if (!Ready(index)) return;
    OnLineRewardsItem* item = onLineRewardsItemList[static_cast<std::size_t>(index)].Get();
    item->isGet = true;
    Show(item->obj_Fade, true);
    ShowOf(item->text_Count, false);
    ShowOf(item->btn_Get, false);
    timeCounter = 0;
    GetItemIsGetCount();
    if (index < kMoneyGifts) {
        // A wait starts only if a gift is left. With four gifts, taking index 2 makes the count 3
        // of 4, so the timer runs.
        const bool more = itemGetCount < static_cast<int>(onLineRewardsItemList.size());
        isOpenTimer = more;
        Show(Obj_Timer, more);
        HudLink::UpdateEndMoney(item->count);
        if (MoneyManager* money = MoneyManager::Instance()) money->MoneyAnim(item->transform()->position());
        if (AudioManager* audio = AudioManager::Instance()) audio->PlayMoneySound();
        if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
    } else {
        Show(Obj_Tip, false);
        HudLink::UpdateDiamondText(item->count);
    }
}

void OnLineRewardsManager::WatchAdvert() {
    if (!isOpenTimer) return;
    if (ADManager* ads = ADManager::Instance())
        ads->ShowVideoAd(
            btn_AD.Get(),
            [this] {
                // Checked again because the wait may have run out, or the row started over, before
                // this callback runs.
                if (isOpenTimer) EndCountdown();
            },
            nullptr);
}

}  // namespace gg
