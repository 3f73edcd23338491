#pragma once
// One skin of the skin panel: locked, available (`isLock`), owned (`isBuy`), selected. Buying one adds its bonuses
// for good to the skin save and the waiters, and dresses the player in it.
#include "data/SharedRecords.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace gg {

class SkinPanel;

class SkinItem : public engine::Behaviour {
public:
    int index = 0;
    bool isBuy = false;
    bool isLock = false;
    bool isSelect = false;
    SkinItemDetails skinItemDetails;
    engine::Ref<SkinPanel> skinPanel;
    engine::Ref<engine::GameObject> img_Selected;
    engine::Ref<engine::GameObject> obj_Buttons;
    engine::Ref<engine::Button> btn_Money;
    engine::Ref<engine::Text> text_money;
    engine::Ref<engine::Button> btn_Diamond;
    engine::Ref<engine::Text> text_diamond;
    engine::Ref<engine::Toggle> toggle_Buy;

    /// The item's state for the current purchases and flags.
    void Open();
    /// The buy buttons follow what the player can pay now.
    void Refresh();
    /// Buys the skin for `count` money or diamonds; nothing when the player cannot pay it now.
    void OnBuy(int count, bool isDiamond);
    void OnToggleValueChanged(bool isOn);
};

}  // namespace gg
