/*
 * Offers a props in a panel and carries out what the player takes. OpenRandomPropsPanel fills the
 * panel, hooks up its buttons and stops the player; the diamond and video buttons lead to
 * SetButtonFunction, which returns the props to its pool and then pays money or starts a timer. A
 * timed effect has two callbacks: one writes the effect and its countdown, the other undoes them.
 * Both reach the floor through PropsSpawner::Current(), whose marks decide what the next batch may
 * contain. CloseRandomPropsPanel lets the player move again, so each way out of the panel has to
 * go through it.
 */
#include "restaurant/RandomPropsManager.h"

#include "actors/Joystick.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "core/HudLink.h"
#include "core/PoolsManager.h"
#include "core/SceneIds.h"
#include "data/ConversionTime.h"
#include "data/GlobalData.h"
#include "data/PlayerPrefsKeys.h"
#include "data/StringUtils.h"
#include "engine/action/ActionKit.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/PropsLinks.h"
#include "restaurant/PropsSpawner.h"
#include "restaurant/money/MoneyManager.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

// The timer callbacks ask this before touching the floor, the player's animation or the carried
// stack; in battle they update only the countdown button and its text.
bool InBattle() {
    return engine::SceneManager::GetActiveScene().buildIndex() == BuildIndex(SceneId::Battle);
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

void PlayMoneyAnim() {
    MoneyManager* money = MoneyManager::Instance();
    PlayerController* player = PlayerController::Instance();
    if (money && player) money->MoneyAnim(player->transform()->position());
}

PlayerAnimation* Animation() {
    PlayerController* player = PlayerController::Instance();
    return player ? player->playerAnimation.Get() : nullptr;
}

}  // namespace

// Defined here because the fallback needs HudLink, which PropsLinks.h does not include.
void PropsLinks::UpdateEndMoney(int money) {
    if (updateEndMoney)
        updateEndMoney(money);
    else
        HudLink::UpdateMoneyText(money);
}

void RandomPropsManager::Awake() {
    current_ = this;
}

// Clears the entry only while it is still this manager, so one that registered later stays
// current.
void RandomPropsManager::OnDestroy() {
    if (current_.Get() == this) current_.Reset();
}

// Null for an index outside the list as well as for an empty entry; StartVehicle and StartGlove
// then start nothing.
TimerTool* RandomPropsManager::Timer(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= timerToolList.size()) return nullptr;
    return timerToolList[static_cast<std::size_t>(index)].Get();
}

// Input and movement are switched together, and there is no nesting count: a single unblocking
// call frees the player however often it was blocked.
void RandomPropsManager::BlockPlayer(bool blocked) {
    if (Joystick* stick = Joystick::Instance()) stick->isInput = !blocked;
    if (PlayerController* player = PlayerController::Instance()) player->canMove = !blocked;
}

void RandomPropsManager::CloseObj() {
    for (auto& title : randomPropsNameList) SetActive(title.Get(), false);
    for (auto& details : randomPropsDetailsList) SetActive(details.Get(), false);
}

// Hides every title first, since the one from the previous opening may still be active. An index
// outside the lists shows nothing.
void RandomPropsManager::ShowTitle(int index) {
    CloseObj();
    const auto i = static_cast<std::size_t>(index);
    if (i < randomPropsNameList.size()) SetActive(randomPropsNameList[i].Get(), true);
    if (i < randomPropsDetailsList.size()) SetActive(randomPropsDetailsList[i].Get(), true);
}

