#pragma once
// One battle, from the start button of the deployment panel to the result panel that sends the player back: the
// order in which entering and leaving call the other battle parts (each step logged at debug level as
// "battle enter <n>: <step>" / "battle exit <n>: <step>", and guarded so that one failing part cannot stop the
// others), the start banner, the battle clock, the add-item button with its price and free additions, the
// accelerate, pause and institute buttons, the refuge's hit points and walls, the defeat and clearance sequences, the
// tally of the rewards collected and the damage of each carried equipment.
//
// `isAccumulateBattleTime` is the one switch that spawning, firing and walking obey; BattleFreeze turns it off and on.
#include <functional>
#include <string>
#include <vector>

#include "battle/KillTipManager.h"
#include "core/Singleton.h"
#include "data/SharedRecords.h"
#include "data/config/EquipmentRecords.h"
#include "engine/action/ActionKit.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "equipment/SynthesisEquipmentPools.h"

namespace engine {
class AudioSource;
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace gg {

class BattleItem;
class CellGroup;
class MultilingualConfig;

class SynthesisEquipmentManager : public Singleton<SynthesisEquipmentManager> {
public:
    std::vector<engine::Ref<engine::Image>> synthesisEquipmentBgImageList;
    std::vector<std::string> hospitalSceneBgSpriteList;
    std::vector<std::string> hamburgerSceneBgSpriteList;
    std::vector<std::string> factorySceneBgSpriteList;
    engine::Ref<engine::GameObject> synthesisEquipmentPanel;
    engine::Ref<engine::GameObject> synthesisEquipmentUpPanel;
    engine::Ref<engine::GameObject> synthesisEquipmentCellGroup;
    /// The carried equipment of this battle, in carried order.
    std::vector<Equipment> equipmentsList;
    /// Damage dealt per carried equipment in this battle.
    std::vector<EquipmentRankingData> equipmentRankingDataList;
    /// Pool 0 holds the grid item template.
    engine::Ref<SynthesisEquipmentPools> battlePools;
    engine::Ref<CellGroup> cellGroup;
    engine::Ref<MultilingualConfig> mult_MapName;
    /// The start banner's hold is over.
    bool isStartBattle = false;
    engine::Ref<engine::GameObject> obj_StartBattle;
    engine::Ref<engine::CanvasGroup> cg_StartBattle;
    engine::Ref<engine::Button> btn_Add;
    engine::Ref<engine::Text> text_Add;
    /// Shown while free additions remain.
    engine::Ref<engine::GameObject> freeAddBattleCount;
    engine::Ref<engine::Button> btn_Pause;
    engine::Ref<engine::Button> btn_Accelerate;
    /// 0 normal speed, 1 fast.
    std::vector<std::string> accelerateSpriteList;
    bool isAccelerate = false;
    engine::Ref<engine::Button> btn_Institute;
    engine::Ref<engine::Text> text_AccumulateBattleTime;
    /// Battle time runs: the one switch that spawning, firing and walking obey.
    bool isAccumulateBattleTime = false;
    /// A freeze holds the battle (set by BattleFreeze): the banner's end then leaves battle time to the resume.
    bool isBattleFrozen = false;
    /// Seconds of battle time counted in this battle.
    float accumulateBattleTime = 0;
    float currentHp = 0;
    int baseHp = 0;
    engine::Ref<engine::Text> text_Hp;
    engine::Ref<engine::Image> img_Hp;
    /// The trailing bar behind the HP bar.
    engine::Ref<engine::Image> img_DelayHp;
    /// Rewards collected in this battle, one entry per goods id.
    std::vector<RewardData> totalReward;
    engine::Ref<engine::Image> img_Wall01;
    engine::Ref<engine::Image> img_Wall02;
    engine::Color wallAttackColor{1, 0.35f, 0.35f, 1};
    /// A wall flash is running.
    bool wallIsAttack = false;
    /// The clearance sequence runs.
    bool isVictory = false;
    /// Counts this battle's kills.
    engine::Ref<KillTipManager> killTipManager;
    float victoryTime = 0;
    engine::Ref<engine::GameObject> effectVictory;
    /// The refuge has fallen and the defeat sequence runs.
    bool isDefend = false;
    float defendTime = 0;
    engine::Ref<engine::GameObject> effectDefeat;
    /// The parent of the battle's pools: shown while a battle runs, hidden when it is left so that nothing pooled
    /// (bullets in flight, effects) goes on running.
    engine::Ref<engine::GameObject> poolsRoot;
    engine::Ref<engine::AudioSource> winAudioSource;
    engine::Ref<engine::AudioSource> loseAudioSource;

    static constexpr float kBannerHold = 1.2f;
    static constexpr float kResultDelay = 2.4f;
    static constexpr float kFastTimeScale = 1.5f;
    static constexpr float kGuideTipDelay = 1.7f;
    static constexpr int kTopGradeId = 3220;

    /// Binds the buttons, builds the pools and fills the refuge's bars.
    void Start() override;
    void Update() override;

    void EnterBattle(const std::vector<Equipment>& equipmentList);
    void ExitBattle();
    void AddBattleItem();
    void BtnAccelerateOnclick();
    void BtnPauseOnclick();
    void BtnInstituteOnclick();
    /// A zombie's hit on the refuge.
    void ZombieAttack(float damage);
    void GameOver();
    void GameClearance();
    void AddInTotalReward(const RewardData& rewardData);
    void AddInTotalReward(int id, int count) { AddInTotalReward(RewardData{id, count}); }
    bool CheckIsHadReward(const RewardData& rewardData) const;
    /// Credits `data.damage` to every entry of that equipment.
    void SetEquipmentRankingData(const EquipmentRankingData& data);
    /// The refuge's hit points again after an institute bonus changed; the difference goes to `currentHp`.
    void Refresh();
    /// The price, or the free marker while free additions remain.
    void SetFreeAddBattleItem();
    void StartBattleAnim();
    /// Swaps two grid items between their cells.
    void ExchangeBattleItem(BattleItem* selfBattleItem, BattleItem* exchangeBattleItem);

    /// RefugeHp of grade min(currentGradeID, 3220) plus the institute's refuge bonus (attribute 1018), truncated.
    static int ComputeBaseHp();
    /// P: the Synthesis row 49012 + `sceneIndex`, its Value (0, logged, when there is none).
    static float AddPriceValue(int sceneIndex);
    /// Shows entry `key` of "BattleNormalTable" in the tip pop-up of the production platform.
    static void SetTip(const std::string& key);

private:
    void Step(const char* phase, int number, const char* name, const std::function<void()>& step);
    void FillHpBars();
    void PlaceItemOf(const Equipment& equipment);
    void AdvanceResult(bool& running, float& counter, engine::GameObject* effect, bool victory);
    engine::Routine WallFlash();
    engine::ActionController bannerHold_;
    /// The banner fades once its hold is over; battle time starts when it is gone.
    bool bannerFading_ = false;
};

}  // namespace gg
