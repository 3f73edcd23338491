#pragma once
// One skin of the skin panel: locked, available (`isLock`), owned (`isBuy`), selected. Buying one adds its bonuses
// for good to the skin save and the waiters, and dresses the player in it. Skins 0 to 2 are had through other
// features (the ultimate package, the deluxe pass, the deluxe pass with the second map) and never sold here.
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
    /// How a skin sold elsewhere is had.
    engine::Ref<engine::GameObject> text_illustrate;
    engine::Ref<engine::GameObject> img_Selected;
    engine::Ref<engine::GameObject> img_Lock;
    engine::Ref<engine::GameObject> obj_Buttons;
    engine::Ref<engine::Button> btn_Money;
    engine::Ref<engine::Text> text_money;
    /// Never shown: no skin is had by adverts.
    engine::Ref<engine::Button> btn_AD;
    engine::Ref<engine::Text> text_adver;
    engine::Ref<engine::Button> btn_Diamond;
    engine::Ref<engine::Text> text_diamond;
    engine::Ref<engine::Toggle> toggle_Buy;

    /// Faces of the buy buttons, by their place in the skin manager's list.
    static constexpr int kFaceUnaffordable = 0;
    static constexpr int kFaceMoney = 1;
    static constexpr int kFaceDiamond = 3;
    /// The advert count's font size.
    static constexpr int kAdverFontSize = 47;

    /// The item's state for the current purchases and flags.
    void Open();
    /// The buy buttons follow what the player can pay now.
    void Refresh();
    /// Buys the skin for `count` money or diamonds; nothing when it is owned or the player cannot pay it now.
    void OnBuy(int count, bool isDiamond);
    void OnToggleValueChanged(bool isOn);

private:
    /// Skins 0 to 2: had through the package, the deluxe pass, or the deluxe pass with the second map.
    bool IsAvailableElsewhere() const;
    /// Skins 3 and above sold in the list, or made available by what unlocks them.
    bool IsForSale() const;
    void SetFace(engine::Button* button, int face) const;
};

}  // namespace gg
