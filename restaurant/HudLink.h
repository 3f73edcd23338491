#pragma once
// HudLink: the few head-up display and sound entry points the restaurant floor calls. The HUD and the audio manager
// install their handlers when they start; until then (and in tests that install nothing) the calls do nothing, so
// the floor does not depend on the HUD being present.
#include <cstdint>
#include <functional>
#include <string>

namespace gg {

struct HudLink {
    /// Adds to the HUD's star count (`currentStartCount`).
    static inline std::function<void(int)> addStarCount;
    /// Refreshes the money shown after the money count changed (`UIManager.UpdateMoney`).
    static inline std::function<void()> updateMoney;
    /// Adds collected money to the player's money and refreshes the HUD (`UIManager.UpdateMoneyText`). Without a
    /// HUD the money still reaches the player's purse (GlobalData), so nothing collected is lost.
    static inline std::function<void(int)> updateMoneyText;
    /// Plays a named sound effect ("Take", "Money", ...) through the audio manager.
    static inline std::function<void(const std::string&)> playSound;
    /// Shows the guidance tip of a text key (`UIManager.UpdateTipMultilingualConfig`).
    static inline std::function<void(const std::string&)> updateTip;
    /// Guidance: shows `arrow1` of the first registered cash desk, or of the first registered pack table.
    static inline std::function<void()> showFirstCashDeskArrow;
    static inline std::function<void()> showFirstPackTableArrow;
    /// Switches a build panel on by object name, with no extra tip (object registry).
    static inline std::function<void(const std::string&)> activatePanel;
    /// Shows the guidance arrow of the named build panel.
    static inline std::function<void(const std::string&)> showPanelArrow;
    /// A camera visit of the named object.
    static inline std::function<void(const std::string&)> lookAtObject;

    static void AddStarCount(int n) {
        if (addStarCount) addStarCount(n);
    }
    static void UpdateMoney() {
        if (updateMoney) updateMoney();
    }
    static void UpdateMoneyText(int value);
    /// Collected money straight into the purse (GlobalData), for when no HUD is there to take it.
    static void UpdateMoneyTextWithoutHud(int value);
    static void PlaySound(const std::string& sound) {
        if (playSound) playSound(sound);
    }
    static void UpdateTip(const std::string& key) {
        if (updateTip) updateTip(key);
    }
    static void ActivatePanel(const std::string& name) {
        if (activatePanel) activatePanel(name);
    }
    static void ShowPanelArrow(const std::string& name) {
        if (showPanelArrow) showPanelArrow(name);
    }
    static void LookAtObject(const std::string& name) {
        if (lookAtObject) lookAtObject(name);
    }
    static void ShowFirstCashDeskArrow() {
        if (showFirstCashDeskArrow) showFirstCashDeskArrow();
    }
    static void ShowFirstPackTableArrow() {
        if (showFirstPackTableArrow) showFirstPackTableArrow();
    }
    /// Drops every handler (a scene or test that installed them is gone).
    static void Reset() {
        addStarCount = nullptr;
        updateMoney = nullptr;
        updateMoneyText = nullptr;
        playSound = nullptr;
        updateTip = nullptr;
        activatePanel = nullptr;
        showPanelArrow = nullptr;
        lookAtObject = nullptr;
        showFirstCashDeskArrow = nullptr;
        showFirstPackTableArrow = nullptr;
    }
};

}  // namespace gg
