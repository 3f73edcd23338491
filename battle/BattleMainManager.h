#pragma once
// The battle screen's top bar and small effects: the money and diamond labels and the one way battle code changes
// money and diamonds, a tap effect wherever the player presses, the back button to the restaurant, the tips of the
// guided first battle, a short fade, and the way to the airdrops.
#include <cstddef>
#include <vector>

#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class Text;
}  // namespace engine

namespace gg {

class AirdropManager;
class PoolTool;

class BattleMainManager : public Singleton<BattleMainManager> {
public:
    engine::Ref<engine::GameObject> moneyPanel;
    engine::Ref<engine::Text> moneyText;
    engine::Ref<engine::Text> diamondText;
    /// The values last shown.
    int startMoney = 0;
    int startDiamond = 0;
    /// Tap effects.
    engine::Ref<PoolTool> poolTool;
    engine::Ref<engine::Button> btn_Back;
    /// The guided first battle: the second tip phase is on, items added in it, and grid items may not be dragged.
    bool secondTip = false;
    int secondTipCount = 0;
    bool cannotMove = false;
    engine::Ref<engine::GameObject> fadeAnim;
    /// Tip panels 0 to 6.
    std::vector<engine::Ref<engine::GameObject>> tipList;
    /// The airdrop panel and its flying crate.
    engine::Ref<AirdropManager> airdropManager;

    static constexpr float kTapEffectSeconds = 2;
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kEndMoneySeconds = 1;

    /// Marks the battle as the current map, fills the labels, removes the banner advert, binds the back button.
    void Start() override;
    /// The tap effect of a press this frame.
    void Update() override;

    /// Adds `money` to the player's money and shows it; nothing when the total would go below 0.
    void UpdateMoneyText(int money);
    /// Adds `diamond` unless the total would go below 0, shows it, and saves in every case.
    void UpdateDiamondText(int diamond);
    /// Adds money at once and counts the label up to it over 1 s, then saves; a call during the count counts on to
    /// the new total.
    void UpdateEndMoney(int count);
    /// Hides / shows the back button's bar.
    void EnterBattle();
    void ExitBattle();
    void CloseTip();
    void Tip00() { ShowTip(0); }
    void Tip01() { ShowTip(1); }
    void Tip02() { ShowTip(2); }
    void Tip03() { ShowTip(3); }
    void Tip04() { ShowTip(4); }
    void Tip05() { ShowTip(5); }
    void Tip06() { ShowTip(6); }
    void PlayFadeAnim();

    /// Back to the restaurant the battle was started from.
    static void LeaveBattle();

private:
    void ShowTip(std::size_t index);
    void ShowMoney();
};

}  // namespace gg
