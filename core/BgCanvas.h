#pragma once
// BgCanvas: holds the background shown behind the upgrade panel.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class BgCanvas : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> obj_UpgradePaneBg;
};

}  // namespace gg
