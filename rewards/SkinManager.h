#pragma once
// STAND-IN for the skin manager: only the panel the HUD reaches. Replace with the full class.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/SkinPanel.h"

namespace gg {

class SkinManager : public engine::Behaviour {
public:
    engine::Ref<SkinPanel> skinPanel;
    int skinIndex = 0;
};

}  // namespace gg
