#pragma once
// The game's HudLink: the floor's questions and calls reach the HUD (UIManager), the audio manager, the object
// registry, the camera and the desks. Everything is looked up at each call, since the HUD lives on the start scene's
// persistent objects and may be gone (or not yet there) when the floor speaks.
#include <string>

#include "core/HudLink.h"

namespace gg {

class UIManager;

class GameHud : public IHud {
public:
    /// Installs the one game HUD link (once per process; later calls keep it).
    static void Install();

    int CurrentStartLevel() const override;
    bool IsOpenEatFoodSpeed() const override;
    float EatFoodSpeedTime() const override;
    void SetEatFoodSpeed(bool open, float seconds) override;
    bool IsOpenToilet() const override;
    bool IsSelfPackIceCreamOpen() const override;
    bool IsOpenStaffOffice() const override;
    bool Present() const override;
    void AddStarCount(int count) override;
    void AddStarsWithBar(int count, bool animate) override;
    void UpdateDiamondText(int diamond) override;
    void GiveSkin(int skin) override;
    void OpenStarPanel() override;
    void SetHudFlag(HudFlag flag, bool value) override;
    void SetTipButtonActive(bool active) override;
    void EnterSkinRoom() override;
    void ShowOfficePanel(OfficePanel panel, bool open) override;
    void UpdateMoneyText(int value) override;
    void PlaySound(const std::string& sound) override;
    void UpdateTip(const std::string& key) override;
    void ShowFirstCashDeskArrow() override;
    void ActivatePanel(const std::string& name) override;
    void ShowPanelArrow(const std::string& name) override;
    void LookAtObject(const std::string& name) override;
    void SpecialLookAt(engine::Transform* target, bool back) override;
    void AddOwnedGoods(int id, int count) override;
    void LookAtObjectThen(const std::string& name, std::function<void()> arrived) override;
    bool RemoveSavedObject(const std::string& name, engine::GameObject* object) override;
    void OpenUpgradePanel(engine::GameObject* piece, bool first, int level) override;
    void StartGameFromMenu() override;
    void BackToMainScene() override;
    void ClearanceBackToMainScene() override;
    void UpdateEndMoney(int value) override;
    OfficeBonuses OfficeUpgradeBonuses() const override;
    void UnlockStarLevel(int level) override;
    void ShowMapBattleButtons() override;
    void CloseBattleButton() override;
    void LoadScene(int buildIndex, std::function<void()> loaded) override;

private:
    static UIManager* Hud();
};

}  // namespace gg
