#pragma once
// The skin window: its list of skins, the skin in front with its name, and the skin the player wears (exactly one
// selected).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/SkinItem.h"

namespace gg {

class MultilingualConfig;

class SkinPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<SkinItem>> skinItemList;
    engine::Ref<MultilingualConfig> text_Name;
    /// The skin in front.
    int selectedSkin = 0;
    /// The MainMenu key of the name shown: "1001" to "1009", then "1010" to "1014".
    std::string skinNameKey = "1001";

    /// Shows the window on the worn skin, every item in its state.
    void OpenSkinPanel(int skinIndex);
    void SelectedSkin(int index);
    void ChangeSkinName(int index);
    /// The player now wears skin `index`.
    void ChangedSkin(int index);
    void RefreshSkinPanel();
};

}  // namespace gg
