#pragma once
// PopupAnimation: a panel grows from a tenth of its size to full size, slightly overshooting, each time it is shown.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/Ease.h"

namespace gg {

class PopupAnimation : public engine::Behaviour {
public:
    /// The panel's rectangle; its own when not set.
    engine::Ref<engine::Transform> popupRect;
    float popupDuration = 0.25f;
    engine::Ease popupEase = engine::Ease::OutBack;

    void OnEnable() override;
};

}  // namespace gg
