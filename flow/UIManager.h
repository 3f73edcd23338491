#pragma once
// The restaurant's heads-up display and the keeper of a few per-scene progress flags: money and diamonds (most code
// pays and charges through here), the star level of the current restaurant with its bar, the tip line, and the
// steps that make a freshly loaded restaurant playable (EnterGame). It lives on the persistent start-up objects and is
// reached as `UIManagerSave.UIManager`, which saves and restores its per-scene values.
//
// Money and diamonds are held by the global data; a change that would make either negative is refused.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {

class MultilingualConfig;
class StartLevelManager;

class UIManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> diamondText;
    /// The money amount the money text shows.
    int startMoney = 0;
    /// The diamond amount last shown.
    int startDiamond = 0;
    engine::Ref<MultilingualConfig> tipMultilingualConfig;
    engine::Ref<StartLevelManager> startLevelManager;
    /// The star progress bar; its fill runs from 0 to 1.
    engine::Ref<engine::Image> slider;
    /// Stars earned in this restaurant, a running total (not reset on a level-up).
    int currentStartCount = 0;
    /// The count before the last addition: where the bar animation starts.
    int mOldStartCount = 0;
    /// The star total needed to leave the current level.
    int upgradeStartCount = 0;
    int currentStartLevel = 1;
    engine::Ref<engine::Text> startText;
    engine::Ref<engine::Text> levelText;
    engine::Ref<engine::GameObject> startAnim;
    engine::Ref<engine::GameObject> exclamationPoint;
    engine::Ref<engine::GameObject> starPanel;
    engine::Ref<engine::GameObject> tipPanel;
    engine::Ref<engine::GameObject> upgradePanel;
    engine::Ref<engine::GameObject> passPanel;
    engine::Ref<engine::Button> starButton;
    bool isOpenStarButton = false;
    bool isFade = false;
    /// True until the first build panel of the visit has been paid.
    bool isFirst = true;
    bool isOpenStarPass = false;
    bool setGarbageBinActive = false;
    bool isCreateSelfPackIceCream = false;
    bool isOpenToilet = false;
    bool isOpenStaffOffice = false;
    bool isOpenEatFoodSpeed = false;
    /// Seconds of faster eating left.
    float eatFoodSpeedTime = 0;
    /// Show an interstitial advert when the next scene becomes playable.
    bool isShowInst = false;

    static constexpr int kMaxStarLevel = 12;
    /// Seconds of the money count after UpdateEndMoney, before the save.
    static constexpr float kEndMoneyTime = 1.0f;
    static constexpr float kStarAddDelay = 1.1f;
    static constexpr float kStarBarTime = 0.3f;
    static constexpr float kFadeDelay = 0.28f;

    void Start() override;
    void Update() override;

    /// Adds `money` at once (no save); refused when the result would be negative.
    void UpdateMoneyText(int money);
    /// Adds `count`, shows it, and saves one second later; refused when the result would be negative.
    void UpdateEndMoney(int count);
    /// Adds `diamond` when the result is not negative; saves in every case.
    void UpdateDiamondText(int diamond);
    /// Shows tip entry `tipId` ("9999" is the neutral tip).
    void UpdateTipMultilingualConfig(const std::string& tipId);
    /// Adds stars; 1.1 s later the bar and the level follow.
    void AddStartCount(int addCount, bool setActiveAnim);
    /// Recomputes the level (at most one level up per call, up to 12), the bar and the texts.
    void UpdateStartSlider();
    void OpenStarButton(bool isOpen);
    void UpgradeStar(int level);
    void OpenStarPanel();
    /// The settings' screen fade, then `action` 0.28 s later.
    void Fade(std::function<void()> action);
    /// Resets the per-scene state before a scene change.
    void LoadScene();
    /// Makes a freshly loaded restaurant playable.
    void EnterGame();

    /// The money and diamond texts show the global amounts. Without `load`, amounts not loaded yet are read
    /// without being created (nothing may be written on the start menu); with it, they are loaded.
    void RefreshCurrencyTexts(bool load);
    /// Skin `skin` becomes owned and selected, and the player wears it.
    void GiveSkin(int skin);

private:
    int MaxStartCount(int level) const;
    engine::Tween starBarTween_;
};

}  // namespace gg
