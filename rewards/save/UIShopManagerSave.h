#pragma once
// STAND-IN for the shop's save: only the shop panel other parts reach through it. Replace with the full class.
#include "core/Singleton.h"
#include "engine/core/Ref.h"
#include "rewards/ShopManager.h"

namespace gg {

class UIShopManagerSave : public Singleton<UIShopManagerSave> {
public:
    engine::Ref<ShopManager> shopManager;
};

}  // namespace gg
