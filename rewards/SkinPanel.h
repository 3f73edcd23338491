#pragma once
// STAND-IN for the skin panel: its list of skins, the skin shown in front and its name key. Replace with the full
// class.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/SkinItem.h"

namespace gg {

class SkinPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<SkinItem>> skinItemList;
    /// The skin in front (the full class also scales the items and shows its preview and bonuses).
    int selectedSkin = 0;
    /// The MainMenu key of the name shown: "1001" to "1009", then "1010" to "1014".
    std::string skinNameKey = "1001";

    void SelectedSkin(int index) { selectedSkin = index; }
    void ChangeSkinName(int index) { skinNameKey = (index < 9 ? "100" : "10") + std::to_string(index + 1); }
};

}  // namespace gg
