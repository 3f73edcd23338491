#pragma once
// HudLink: what the floor, its people, the build panels and the other subsystems ask of the head-up display and of
// the services above them (sounds, guidance arrows, camera visits, office panels, scene changes). It is one interface,
// `IHud`, declared at the base so that no lower folder includes the HUD; the game installs its implementation when it
// registers its scenes. With none installed the floor plays with star level 1, no eat-speed boost and no toilets, the
// other calls do nothing, and collected money goes straight to the purse (GlobalData), so nothing collected is lost.
#include <functional>
#include <string>
#include <utility>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace gg {

/// The HUD's progress flags that the guided start and the build panels set.
enum class HudFlag {
    FirstPanel,        // `isFirst`: no build panel of the visit is paid yet
    StaffOffice,       // `isOpenStaffOffice`
    GarbageBins,       // `setGarbageBinActive`
    SelfPackIceCream,  // `isCreateSelfPackIceCream`
    Toilet,            // `isOpenToilet`
};

/// The office panels the player opens by standing in an office.
enum class OfficePanel { Staff, UpgradeOffice };

/// What the upgrade office has sold the player in this restaurant: money added to each sale (truncated by its
/// readers), walking speed added, and items added to the carrying limit.
struct OfficeBonuses {
    float moneyValue = 0;
    float moveSpeed = 0;
    int capacity = 0;
};

class IHud {
public:
    virtual ~IHud() = default;

    /// The star level of the current restaurant (`currentStartLevel`).
    virtual int CurrentStartLevel() const { return 1; }
    /// Customers eat twice as fast (`isOpenEatFoodSpeed`).
    virtual bool IsOpenEatFoodSpeed() const { return false; }
    /// Seconds of the faster eating left (`eatFoodSpeedTime`).
    virtual float EatFoodSpeedTime() const { return 0; }
    /// Sets the faster eating's flag and its seconds left.
    virtual void SetEatFoodSpeed(bool /*open*/, float /*seconds*/) {}
    /// Customers may visit the toilets (`isOpenToilet`).
    virtual bool IsOpenToilet() const { return false; }
    /// The shelf's ice-cream section is open (`isCreateSelfPackIceCream`).
    virtual bool IsSelfPackIceCreamOpen() const { return false; }
    /// The staff office is open (`isOpenStaffOffice`): the skins' extra waiters count from then on.
    virtual bool IsOpenStaffOffice() const { return false; }

    /// A HUD is there to take charges and show amounts.
    virtual bool Present() const { return false; }
    /// Adds to the star count (`currentStartCount`) at once; the bar and a level-up wait for the next bar replay.
    virtual void AddStarCount(int /*count*/) {}
    /// Adds to the star count with the bar's replay (and a level-up) 1.1 s later, with or without the star animation.
    virtual void AddStarsWithBar(int /*count*/, bool /*animate*/) {}
    /// Adds (or, negative, charges) diamonds and saves the game.
    virtual void UpdateDiamondText(int /*diamond*/) {}
    virtual void SetHudFlag(HudFlag /*flag*/, bool /*value*/) {}
    /// Shows or hides the guidance (tip) button of the button row.
    virtual void SetTipButtonActive(bool /*active*/) {}
    /// The screen fade into the skin panel.
    virtual void EnterSkinRoom() {}
    /// Opens or closes an office's panel.
    virtual void ShowOfficePanel(OfficePanel /*panel*/, bool /*open*/) {}
    /// Refreshes the money shown after the money count changed.
    virtual void UpdateMoney() {}
    /// Adds collected (or, negative, spent) money and refreshes the HUD; a HUD may refuse a charge.
    virtual void UpdateMoneyText(int value);
    /// As UpdateMoneyText, with the counted display and a save once it has run.
    virtual void UpdateEndMoney(int value) { UpdateMoneyText(value); }
    /// The upgrade office's bonuses of the current restaurant.
    virtual OfficeBonuses OfficeUpgradeBonuses() const { return {}; }
    /// The HUD's and its button row's own unlocks when the level-up panel opens for star `level`.
    virtual void UnlockStarLevel(int /*level*/) {}
    /// Shows the map-battle button group at the end of the star level 6 visit.
    virtual void ShowMapBattleButtons() {}
    /// Switches the battle button off (a new restaurant was unlocked).
    virtual void CloseBattleButton() {}
    /// Loads the scene of `buildIndex` through the scene loader; `loaded` runs with the load's own action.
    virtual void LoadScene(int /*buildIndex*/, std::function<void()> /*loaded*/) {}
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
    /// The camera follows `target` and the player is held still (`back` false), or comes back to the player and lets
    /// it go (`back` true).
    virtual void SpecialLookAt(engine::Transform* /*target*/, bool /*back*/) {}
    /// Adds `count` of goods `id` to the owned resources (material, blueprints and the rest; not money).
    virtual void AddOwnedGoods(int /*id*/, int /*count*/) {}
    /// A camera visit of the named object, with `arrived` once the camera is there (at once without a camera).
    virtual void LookAtObjectThen(const std::string& /*name*/, std::function<void()> arrived) {
        if (arrived) arrived();
    }

