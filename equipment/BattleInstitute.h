#pragma once
// The institute's two lists of nodes, and the icons they are drawn with.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
}

namespace gg {

class BattleInstituteItem;

class BattleInstitute : public engine::Behaviour {
public:
    /// 0/1 normal details not bought/bought, 2/3 special ones, 4/5 bar locked/unlocked, 6/7 normal buy
    /// unavailable/available, 8/9 special buy unavailable/available.
    std::vector<std::string> instituteItemIcon;
    std::vector<engine::Ref<engine::Button>> instituteItemButtons;
    std::vector<engine::Ref<BattleInstituteItem>> normalInstituteItemList;
    std::vector<engine::Ref<BattleInstituteItem>> specialInstituteItemsList;

    std::string Icon(int index) const;
    /// Hides the pop-up of every node but the one whose details button is `onClickBtn`.
    void SetButtonActive(engine::Button* onClickBtn);
    /// Every node re-reads its lock, price and affordability.
    void RefreshItem();
};

}  // namespace gg
