/*
 * Carries a phone order from its start to its payment or loss. StartOrder fixes the rewards,
 * OpenPhonePanel draws the progress and arms the reward buttons, and Payment hands out the goods
 * and money and ends the order through Forget. The derived panel supplies the customer and the
 * item counts. The number order_ ties each click and advert answer to the order it was made for,
 * so it has to change whenever an order starts or ends.
 */
#include "actors/PhoneOrderPanel.h"

#include <algorithm>
#include <climits>

#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/ConversionTime.h"
#include "data/StringUtils.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Random.h"
#include "restaurant/money/MoneyManager.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

// Null for an index outside the list, so callers leave the present sprite alone when a list is too
// short.
const std::string* At(const std::vector<std::string>& list, int index) {
    return index >= 0 && static_cast<std::size_t>(index) < list.size() ? &list[static_cast<std::size_t>(index)]
                                                                       : nullptr;
}

}  // namespace

void PhoneOrderPanel::Start() {
    if (engine::Button* close = btn_Close.Get()) close->onClick.AddListener([this] { HidePanel(); });
}

void PhoneOrderPanel::Update() {
    // The customer went with the panel open (its reference cleared, or back in its pool): a complete order has no
    // close button, so the panel drops the order and hides rather than stand there with buttons that pay nothing.
    if (hasOrder_ && !HasCustomer()) {
        Forget();
        return;
    }
    if (!isTimeOut) return;
    const WaitTimeCounter* countdown = customer_WaitTimeCounter.Get();
    // Rounded to the nearest second, so 59.6 s left is shown as one minute.
    if (engine::Text* t = text_Time.Get(); t && countdown)
        t->text = DataCollection::ConversionTime::ConversionMinuteAndSecond(
            engine::Mathf::RoundToInt(countdown->timeCounter));
}

int PhoneOrderPanel::OfficeMoney() {
    return static_cast<int>(HudLink::OfficeUpgradeBonuses().moneyValue);
}

int PhoneOrderPanel::SceneIndex() {
    return engine::SceneManager::GetActiveScene().buildIndex();
}

