#pragma once
// The reward panels of the HUD: the shared reward window, the offline reward panel, the shop's offers and online
// gifts, the first-package window and the sign-in board. Built hidden; the HUD's buttons open them.
#include "engine/core/GameObject.h"

namespace gg {
class OfflineRewards;
class ShopManager;
class SignInManager;
class PackagePanelManager;
class OnLineRewardsManager;
class ReWardManager;
}  // namespace gg

namespace gg::scenes {

struct RewardPanels {
    ReWardManager* window = nullptr;
    OfflineRewards* offline = nullptr;
    OnLineRewardsManager* online = nullptr;
    SignInManager* signIn = nullptr;
    PackagePanelManager* firstPackage = nullptr;
};

/// Builds the panels under `hud` and fills the shop panel that the button row made.
RewardPanels BuildRewardPanels(engine::GameObject* hud, ShopManager& shop);

}  // namespace gg::scenes
