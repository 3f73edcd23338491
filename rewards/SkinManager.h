#pragma once
// The skin window's owner: opening it, and the snap positions of the skin list's scroll view.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/ScrollRect.h"
#include "rewards/SkinPanel.h"
#include "sdk/ADManager.h"

namespace gg {

class SkinManager : public engine::Behaviour {
public:
    engine::Ref<SkinPanel> skinPanel;
    /// The buy buttons' faces: 0 unaffordable, 1 money payable, 3 diamonds payable.
    std::vector<std::string> btnSpriteList;
    int skinIndex = 0;
    /// The skin list's scroll view (set by its controller).
    engine::Ref<engine::ScrollRect> scrollRect;

    /// The list's scroll position that shows skin `index` in front; (0, 1) for an index that is no skin.
    static engine::Vector2 GetPosition(int index) {
        static constexpr float kX[] = {0.077f,   0.1538f,  0.23082f, 0.30772f, 0.38465f, 0.46115f, 0.53845f,
                                       0.61535f, 0.68226f, 0.76918f, 0.84606f, 0.923f,   0.9999f};
        if (index < 1 || index > 13) return {0, 1};
        return {kX[index - 1], 1};
    }
    /// The skin in front at scroll position `position` becomes `skinIndex`; answers its snap position (y unchanged).
    engine::Vector2 SetPosition(engine::Vector2 position) {
        static constexpr float kUpTo[] = {0.053f,  0.1298f, 0.2065f, 0.2835f, 0.361f, 0.4375f, 0.5145f,
                                          0.5915f, 0.6681f, 0.745f,  0.822f,  0.899f, 0.9757f};
        static constexpr float kSnap[] = {0,        0.077f,   0.1538f,  0.23082f, 0.30772f, 0.38465f, 0.46155f,
                                          0.53845f, 0.61535f, 0.69226f, 0.76918f, 0.84606f, 0.923f,   0.9999f};
        int index = 13;
        for (int i = 0; i < 13; ++i)
            if (position.x <= kUpTo[i]) {
                index = i;
                break;
            }
        skinIndex = index;
        return {kSnap[index], position.y};
    }

    /// Shows the skin window; the banner would cover it.
    void OpenSkinPanel() {
        if (SkinPanel* panel = skinPanel.Get()) panel->OpenSkinPanel(skinIndex);
        if (ADManager* ads = ADManager::Instance()) ads->RemoveBanner();
    }
};

}  // namespace gg
