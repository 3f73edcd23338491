#pragma once
// The deployment panel and the preparation area's tab strip: up to three pieces of equipment carried into the next
// battle (one per kind, as the selection list offers one row per kind), the level to be fought, the start button and
// the tabs of the production platform and the supply draws.
//
// The start button shows only with three pieces carried, so every battle begins with exactly three. Switching to
// another tab with three carried clears the selection; with fewer it stays. The other tabs' panels are reached
// through the open and close hooks the scene installs (none installed: the tab only closes this panel).
#include <functional>
#include <string>
#include <vector>

#include "battle/CombatPowerCalculation.h"
#include "core/Singleton.h"
#include "data/config/EquipmentRecords.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Button;
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace gg {

class EquipSelectItemContent;
class MultilingualConfig;

class CombatDeploymentManager : public Singleton<CombatDeploymentManager> {
public:
    static constexpr int kMaxCarried = 3;
    static constexpr int kLastLevelId = 30570;
    static constexpr float kStartDelay = 0.28f;
    static constexpr const char* kTable = "BattleNormalTable";

    /// Sprites of `selectBtnSpriteList`, by position.
    enum SelectSprite {
        kCarryOff = 0,
        kCarryOn = 1,
        kProductionOff = 2,
        kProductionOn = 3,
        kCombatOff = 4,
        kCombatOn = 5,
        kSupplyOff = 6,
        kSupplyOn = 7,
    };

    engine::Ref<EquipSelectItemContent> equipSelectItemContent;
    /// The preparation area's lower part; hidden while a battle runs.
    engine::Ref<engine::GameObject> downObj;
    engine::Ref<engine::GameObject> combatDeploymentPanel;
    /// The hint telling how many more pieces to carry.
    engine::Ref<engine::GameObject> tip;
    engine::Ref<MultilingualConfig> mult_Tip;
    engine::Ref<engine::Text> text_Tip;
    engine::Ref<engine::Button> btn_StartBattle;
    engine::Ref<engine::Button> btn_Combat;
    engine::Ref<engine::Button> btn_ProductionPlatform;
    engine::Ref<engine::Button> btn_Supply;
    /// Pieces carried, 0 to 3.
    int carryingQuantity = 0;
    std::vector<std::string> selectBtnSpriteList;
    /// The carried equipment, in the order carried.
    std::vector<Equipment> equipmentsList;
    /// The selection list has been built.
    bool isCreateGunDeployment = false;
    engine::Ref<MultilingualConfig> mult_LevelValue;
    engine::Ref<engine::Text> text_levelValue;
    CombatPowerCalculation combatPowerCalculation;
    /// Played by the selection list when a row is carried.
    engine::Ref<engine::AudioSource> carryAudioSource;

    /// The other tabs' panels; empty hooks are skipped.
    std::function<void()> openProductionPlatform;
    std::function<void()> closeProductionPlatform;
    std::function<void()> openSupply;
    std::function<void()> closeSupply;

    /// Binds the buttons, builds the selection list once and shows the panel.
    void Start() override;

    void CarryEquipment(const Equipment& equipment);
    /// Drops the carried entry of the same kind, so a row can swap its piece for a better one of its kind.
    void DropEquipment(const Equipment& equipment);
    /// Three are carried: nothing more can be.
    bool CheckEquipmentIsMaxQuantity() const { return carryingQuantity > kMaxCarried - 1; }
    /// Refreshes the panel: the stored level clamped to the last level, the label, the hint and the start button.
    void SetActive();
    void BackCombatDeploymentPanel();
    /// Hides the panel and closes every row's sheet and strip.
    void CloseCombatDeploymentPanel();
    static void SetAnchor(engine::RectTransform* rect, float anchor_x, float anchor_y);

    void BtnStartBattleOnClick();
    void BtnCombatOnClick();
    void BtnProductionPlatformOnClick();
    void BtnSupplyOnClick();

    /// Entry "1063", then 3 - carried in the hint's colour and size.
    std::string HintText();
    /// Entry "1079", then the number of the stored level; "" after the entry when the level has no such name.
    std::string LevelText();
    /// The part of a level name after "关卡"; "" without the word.
    static std::string LevelNumber(const std::string& levelName);

private:
    void WriteHint();
    void WriteLevel();
    void SetSprite(engine::Button* button, int sprite);
    void ShowTabs(bool shown);
    void OtherTab(engine::Button* chosen, engine::Button* other, engine::Vector2 combatAnchor);
    void ClearSelection();
    std::string Entry(MultilingualConfig* text, const std::string& key);
};

}  // namespace gg
