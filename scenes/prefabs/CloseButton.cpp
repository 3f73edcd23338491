/*
 * Puts a 56 by 56 button 8 units in from a panel's top and right edges and leaves the tap to the
 * BtnClose component on it.
 */
#include "scenes/prefabs/CloseButton.h"

#include "core/BtnClose.h"
#include "scenes/UIKit.h"

namespace gg::scenes {

engine::Button* AddCloseButton(engine::GameObject& panel) {
    engine::Button* close =
        MakeButton("Btn_Close", panel.transform(),
                   {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                   "Btn_UpgradeClose", {.text = "", .fontSize = 18});
    close->gameObject()->AddComponent<BtnClose>();
    return close;
}

}  // namespace gg::scenes
