/*
 * Runs one timed effect from offer to expiry. Open stores the timer, duration and manager and
 * loads the effect's value, so it has to come before the effect is started. A watched advert, or
 * the manager's purchase, leads to GetAirDropWithoutAd, which writes the value into the shared
 * RealAttributeConfig and sets the timer's callbacks. Those callbacks move the remaining-time
 * display and finally write 0 back and offer the advert again. isGet tells which of the two states
 * the item is in, and the manager reads it to decide whether the diamond offer is shown.
 */
#include "battle/AirdropItem.h"

#include <algorithm>

#include "battle/AirdropManager.h"
#include "core/AudioManager.h"
#include "core/TimerTool.h"
#include "data/ConversionTime.h"
#include "data/MultilingualConfig.h"
#include "data/StringUtils.h"
#include "data/config/SynthesisConfig.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/RealAttributeConfig.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

constexpr const char* kTable = "BattleNormalTable";
constexpr const char* kMinutesKey = "1101";

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

int AirdropItem::EffectId(AirdropType type) {
    switch (type) {
        case AirdropType::BattlefieldCritical:
            return 49016;
        case AirdropType::BattlefieldCriticalDamage:
            return 49017;
        case AirdropType::BattlefieldArmor:
            return 49018;
    }
    // Reached only by a value outside the enum, such as one cast from a bad number;
    // GetAirDropEffect then looks up row 0.
    return 0;
}

const char* AirdropItem::NameKey(AirdropType type) {
    switch (type) {
        case AirdropType::BattlefieldCritical:
            return "1037";
        case AirdropType::BattlefieldCriticalDamage:
            return "1038";
        case AirdropType::BattlefieldArmor:
            return "1049";
    }
    return "9999";
}

void AirdropItem::ShowSprite(std::size_t index) {
    // An index past the end leaves the current sprite in place, so an item with a short sprite
    // list still works.
    if (engine::Image* image = airdropShowImage.Get(); image && index < airdropShowSprite.size())
        image->sprite = airdropShowSprite[index];
}

void AirdropItem::ShowAdButton() {
    engine::Button* button = adButton.Get();
    if (!button) return;
    // Bound again at every showing, also when an effect ends under the open panel: one action, never none.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([this] { GetAirDropWithAd(); });
    button->gameObject()->SetActive(true);
}

void AirdropItem::ShowRemaining() {
    // The elapsed time can pass the duration, so the rest is held at 0 or more. With a duration of
    // 300 and 75 seconds run, 225 are left and the bar is filled to 0.75. The test for a positive
    // duration avoids dividing by zero.
    const float left = std::max(0.0f, duration - time);
    if (engine::Image* bar = timeSlider.Get()) bar->fillAmount = duration > 0 ? left / duration : 0;
    if (engine::Text* text = timeText.Get())
        text->text = DataCollection::ConversionTime::ConversionMinuteAndSecond(static_cast<int>(left));
}

void AirdropItem::Open(float newTime, float newDuration, TimerTool* newTimerTool, AirdropManager* manager) {
    time = newTime;
    duration = newDuration;
    timerTool = newTimerTool;
    airdropManager = manager;
    // isGet decides between the two faces of the item: the time left while the effect runs, or the
    // advert button while it does not. time and duration are set above because ShowRemaining reads
    // them.
    if (isGet) {
        if (engine::Button* button = adButton.Get()) button->gameObject()->SetActive(false);
        SetActive(timePart.Get(), true);
        ShowRemaining();
    } else {
        ShowAdButton();
        SetActive(timePart.Get(), false);
    }
    // The value has to be loaded before the text below is built from it. A value of 0.1 is written
    // as +10%.
    GetAirDropEffect();
    if (engine::Text* text = detailText.Get())
        text->text = GetAirDropEffectName() + " <color=#ffae00>+" +
                     DataCollection::StringUtils::PlainFloat(airDropEffect * 100) + "%</color>";
    if (engine::Text* text = durationText.Get()) {
        MultilingualConfig* lookup = multilingualConfig.Get();
        // The duration is in seconds and shown in minutes, so 300 gives 5 followed by the
        // localised unit. Without a lookup the bare number remains.
        text->text = DataCollection::StringUtils::PlainFloat(duration / 60) +
                     (lookup ? lookup->GetKeyValue(kMinutesKey, kTable) : std::string());
    }
}