// A free offer ignores the kind of `props` and shows the largest money picture with fixed texts.
// Otherwise the kind picks the picture, the title group and whether the minute item is shown,
// which only the timed effects need.
void RandomPropsManager::OpenRandomPropsPanel(Props& props, bool isFree) {
    // With no image or too short a list the previous picture stays.
    auto picture = [this](int index) {
        const auto i = static_cast<std::size_t>(index);
        if (engine::Image* image = randomPropsImage.Get(); image && i < randomPropsSpriteList.size())
            image->sprite = randomPropsSpriteList[i];
    };
    auto detail = [this](const std::string& text) {
        if (engine::Text* t = randomPropsDetailsText.Get()) t->text = text;
    };
    if (isFree) {
        SetActive(btn_Dia ? btn_Dia->gameObject() : nullptr, false);
        SetActive(btn_AD ? btn_AD->gameObject() : nullptr, false);
        if (engine::Button* free = btn_Free.Get()) {
            free->gameObject()->SetActive(true);
            // CloseRandomPropsPanel does not clear this button, so without the removal a second
            // free opening would add a listener and one click would pay twice.
            free->onClick.RemoveAllListeners();
            free->onClick.AddListener([this] {
                PropsLinks::UpdateEndMoney(kFreeMoney);
                PlayMoneyAnim();
                PropsLinks::HideFreeProps();
                engine::PlayerPrefs::SetInt(PlayerPrefsKeys::FreeProps, 1);
                CloseRandomPropsPanel();
            });
        }
        picture(static_cast<int>(PropsType::Props_Money_Most));
        ShowTitle(2);
        // Written out by hand to match kFreeMoney; the two have to change together.
        detail("2K");
        SetActive(minuteItem.Get(), false);
    } else {
        SetActive(btn_Dia ? btn_Dia->gameObject() : nullptr, true);
        SetActive(btn_AD ? btn_AD->gameObject() : nullptr, true);
        SetActive(btn_Free ? btn_Free->gameObject() : nullptr, false);
        const int kind = static_cast<int>(props.propsType);
        picture(kind);
        if (props.propsType == PropsType::Vehicle_Duck || props.propsType == PropsType::Vehicle_Wheel) {
            ShowTitle(0);
            detail("180%");
            SetActive(minuteItem.Get(), true);
        } else if (props.propsType == PropsType::Capacity_Glove) {
            ShowTitle(1);
            detail("180%");
            SetActive(minuteItem.Get(), true);
        } else {
            ShowTitle(2);
            detail(DataCollection::StringUtils::FormatCurrency(GetPropsMoney(kind), 1));
            SetActive(minuteItem.Get(), false);
        }
    }
    // Runs after the pictures are set, because the native size follows the sprite; images without
    // one are skipped.
    for (engine::Image* image : {randomPropsImage.Get(), randomPropsNameImage.Get(), randomPropsDetailsImage.Get()})
        if (image && !image->sprite.empty()) image->SetNativeSize();
    SetActive(randomPropsPanel.Get(), true);
    SetButtonOnClick(props);
    OpenBtn_Close();
    BlockPlayer(true);
}

void RandomPropsManager::OpenBtn_Close() {
    SetActive(btn_Close ? btn_Close->gameObject() : nullptr, false);
    // A panel closed by a purchase can reopen within the delay. Opened at 0 s and again at 1 s,
    // the old delay would show the button at 1.5 s, only half a second into the second opening.
    closeButtonDelay_.Stop();
    closeButtonDelay_ = engine::ActionKit::Delay(kCloseButtonDelay, [this] {
                            SetActive(btn_Close ? btn_Close->gameObject() : nullptr, true);
                        }).Start(this);
}

