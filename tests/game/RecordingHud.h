#pragma once
// A HUD link for tests: settable star level and boost, and a handler per call (an unset one falls back to what no
// installed HUD does).
#include <functional>
#include <string>

#include "core/HudLink.h"

namespace gg::testing {

class RecordingHud : public IHud {
public:
    int starLevel = 1;
    bool boost = false;
    bool toilet = false;
    std::function<void(int)> addStarCount;
    std::function<void(int)> updateMoneyText;
    std::function<void(const std::string&)> updateTip;
    std::function<void(const std::string&)> activatePanel;
    std::function<void()> showFirstCashDeskArrow;

    int CurrentStartLevel() const override { return starLevel; }
    bool IsOpenEatFoodSpeed() const override { return boost; }
    bool IsOpenToilet() const override { return toilet; }
    void AddStarCount(int n, bool /*animate*/) override {
        if (addStarCount) addStarCount(n);
    }
    void UpdateMoneyText(int value) override {
        if (updateMoneyText)
            updateMoneyText(value);
        else
            IHud::UpdateMoneyText(value);
    }
    void UpdateTip(const std::string& key) override {
        if (updateTip) updateTip(key);
    }
    void ActivatePanel(const std::string& name) override {
        if (activatePanel) activatePanel(name);
    }
    void ShowFirstCashDeskArrow() override {
        if (showFirstCashDeskArrow) showFirstCashDeskArrow();
    }
};

}  // namespace gg::testing
