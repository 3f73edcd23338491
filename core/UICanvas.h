#pragma once
// UICanvas: the HUD's two panels and the background holder (BgCanvas) the upgrade panel swaps them for while it is
// open.
#include "core/BgCanvas.h"
#include "core/Singleton.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class UICanvas : public Singleton<UICanvas> {
public:
    engine::Ref<BgCanvas> bgCanvas;
    engine::Ref<engine::GameObject> obj_NormalPanel;
    engine::Ref<engine::GameObject> obj_StarPanel;

    /// The upgrade panel opens (true) or closes: its background replaces both HUD panels while it is open.
    void ShowUpgradeBackground(bool open) {
        BgCanvas* bg = bgCanvas.Get();
        if (engine::GameObject* back = bg ? bg->obj_UpgradePaneBg.Get() : nullptr) back->SetActive(open);
        if (engine::GameObject* normal = obj_NormalPanel.Get()) normal->SetActive(!open);
        if (engine::GameObject* star = obj_StarPanel.Get()) star->SetActive(!open);
    }
};

}  // namespace gg
