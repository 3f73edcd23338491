#pragma once
// STAND-IN for the skin manager: only the panel the HUD reaches and opening it (no skin list). Replace with the full
// class.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "rewards/SkinPanel.h"
#include "sdk/ADManager.h"

namespace gg {

class SkinManager : public engine::Behaviour {
public:
    engine::Ref<SkinPanel> skinPanel;
    int skinIndex = 0;

    /// Shows the skin window; the banner would cover it.
    void OpenSkinPanel() {
        if (SkinPanel* panel = skinPanel.Get()) panel->gameObject()->SetActive(true);
        if (ADManager* ads = ADManager::Instance()) ads->RemoveBanner();
    }
};

}  // namespace gg
