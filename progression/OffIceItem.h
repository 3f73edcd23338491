#pragma once
// One upgrade row of an office panel: five levels bought one at a time with money or diamonds, the next one free
// while `isFirst`. The owning panel applies what a level buys (its `ApplyUpgrade`) and redraws its rows after each
// purchase.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {

class DistrictUpgradeData;
class MultilingualConfig;
class OfficePanelBase;

class OffIceItem : public engine::Behaviour {
public:
    static constexpr int kMaxLevel = 5;

    /// The row belongs to the staff panel (true) or to the upgrade office (false).
    bool isStaffOffice = false;
    /// What the row upgrades: 0, 1 or 2.
    int index = 0;
    bool isFirst = false;
    /// Levels bought, 0 to 5.
    int level = 0;
    /// The money price's factor on the current map (1 hospital, 5 hamburger, 10 factory).
    int baseMoneyPercent = 1;
    std::vector<engine::Ref<engine::Image>> levelItemList;
    /// [0] empty pip, [1] filled pip.
    std::vector<std::string> levelItemSpriteList;
    engine::Ref<engine::Button> btn_Money;
    engine::Ref<engine::Button> btn_Diamond;
    engine::Ref<engine::Text> text_Money;
    engine::Ref<engine::Text> text_Diamond;
    engine::Ref<MultilingualConfig> mult_Money;
    engine::Ref<MultilingualConfig> mult_Diamond;
    engine::Ref<DistrictUpgradeData> districtUpgradeData;
    /// [0] unavailable, [1] diamond available, [2] money available.
    std::vector<std::string> ButtonImages;
    engine::Ref<OfficePanelBase> owner;

    /// Wires both buttons and shows pips and prices.
    void Open();
    /// Wires both buttons and shows the first-use display.
    void Init();
    /// Back to level 0, then as Init.
    void ReSet();
    void Refresh();

    void SetMoneyButtonOnClick();
    void SetDiamondButtonOnClick();
    void SetLevels();
    void SetButton();
    void SetInitLevels();
    void SetInitButton();

    /// The prices of the next level (only meaningful below level 5).
    int MoneyPrice() const;
    int DiamondPrice() const;
    /// Buys the next level: free while `isFirst`, else charged; a refused charge buys nothing.
    void Buy(bool withDiamonds);

private:
    void ShowButtonTip(bool show) const;
    void SetLabel(const engine::Ref<MultilingualConfig>& label, bool show, const std::string& key) const;
};

}  // namespace gg
