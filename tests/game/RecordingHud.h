#pragma once
// A HUD link for tests: the game's own link with a settable star level, boost and toilet switch, and a handler per
// call that a test may set (an unset one does what the game's link does).
#include <functional>
#include <string>

#include "flow/GameHud.h"

namespace gg::testing {

class RecordingHud : public GameHud {
public:
    int starLevel = 1;
    bool boost = false;
    bool toilet = false;
    bool selfPackIceCream = false;
    bool staffOffice = false;
    std::function<void(int)> addStarCount;
    std::function<void(int)> updateMoneyText;
    std::function<void(const std::string&)> updateTip;
    std::function<void(const std::string&)> activatePanel;
    std::function<void()> showFirstCashDeskArrow;

    int CurrentStartLevel() const override { return starLevel; }
    bool IsOpenEatFoodSpeed() const override { return boost; }
    bool IsOpenToilet() const override { return toilet; }
    bool IsSelfPackIceCreamOpen() const override { return selfPackIceCream; }
    bool IsOpenStaffOffice() const override { return staffOffice; }
    void AddStarCount(int n) override {
        if (addStarCount)
            addStarCount(n);
        else
            GameHud::AddStarCount(n);
    }
    void UpdateMoneyText(int value) override {
        if (updateMoneyText)
            updateMoneyText(value);
        else
            GameHud::UpdateMoneyText(value);
    }
    void UpdateTip(const std::string& key) override {
        if (updateTip)
            updateTip(key);
        else
            GameHud::UpdateTip(key);
    }
    void ActivatePanel(const std::string& name) override {
        if (activatePanel)
            activatePanel(name);
        else
            GameHud::ActivatePanel(name);
    }
    void ShowFirstCashDeskArrow() override {
        if (showFirstCashDeskArrow)
            showFirstCashDeskArrow();
        else
            GameHud::ShowFirstCashDeskArrow();
    }
};

}  // namespace gg::testing