    /// Takes the named object out of the scene's saved objects for good, which destroys it; false when the registry
    /// does not list `object` under that name.
    virtual bool RemoveSavedObject(const std::string& /*name*/, engine::GameObject* /*object*/) { return false; }
    /// Opens the upgrade panel of a piece of furniture; `first` for the panel of a level just reached.
    virtual void OpenUpgradePanel(engine::GameObject* /*piece*/, bool /*first*/, int /*level*/) {}

    /// Scene changes: from the menu into the remembered restaurant, and from a battle back to it.
    virtual void StartGameFromMenu() {}
    virtual void BackToMainScene() {}
    /// From a cleared battle back to the restaurant, marking its map entry cleared.
    virtual void ClearanceBackToMainScene() {}
    /// Skin `skin` becomes owned and worn.
    virtual void GiveSkin(int /*skin*/) {}
    /// Shows the star panel (a closing star pass hands back to it).
    virtual void OpenStarPanel() {}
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
    static float EatFoodSpeedTime() { return Current().EatFoodSpeedTime(); }
    static void SetEatFoodSpeed(bool open, float seconds) { Current().SetEatFoodSpeed(open, seconds); }
    static bool ToiletOpen() { return Current().IsOpenToilet(); }
    static bool SelfPackIceCreamOpen() { return Current().IsSelfPackIceCreamOpen(); }
    static bool StaffOfficeOpen() { return Current().IsOpenStaffOffice(); }

    static bool HudPresent() { return Current().Present(); }
    static void AddStarCount(int n) { Current().AddStarCount(n); }
    static void AddStarsWithBar(int n, bool animate) { Current().AddStarsWithBar(n, animate); }
    static void UpdateDiamondText(int diamond) { Current().UpdateDiamondText(diamond); }
    static void SetHudFlag(HudFlag flag, bool value) { Current().SetHudFlag(flag, value); }
    static void SetTipButtonActive(bool active) { Current().SetTipButtonActive(active); }
    static void EnterSkinRoom() { Current().EnterSkinRoom(); }
    static void ShowOfficePanel(OfficePanel panel, bool open) { Current().ShowOfficePanel(panel, open); }
    static void UpdateMoney() { Current().UpdateMoney(); }
    static void UpdateMoneyText(int value) { Current().UpdateMoneyText(value); }
    static void UpdateEndMoney(int value) { Current().UpdateEndMoney(value); }
    static OfficeBonuses OfficeUpgradeBonuses() { return Current().OfficeUpgradeBonuses(); }
    static void UnlockStarLevel(int level) { Current().UnlockStarLevel(level); }
    static void ShowMapBattleButtons() { Current().ShowMapBattleButtons(); }
    static void CloseBattleButton() { Current().CloseBattleButton(); }
    static void LoadScene(int buildIndex, std::function<void()> loaded) {
        Current().LoadScene(buildIndex, std::move(loaded));
    }
    /// Collected money straight into the purse (GlobalData), for when no HUD is there to take it.
    static void UpdateMoneyTextWithoutHud(int value);
    static void PlaySound(const std::string& sound) { Current().PlaySound(sound); }
    static void UpdateTip(const std::string& key) { Current().UpdateTip(key); }
    static void ActivatePanel(const std::string& name) { Current().ActivatePanel(name); }
    static void ShowPanelArrow(const std::string& name) { Current().ShowPanelArrow(name); }
    static void LookAtObject(const std::string& name) { Current().LookAtObject(name); }
    static void SpecialLookAt(engine::Transform* target, bool back) { Current().SpecialLookAt(target, back); }
    static void AddOwnedGoods(int id, int count) { Current().AddOwnedGoods(id, count); }
    static void LookAtObjectThen(const std::string& name, std::function<void()> arrived) {
        Current().LookAtObjectThen(name, std::move(arrived));
    }
    static void ShowFirstCashDeskArrow() { Current().ShowFirstCashDeskArrow(); }
    static void ShowFirstPackTableArrow() { Current().ShowFirstPackTableArrow(); }
    static bool RemoveSavedObject(const std::string& name, engine::GameObject* object) {
        return Current().RemoveSavedObject(name, object);
    }
    static void OpenUpgradePanel(engine::GameObject* piece, bool first, int level) {
        Current().OpenUpgradePanel(piece, first, level);
    }
    static void StartGameFromMenu() { Current().StartGameFromMenu(); }
    static void BackToMainScene() { Current().BackToMainScene(); }
    static void ClearanceBackToMainScene() { Current().ClearanceBackToMainScene(); }
    static void GiveSkin(int skin) { Current().GiveSkin(skin); }
    static void OpenStarPanel() { Current().OpenStarPanel(); }

private:
    static IHud& Current();
    inline static IHud* installed_ = nullptr;
};

}  // namespace gg
