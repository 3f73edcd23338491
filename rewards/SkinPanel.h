#pragma once
// STAND-IN for the skin panel: only its list of skins. Replace with the full class.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "rewards/SkinItem.h"

namespace gg {

class SkinPanel : public engine::Behaviour {
public:
    std::vector<engine::Ref<SkinItem>> skinItemList;
};

}  // namespace gg