// Clamped while still a double, because converting a value outside the int range is undefined. 101
// gives 252.5 and so 252; 1,000,000,000 would give 2.5 billion and is held at 2,147,483,647.
int PhoneOrderPanel::Finish(long long value) {
    const double scaled = static_cast<double>(value) * 2.5;
    return static_cast<int>(std::clamp(scaled, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

void PhoneOrderPanel::StartOrder(WaitTimeCounter& countdown, int orderMoney) {
    // Makes handlers left from an earlier order stale before the new rewards are set.
    ++order_;
    hasOrder_ = true;
    customer_WaitTimeCounter = &countdown;
    materialCount = engine::Random::Range(1, 4);
    if (engine::Text* t = text_MaterialCount.Get()) t->text = std::to_string(materialCount);
    money = orderMoney;
    if (engine::Text* t = text_Money.Get()) t->text = DataCollection::StringUtils::FormatCurrency(money, 1);
}

void PhoneOrderPanel::SetButton(engine::Button* button, int sprite, bool usable, bool doubled) {
    if (!button) return;
    if (auto* look = button->gameObject()->GetComponent<engine::Image>())
        if (const std::string* s = At(btnSpriteList, sprite)) look->sprite = *s;
    // Removed before anything is added, so however often the panel opens, one click pays at most once.
    button->onClick.RemoveAllListeners();
    if (!usable) return;
    // Copied into the handlers, which compare it with the order_ current at the time of the click.
    const unsigned order = order_;
    if (!doubled) {
        button->onClick.AddListener([this, order] {
            if (order == order_) Payment(false);
        });
        return;
    }
    engine::Ref<engine::Button> self = button;
    button->onClick.AddListener([this, order, self] {
        if (order != order_) return;
        ADManager* ads = ADManager::Instance();
        if (!ads) return;
        // The answer can come after the panel is gone, so the callback holds a reference it can
        // test, not a bare this. The order number is compared again there, since the order may
        // have ended during the advert.
        engine::Ref<PhoneOrderPanel> panel = this;
        ads->ShowVideoAd(
            self.Get(),
            [panel, order] {
                PhoneOrderPanel* p = panel.Get();
                if (p && order == p->order_) p->Payment(true);
            },
            nullptr);
    });
}

void PhoneOrderPanel::OpenPhonePanel() {
    gameObject()->SetActive(true);
    if (!HasCustomer()) return;
    // A negative index means no known map: pictures and materialID stay as they are. Otherwise map
    // 2, for example, gives material 40005.
    const int map = AppConfig::MapFlagIndex();
    if (map >= 0) {
        if (const std::string* s = At(foodList, map); s && img_Food) img_Food->sprite = *s;
        materialID = kMaterialBaseId + map;
        if (const std::string* s = At(materialList, map); s && img_Material) img_Material->sprite = *s;
    }
    for (engine::Image* image : {img_Food.Get(), img_Material.Get()})
        if (image && !image->sprite.empty()) image->SetNativeSize();
    const int n = Ordered();
    const int r = Outstanding();
    // Can be closed only while items are still outstanding.
    if (engine::Button* close = btn_Close.Get()) close->gameObject()->SetActive(r != 0);
    isTimeOut = true;
    if (engine::Text* t = text_currentCount.Get()) t->text = std::to_string(n - r);
    if (engine::Text* t = text_AllCount.Get()) t->text = "/" + std::to_string(n);
    // With 5 ordered and 2 outstanding the texts read 3 and /5 and the bar stands at 0.6. An order
    // of 0 gives 0 instead of a division by zero.
    const float fill = n != 0 ? static_cast<float>(n - r) / static_cast<float>(n) : 0;
    if (engine::Image* slider = slider_Show.Get()) slider->fillAmount = fill;
    const bool complete = engine::Mathf::Approximately(fill, 1);
    if (engine::GameObject* get = img_Get.Get()) get->SetActive(complete);
    SetButton(btn_AD.Get(), complete ? 0 : 1, complete, true);
    SetButton(btn_Get.Get(), complete ? 2 : 3, complete, false);
}

// The order itself survives: order_ and the customer are untouched, so the panel can be opened
// again and arms its buttons anew.
void PhoneOrderPanel::HidePanel() {
    isTimeOut = false;
    for (engine::Button* b : {btn_Get.Get(), btn_AD.Get()})
        if (b) b->onClick.RemoveAllListeners();
    gameObject()->SetActive(false);
}

// Shared end of every order, whether paid, lost with its customer or dropped on a scene load.
// Raising order_ disarms advert answers still on their way, which removing the listeners cannot
// reach.
void PhoneOrderPanel::Forget() {
    ++order_;
    hasOrder_ = false;
    ClearCustomer();
    customer_WaitTimeCounter = nullptr;
    HidePanel();
    ShowPhoneButton(false);
}

void PhoneOrderPanel::Payment(bool doubled) {
    // A late answer or a second click after the customer went (or the order was paid) finds no order.
    if (!HasCustomer() || Outstanding() != 0) return;
    const int factor = doubled ? 2 : 1;
    // Multiplied in 64 bits and then capped: 1.5 billion doubled would overflow an int and is paid
    // as 2,147,483,647.
    const long long paid = std::min<long long>(static_cast<long long>(money) * factor, INT_MAX);
    HudLink::AddOwnedGoods(materialID, materialCount * factor);
    HudLink::UpdateEndMoney(static_cast<int>(paid));
    // The flight starts where the money text is drawn: the overlay's pixels taken back into the world.
    engine::Vector3 from = text_Money ? text_Money->transform()->position() : transform()->position();
    if (const engine::Camera* camera = engine::Camera::main()) from = camera->ScreenToWorldPoint(from);
    // Ends the order once the rewards are given and the start point is read, so a repeated click
    // or answer pays nothing more.
    Forget();
    HudLink::PlaySound("Money");
    if (MoneyManager* moneyManager = MoneyManager::Instance()) moneyManager->MoneyAnim(from);
}

}  // namespace gg
