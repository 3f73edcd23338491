#pragma once
// PhoneManager: the two phone-order panels (the big eater's and the take-away customer's) and their phone buttons on
// the HUD. A button is shown while its order can be taken; pressing it opens the panel with the order's state. It
// lives with the HUD across scenes, so every restaurant load starts with both panels and buttons hidden and no order.
#include "actors/DaWeiWangPhonePanel.h"
#include "actors/TakeAwayPhonePanel.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace gg {

class PhoneManager : public Singleton<PhoneManager> {
public:
    engine::Ref<TakeAwayPhonePanel> phonePanel_TakeAway;
    engine::Ref<DaWeiWangPhonePanel> phonePanel_DaWeiWang;
    engine::Ref<engine::Button> btn_DaWeiWang;
    engine::Ref<engine::Button> btn_TakeAway;

    void Start() override;

    /// A restaurant was loaded: both panels and both buttons hidden, both panels without a customer.
    void AfterSceneLoad();
    /// The phone buttons on the HUD: shown while their order can be taken.
    void ShowTakeAwayButton(bool shown);
    void ShowDaWeiWangButton(bool shown);
    /// What pressing a phone button does: its panel opens with its order's state.
    void Btn_TakeAway_Click();
    void Btn_DaWeiWang_Click();
};

}  // namespace gg
