#pragma once
// One of the airdrop panel's three timed battle-wide effects: extra critical chance, extra critical damage or extra
// armour piercing, taken by an advert (or all three for diamonds) and written into the damage configuration for its
// duration.
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace gg {

class AirdropManager;
class MultilingualConfig;
class TimerTool;

enum class AirdropType : int { BattlefieldCritical = 0, BattlefieldCriticalDamage = 1, BattlefieldArmor = 2 };

class AirdropItem : public engine::Behaviour {
public:
    engine::Ref<AirdropManager> airdropManager;
    AirdropType type = AirdropType::BattlefieldCritical;
    engine::Ref<engine::Image> airdropShowImage;
    /// 0 active, 1 not active.
    std::vector<std::string> airdropShowSprite;
    bool isGet = false;
    /// A fraction (0.1 shows as +10%).
    float airDropEffect = 0;
    float duration = 0;
    engine::Ref<engine::Button> adButton;
    engine::Ref<engine::GameObject> timePart;
    engine::Ref<TimerTool> timerTool;
    /// Seconds the effect has run.
    float time = 0;
    /// The remaining-time bar.
    engine::Ref<engine::Image> timeSlider;
    engine::Ref<engine::Text> timeText;
    engine::Ref<engine::Text> detailText;
    engine::Ref<engine::Text> durationText;
    engine::Ref<MultilingualConfig> multilingualConfig;

    /// Shows the effect as it stands, with its timer's elapsed `newTime`.
    void Open(float newTime, float newDuration, TimerTool* newTimerTool, AirdropManager* manager);
    /// `airDropEffect` from the type's Synthesis row (0, logged, without one).
    void GetAirDropEffect();
    /// The effect's name entry of "BattleNormalTable".
    std::string GetAirDropEffectName();
    /// A rewarded advert; the effect starts only when it was watched.
    void GetAirDropWithAd();
    /// Starts the effect at its full duration (also when it runs already).
    void GetAirDropWithoutAd();
    void SetAirDropEffect();
    void ResetAirDropEffect();

    /// The Synthesis row of a type's effect value, and its name key.
    static int EffectId(AirdropType type);
    static const char* NameKey(AirdropType type);

private:
    void ShowSprite(std::size_t index);
    void ShowAdButton();
    /// The bar and the text of the time left.
    void ShowRemaining();
    void WriteEffect(float value);
};

}  // namespace gg