void AirdropItem::GetAirDropEffect() {
    const SynthesisConfig* table = SynthesisConfig::Instance();
    const auto row = table ? table->GetSynthesis(EffectId(type)) : nullptr;
    if (!row) engine::Log::Warn("airdrop: no Synthesis row {}; the effect adds nothing", EffectId(type));
    airDropEffect = row ? row->Value : 0;
}

std::string AirdropItem::GetAirDropEffectName() {
    MultilingualConfig* lookup = multilingualConfig.Get();
    // Without a lookup the key itself is shown, which keeps the label from being blank.
    return lookup ? lookup->GetKeyValue(NameKey(type), kTable) : std::string(NameKey(type));
}

void AirdropItem::GetAirDropWithAd() {
    ADManager* ads = ADManager::Instance();
    if (!ads) {
        engine::Log::Warn("airdrop: no advert service; the effect is not taken");
        return;
    }
    // The advert answers later, when this item may be gone. The callback therefore holds a Ref and
    // checks it, where a captured `this` could dangle.
    engine::Ref<AirdropItem> self(this);
    ads->ShowVideoAd(adButton.Get(),
                     [self] {
                         AirdropItem* item = self.Get();
                         if (!item) return;
                         if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
                         item->GetAirDropWithoutAd();
                     },
                     {});
}

void AirdropItem::GetAirDropWithoutAd() {
    // Set before CheckAllAirDropItemIsGet is asked below, so that this item counts as taken and
    // the last of them hides the diamond offer.
    isGet = true;
    ShowSprite(0);
    if (engine::Button* button = adButton.Get()) button->gameObject()->SetActive(false);
    // Restarts the count before ShowRemaining, so the bar is drawn full at once and does not wait
    // for the timer's first tick.
    time = 0;
    SetActive(timePart.Get(), true);
    SetAirDropEffect();
    AirdropManager* manager = airdropManager.Get();
    if (manager && manager->CheckAllAirDropItemIsGet()) SetActive(manager->diamondPart.Get(), false);
    ShowRemaining();
    TimerTool* timer = timerTool.Get();
    if (!timer) {
        engine::Log::Error("airdrop: effect {} has no timer; it would never end", static_cast<int>(type));
        return;
    }
    engine::Ref<AirdropItem> self(this);
    timer->SetTimerEvent(
        duration,
        [self] {
            AirdropItem* item = self.Get();
            TimerTool* t = item ? item->timerTool.Get() : nullptr;
            if (!t) return;
            // The timer holds the true elapsed time and the item only copies it, so the display
            // cannot drift from the timer.
            item->time = t->GetTimeCounter();
            item->ShowRemaining();
        },
        [self] {
            AirdropItem* item = self.Get();
            if (!item) return;
            // Cleared before the manager is asked below. With this item no longer taken the check
            // fails, and the diamond offer comes back as soon as one effect ends.
            item->isGet = false;
            item->time = 0;
            item->ShowAdButton();
            item->ShowSprite(1);
            SetActive(item->timePart.Get(), false);
            item->ResetAirDropEffect();
            AirdropManager* owner = item->airdropManager.Get();
            if (owner && !owner->CheckAllAirDropItemIsGet()) SetActive(owner->diamondPart.Get(), true);
        },
        false);
}

void AirdropItem::WriteEffect(float value) {
    RealAttributeConfig* damage = RealAttributeConfig::Instance();
    if (!damage) {
        engine::Log::Warn("airdrop: no damage configuration to take effect {}", static_cast<int>(type));
        return;
    }
    switch (type) {
        case AirdropType::BattlefieldCritical:
            damage->airDropEffectCritical = value;
            break;
        case AirdropType::BattlefieldCriticalDamage:
            damage->airDropEffectCriticalDamage = value;
            break;
        case AirdropType::BattlefieldArmor:
            damage->airDropEffectArmor = value;
            break;
    }
}

void AirdropItem::SetAirDropEffect() {
    WriteEffect(airDropEffect);
}

// Leaves isGet alone; both callers, the timer's end and AirdropManager::ExitBattle, clear it
// themselves beforehand.
void AirdropItem::ResetAirDropEffect() {
    WriteEffect(0);
    ShowSprite(1);
}

}  // namespace gg
