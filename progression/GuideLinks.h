#pragma once
// GuideLinks: the guided start's calls into parts of the HUD that are not built yet. Their owners install the
// handlers; until then a call does nothing, so a step still reveals its objects and removes its panel.
#include <functional>

namespace gg {

struct GuideLinks {
    /// Opens the skin button of the HUD's button bar (`BtnManager.isOpenBtn_Skin`, `btn_Skin` shown).
    static inline std::function<void()> openSkinButton;

    static void OpenSkinButton() {
        if (openSkinButton) openSkinButton();
    }
    static void Reset() { openSkinButton = nullptr; }
};

}  // namespace gg
