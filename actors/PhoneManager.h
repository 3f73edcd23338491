#pragma once
// STAND-IN for the phone-order manager: the step the scene-content loader runs when it is created and the members
// the take-away customer reaches. Replace with the full class.
#include "actors/TakeAwayPhonePanel.h"
#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class PhoneManager : public Singleton<PhoneManager> {
public:
    engine::Ref<TakeAwayPhonePanel> phonePanel_TakeAway;

    /// Prepares the phone orders of a newly loaded scene (the full class does the work).
    void AfterSceneLoad() {}
    /// The take-away phone button on the HUD: shown while a take-away order can be taken.
    void ShowTakeAwayButton(bool /*shown*/) {}
    /// What pressing the take-away phone button does: the panel opens with its order's state.
    void Btn_TakeAway_Click() {
        if (TakeAwayPhonePanel* panel = phonePanel_TakeAway.Get()) panel->OpenPhonePanel();
    }
};

}  // namespace gg
