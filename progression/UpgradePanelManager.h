#pragma once
// The star level-up panel. Opening it for a new level grants that level's diamonds at once, unlocks the level's
// features, shows its unlock notes and offers a second reward (taken with Get at level 2; elsewhere bought with 3
// diamonds, earned with a video, or left with Close). Leaving it frees the player and sends the camera to the next
// thing to build.
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {

class UpgradePanelManager : public Singleton<UpgradePanelManager> {
public:
    /// Diamonds the Buy button costs.
    static constexpr int kBuyPrice = 3;
    /// From this reward unit on the second reward is money.
    static constexpr int kMoneyRewardFrom = 16;
    /// Seconds before the close button shows.
    static constexpr float kCloseDelay = 1.5f;

    int level = 0;
    engine::Ref<engine::Text> levelText;
    int reword = 0;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> diamondText;
    engine::Ref<engine::Button> btn_Get;
    engine::Ref<engine::Button> btn_Diamond;
    engine::Ref<engine::Button> btn_Movie;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Image> moneyImg;
    engine::Ref<engine::Image> diamondImg;
    /// The unlock notes of all levels.
    std::vector<engine::Ref<engine::GameObject>> itemList;
    /// The diamond button's picture: [0] greyed, [1] affordable.
    std::vector<std::string> btnSpriteList;
    engine::Ref<engine::AudioSource> audioSource;
    /// The panel object (the HUD's `upgradePanel`), hidden when a reward is taken.
    engine::Ref<engine::GameObject> panel;
    /// The panel waits for a reward to be taken; a second one is ignored.
    bool isOpen = false;

    /// Fills and starts the panel for `level`.
    void UpdatePanel(int newLevel, bool isDiamond, int newReword);
    /// Grants `count` x `reword` (diamonds or money) and closes the panel.
    void GetReward(int count, bool isDiamond);

    void Open();
    /// Unlocks the features of star level `index`.
    void SwitchUpLevelAction(int index);
    void ShowItem(int index);
    /// Hides every unlock note.
    void SetItemActive();
    /// The camera visit after leaving the panel of star level `index`.
    void SwitchLooKAtPanel(int index);
    /// Shows the close button after kCloseDelay seconds.
    void OpenBtn_Close();

    /// The analytics name of `eventName` in the current scene ("HospitalScene StartLevel06").
    static std::string SceneEvent(const std::string& eventName);
};

}  // namespace gg