void RandomPropsManager::SetButtonOnClick(Props& props) {
    // The listeners run long after this call returns, so they hold a Ref and check it before use
    // instead of keeping the plain reference.
    engine::Ref<Props> taken = &props;
    if (engine::Button* close = btn_Close.Get()) {
        close->onClick.RemoveAllListeners();
        close->onClick.AddListener([this] { CloseRandomPropsPanel(); });
    }
    if (engine::Button* dia = btn_Dia.Get()) {
        dia->onClick.RemoveAllListeners();
        GlobalData* global = GlobalData::Instance();
        // Checked once, as the panel opens: with 3 diamonds 3 > 2 holds, with 2 it does not. A
        // button that is not affordable gets the other sprite and no listener, so clicking it does
        // nothing.
        const bool affordable = global && global->GetDiamond() > kPrice - 1;
        if (auto* look = dia->gameObject()->GetComponent<engine::Image>(); look && global)
            if (const std::size_t i = affordable ? 1 : 0; i < global->btnSprites.size())
                look->sprite = global->btnSprites[i];
        if (affordable)
            dia->onClick.AddListener([this, taken] {
                GlobalData* purse = GlobalData::Instance();
                const int before = purse ? purse->GetDiamond() : 0;
                HudLink::UpdateDiamondText(-kPrice);
                // A charge the HUD refused buys nothing.
                if (!purse || purse->GetDiamond() != before - kPrice) return;
                if (Props* p = taken.Get()) SetButtonFunction(*p);
                CloseRandomPropsPanel();
            });
    }
    if (engine::Button* ad = btn_AD.Get()) {
        ad->onClick.RemoveAllListeners();
        engine::Ref<engine::Button> adRef = ad;
        ad->onClick.AddListener([this, taken, adRef] {
            ADManager* ads = ADManager::Instance();
            // Without an ad manager the click has no effect and the panel stays open. The props is
            // applied in the callback handed to ShowVideoAd, not by the click itself.
            if (!ads) return;
            ads->ShowVideoAd(
                adRef.Get(),
                [this, taken] {
                    if (Props* p = taken.Get()) SetButtonFunction(*p);
                    CloseRandomPropsPanel();
                },
                nullptr);
        });
    }
}

// Undoes OpenRandomPropsPanel: hides the panel and frees the player. The listeners go too, because
// they refer to the props of this opening.
void RandomPropsManager::CloseRandomPropsPanel() {
    HudLink::PlaySound("Click");
    SetActive(randomPropsPanel.Get(), false);
    BlockPlayer(false);
    for (engine::Button* b : {btn_Dia.Get(), btn_AD.Get(), btn_Close.Get()})
        if (b) b->onClick.RemoveAllListeners();
}

// With an hourly value of 1000 the three money kinds give 800, 1000 and 1200, and four times that
// in the hospital. The fraction is cut before the factor applies: 101 gives 80, then 320. The
// floor text, the panel and the payout each call this afresh, so the amount follows the hourly
// value at that moment.
int RandomPropsManager::GetPropsMoney(int type) {
    const int base = PropsLinks::OfflineHourMoney();
    const int factor = engine::SceneManager::GetActiveScene().buildIndex() == BuildIndex(SceneId::Hospital) ? 4 : 1;
    switch (static_cast<PropsType>(type)) {
        case PropsType::Props_Money_Many:
            return static_cast<int>(static_cast<float>(base) * 0.8f) * factor;
        case PropsType::Props_Money_More:
            return base * factor;
        case PropsType::Props_Money_Most:
            return static_cast<int>(static_cast<float>(base) * 1.2f) * factor;
        default:
            return 1000;
    }
}

void RandomPropsManager::SetButtonFunction(Props& props) {
    // Read before ReturnPool, since a pooled object may be handed out again with another kind.
    const PropsType kind = props.propsType;
    props.ReturnPool();
    switch (kind) {
        case PropsType::Vehicle_Duck:
            StartVehicle(0, 4, btn_Props_Duck.Get(), text_Props_Duck.Get());
            return;
        case PropsType::Vehicle_Wheel:
            StartVehicle(1, 2, btn_Props_Wheel.Get(), text_Props_Wheel.Get());
            return;
        case PropsType::Capacity_Glove:
            StartGlove();
            return;
        default:
            PropsLinks::UpdateEndMoney(GetPropsMoney(static_cast<int>(kind)));
            PlayMoneyAnim();
            return;
    }
}

