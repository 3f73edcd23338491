#pragma once
// One panel for three moments of a battle: the player's pause, the defeat (game over) and the clearance of the map's
// last level. Each opening halts the battle through BattleFreeze and shows the rewards collected so far and the damage
// ranking of the carried guns; its buttons resume the battle or end it. The panel grants nothing.
//
// Buttons: 0 continue (pause); 1 give up (pause) or leave (clearance); 2 collect (game over). Each opening binds one
// action to each button it shows, and a press that ends the battle unbinds all three, so that the 0.28 s wait before
// the battle is left cannot be answered by a second press or by continue.
#include <functional>
#include <string>
#include <vector>

#include "data/SharedRecords.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace gg {

class BattleRewardPanel;
class EquipmentRanking;
class MultilingualConfig;

class BattlePausePanel : public engine::Behaviour {
public:
    enum ButtonIndex : std::size_t { kContinue = 0, kGiveUpOrLeave = 1, kCollect = 2 };

    static constexpr float kLeaveDelay = 0.28f;
    /// The caption of button 1, by opening ("BattleNormalTable").
    static constexpr const char* kGiveUpKey = "1142";
    static constexpr const char* kLeaveKey = "1119";

    /// The title while paused; `text_Over` at game over and clearance.
    engine::Ref<engine::Text> text_Pause;
    engine::Ref<engine::Text> text_Over;
    std::vector<engine::Ref<engine::Button>> buttonList;
    /// Button 1's caption, which reads give up or leave.
    engine::Ref<MultilingualConfig> mult_GiveUpOrLeave;
    engine::Ref<EquipmentRanking> equipmentRanking;
    engine::Ref<BattleRewardPanel> battleRewardPanel;
    /// The totals the rows show; emptied whenever the battle ends through this panel.
    std::vector<RewardData> rewardDataList;

    void OpenPausePanel(const std::vector<RewardData>& rewards, const std::vector<EquipmentRankingData>& equipments);
    void OpenGameOverPanel(const std::vector<RewardData>& rewards, const std::vector<EquipmentRankingData>& equipments);
    /// Also advances the stored level past a map's last level (30020, 30070; never 30570) and clears the field.
    void OpenClearancePanel(const std::vector<RewardData>& rewards,
                            const std::vector<EquipmentRankingData>& equipments);

    /// Resumes the battle and hides the panel.
    void BtnContinueOnClick();
    /// Give up and collect: a fade, and 0.28 s later the battle is left for the deployment panel.
    void BtnGameOverOnClick();
    void BtnGetRewardOnClick();
    /// Leaves the battle and returns to the restaurant.
    void BtnClearanceOnClick();

    /// The stored level after a clearance of `level`.
    static int LevelAfterClearance(int level);

private:
    void NormalOpen(const std::vector<RewardData>& rewards, const std::vector<EquipmentRankingData>& equipments);
    void ShowTitles(bool paused);
    /// Shows button `index` with `action` as its one click action, or hides it.
    void SetButton(std::size_t index, std::function<void()> action);
    void StripButtons();
    /// The spawner takes its zombies back; the rows' totals are let go.
    void ClearField();
    void LeaveToDeployment();
};

}  // namespace gg
