#pragma once
// The skin window: its list of skins, the skin in front with its preview, name and bonuses, and the skin the player
// wears (exactly one selected).
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "rewards/SkinItem.h"

namespace gg {

class MultilingualConfig;

class SkinPanel : public engine::Behaviour {
public:
    /// One preview per skin; only the skin in front's is shown.
    std::vector<engine::Ref<engine::GameObject>> skinList;
    std::vector<engine::Ref<SkinItem>> skinItemList;
    /// The purchase effect, shown for kFireSeconds.
    engine::Ref<engine::GameObject> particle_Fire;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Vector3 normalScale{0.9f, 0.9f, 1};
    engine::Vector3 selectedScale{1, 1, 1};
    engine::Ref<MultilingualConfig> text_Name;
    // The bonus lines of the skin in front: each is shown with its value when the bonus is not 0.
    engine::Ref<engine::GameObject> obj_Speed_Player;
    engine::Ref<engine::Text> text_Speed_Player;
    engine::Ref<engine::GameObject> obj_Speed_Staff;
    engine::Ref<engine::Text> text_Speed_Staff;
    engine::Ref<engine::GameObject> obj_Capacity_Player;
    engine::Ref<engine::Text> text_Capacity_Player;
    engine::Ref<engine::GameObject> obj_Capacity_Staff;
    engine::Ref<engine::Text> text_Capacity_Staff;
    engine::Ref<engine::GameObject> obj_Price;
    engine::Ref<engine::Text> text_Price;
    engine::Ref<engine::GameObject> obj_PackagePrice;
    engine::Ref<engine::Text> text_PackagePrice;
    engine::Ref<engine::GameObject> obj_Count_Staff;
    engine::Ref<engine::Text> text_Count;

    /// The skin in front.
    int selectedSkin = 0;
    /// The key of the name shown in the name text's table: "1001" to "1009", then "1010" to "1014".
    std::string skinNameKey = "1001";

    static constexpr float kSelectSeconds = 0.05f;
    static constexpr float kFireSeconds = 3;

    /// Shows the window on the worn skin, every item in its state.
    void OpenSkinPanel(int skinIndex);
    /// Scales, preview and bonus lines for skin `index`.
    void SelectedSkin(int index);
    void ChangeSkinName(int index);
    /// The player now wears skin `index`: the list shows it selected and in front, and the player is dressed in it.
    void ChangedSkin(int index);
    void RefreshSkinPanel();
    /// The purchase effect.
    void ShowFire();
};

}  // namespace gg