// The first callback sets the vehicle marks, the animation layer and the carrying position again
// each time it runs. Managers are looked up inside it rather than captured, so the ones current at
// that moment are served. Without a timer nothing starts.
void RandomPropsManager::StartVehicle(int timerIndex, int layer, engine::GameObject* button, engine::Text* text) {
    TimerTool* timer = Timer(timerIndex);
    if (!timer) return;
    engine::Ref<TimerTool> timerRef = timer;
    engine::Ref<engine::GameObject> buttonRef = button;
    engine::Ref<engine::Text> textRef = text;
    timer->SetTimerEvent(
        kEffectSeconds,
        [timerRef, buttonRef, textRef, layer] {
            if (!InBattle()) {
                if (PropsSpawner* spawner = PropsSpawner::Current()) {
                    spawner->isCreateVehicleProps = true;
                    spawner->isHadVehicle = true;
                    spawner->vehicleIndex = layer;
                }
                if (PlayerAnimation* animation = Animation()) animation->PropsChangeAnimLayer(layer);
                if (DailyResourceManager* carried = DailyResourceManager::Instance())
                    carried->SetBurgerPointPosition(layer);
            }
            const TimerTool* t = timerRef.Get();
            // Whole seconds, rounded down: 30.4 s into the effect leaves 149.6, shown as 149 in
            // minutes and seconds.
            const int left = t ? static_cast<int>(kEffectSeconds - t->GetTimeCounter()) : 0;
            if (engine::Text* label = textRef.Get())
                label->text = DataCollection::ConversionTime::ConversionMinuteAndSecond(left);
            SetActive(buttonRef.Get(), true);
        },
        [buttonRef] {
            SetActive(buttonRef.Get(), false);
            // Clearing isCreateVehicleProps lets the next batch offer a vehicle again. There is no
            // battle check here, so the marks are cleared whenever a spawner exists.
            if (PropsSpawner* spawner = PropsSpawner::Current()) {
                spawner->isHadVehicle = false;
                spawner->isCreateVehicleProps = false;
            }
            if (PlayerAnimation* animation = Animation()) animation->TimeOutChangeAnimLayer();
        },
        false);
}

// Works like StartVehicle, but on the third timer and with the carrying capacity in place of an
// animation layer. The finish callback puts the capacity factor back to 1.
void RandomPropsManager::StartGlove() {
    TimerTool* timer = Timer(2);
    if (!timer) return;
    engine::Ref<TimerTool> timerRef = timer;
    engine::Ref<engine::GameObject> buttonRef = btn_Props_Glove.Get();
    engine::Ref<engine::Text> textRef = text_Props_Glove.Get();
    timer->SetTimerEvent(
        kEffectSeconds,
        [timerRef, buttonRef, textRef] {
            if (!InBattle()) {
                if (DailyResourceManager* carried = DailyResourceManager::Instance())
                    carried->resourceCountPercent = kGloveCapacity;
                if (PropsSpawner* spawner = PropsSpawner::Current()) {
                    spawner->isCreateGloveProps = true;
                    spawner->isHadGlove = true;
                }
            }
            SetActive(buttonRef.Get(), true);
            const TimerTool* t = timerRef.Get();
            const int left = t ? static_cast<int>(kEffectSeconds - t->GetTimeCounter()) : 0;
            if (engine::Text* label = textRef.Get())
                label->text = DataCollection::ConversionTime::ConversionMinuteAndSecond(left);
        },
        [buttonRef] {
            SetActive(buttonRef.Get(), false);
            if (DailyResourceManager* carried = DailyResourceManager::Instance()) carried->resourceCountPercent = 1;
            if (PropsSpawner* spawner = PropsSpawner::Current()) {
                spawner->isHadGlove = false;
                spawner->isCreateGloveProps = false;
            }
        },
        false);
}

void RandomPropsManager::HideVehicleButtons() {
    SetActive(btn_Props_Duck.Get(), false);
    SetActive(btn_Props_Wheel.Get(), false);
}

// Only timers 0 and 1 are reset; a running glove goes on. The finish callbacks that would hide the
// buttons are skipped, so they are hidden here. The spawner's vehicle marks are left alone;
// PropsSpawner::RemoveVehicleProps clears those.
void RandomPropsManager::ResetVehicleTimers() {
    for (int i : {0, 1})
        if (TimerTool* timer = Timer(i)) timer->Reset();
    HideVehicleButtons();
}

}  // namespace gg
