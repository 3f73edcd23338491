#pragma once
// HudLink: what the floor, its people and the build panels ask of the head-up display and of the services above them
// (sounds, guidance arrows, camera visits). It is one interface, `IHud`, declared at the base so that no lower folder
// includes the HUD; the game installs its implementation when it registers its scenes. With none installed the floor
// plays with star level 1, no eat-speed boost and no toilets, the other calls do nothing, and collected money goes
// straight to the purse (GlobalData), so nothing collected is lost.
#include <string>

namespace gg {

class IHud {
public:
    virtual ~IHud() = default;

    /// The star level of the current restaurant (`currentStartLevel`).
    virtual int CurrentStartLevel() const { return 1; }
    /// Customers eat twice as fast (`isOpenEatFoodSpeed`).
    virtual bool IsOpenEatFoodSpeed() const { return false; }
    /// Customers may visit the toilets (`isOpenToilet`).
    virtual bool IsOpenToilet() const { return false; }

    /// Adds to the star count (`currentStartCount`), with its animation.
    virtual void AddStarCount(int /*count*/) {}
    /// Refreshes the money shown after the money count changed.
    virtual void UpdateMoney() {}
    /// Adds collected (or, negative, spent) money and refreshes the HUD; a HUD may refuse a charge.
    virtual void UpdateMoneyText(int value);
    /// Plays a named sound effect ("Take", "Money", "Upgrade", "CreateFurniture", "Click").
    virtual void PlaySound(const std::string& /*sound*/) {}
    /// Shows the guidance tip of a text key.
    virtual void UpdateTip(const std::string& /*key*/) {}
    /// Guidance: the arrow of the first registered cash desk, or of the first registered pack table.
    virtual void ShowFirstCashDeskArrow() {}
    virtual void ShowFirstPackTableArrow() {}
    /// Switches a build panel on by object name, with no extra tip.
    virtual void ActivatePanel(const std::string& /*name*/) {}
    /// Shows the guidance arrow of the named build panel.
    virtual void ShowPanelArrow(const std::string& /*name*/) {}
    /// A camera visit of the named object.
    virtual void LookAtObject(const std::string& /*name*/) {}
};

/// The installed IHud, reached with static calls so that callers need no instance.
struct HudLink {
    /// Installs `hud` (null goes back to the defaults) and returns the one it replaces.
    static IHud* Install(IHud* hud);
    /// The installed HUD, or null.
    static IHud* Installed() { return installed_; }
    /// Drops the installed HUD (a scene or test that installed it is gone).
    static void Reset() { Install(nullptr); }

    /// The star level, 1 or more.
    static int StarLevel();
    static bool EatSpeedBoost() { return Current().IsOpenEatFoodSpeed(); }
    static bool ToiletOpen() { return Current().IsOpenToilet(); }

    static void AddStarCount(int n) { Current().AddStarCount(n); }
    static void UpdateMoney() { Current().UpdateMoney(); }
    static void UpdateMoneyText(int value) { Current().UpdateMoneyText(value); }
    /// Collected money straight into the purse (GlobalData), for when no HUD is there to take it.
    static void UpdateMoneyTextWithoutHud(int value);
    static void PlaySound(const std::string& sound) { Current().PlaySound(sound); }
    static void UpdateTip(const std::string& key) { Current().UpdateTip(key); }
    static void ActivatePanel(const std::string& name) { Current().ActivatePanel(name); }
    static void ShowPanelArrow(const std::string& name) { Current().ShowPanelArrow(name); }
    static void LookAtObject(const std::string& name) { Current().LookAtObject(name); }
    static void ShowFirstCashDeskArrow() { Current().ShowFirstCashDeskArrow(); }
    static void ShowFirstPackTableArrow() { Current().ShowFirstPackTableArrow(); }

private:
    static IHud& Current();
    inline static IHud* installed_ = nullptr;
};

}  // namespace gg
