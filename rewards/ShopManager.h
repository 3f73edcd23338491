#pragma once
// STAND-IN for the shop panel's manager: opening the panel on a page. Replace with the full class.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gg {

class ShopManager : public engine::Behaviour {
public:
    /// The page last opened.
    int shopPage = 0;

    /// Shows the shop on page `page` (the full class fills the page).
    void OpenShopPanel(int page) {
        shopPage = page;
        gameObject()->SetActive(true);
    }
};

}  // namespace gg
