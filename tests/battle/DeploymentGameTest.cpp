// The deployment panel through the real game: from the start scene into the hospital, the HUD's battle button, the
// battle scene opening its deployment panel with a row per kind, three pieces carried with their combat power shown,
// and the start button handing them to the battle.
#include <gtest/gtest.h>

#include <string>

#include "battle/CombatDeploymentManager.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/ResourceData.h"
#include "flow/BtnManager.h"
#include "game/GameWorld.h"

namespace gg {
namespace {

class DeploymentGameTest : public testworld::GameWorldTest {
protected:
    static CombatDeploymentManager* Panel() { return CombatDeploymentManager::Instance(); }
    static EquipSelectItem* Row(std::size_t index) {
        return Panel()->equipSelectItemContent->equipSelectItemList[index].Get();
    }
};

TEST_F(DeploymentGameTest, TheBattleSceneOpensTheDeploymentPanelAndStartsWithThreeCarriedPieces) {
    ASSERT_TRUE(StartGame(scenes::kHospitalScene));
    BtnManager* buttons = engine::FindObjectOfType<BtnManager>();
    ASSERT_TRUE(buttons);
    buttons->btn_MapBattle->Press();
    ASSERT_TRUE(StepUntil(
        [] {
            return ActiveIndex() == scenes::kBattleScene && !OverlayShown() && Panel() &&
                   Panel()->downObj->activeInHierarchy() && Panel()->combatDeploymentPanel->activeInHierarchy();
        },
        10));
    ASSERT_EQ(Panel()->equipSelectItemContent->equipSelectItemList.size(), 7u) << "a new player owns every kind";
    EXPECT_TRUE(ResourceData::Instance()->isFirstEnter);
    EXPECT_FALSE(Panel()->btn_ProductionPlatform->gameObject()->activeSelf()) << "the guided battle keeps to this tab";

    // A new player's pieces at level 1, scored with the shipped weights (no institute bonus yet).
    const struct {
        int id;
        const char* power;
    } carried[] = {{21100, "749"}, {26100, "851"}, {23100, "534"}};
    for (std::size_t i = 0; i < 3; ++i) {
        EquipSelectItem* row = Row(i);
        EXPECT_EQ(row->equipmentID, carried[i].id);
        EXPECT_EQ(row->textPower->text, carried[i].power) << "row " << i;
        EXPECT_EQ(row->text_EnhancementLevel->text, "+1");
        row->btnCarry->Press();
    }
    EXPECT_EQ(Panel()->carryingQuantity, 3);
    ASSERT_TRUE(Panel()->btn_StartBattle->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Panel()->tip->activeSelf());

    engine::LogCapture log;
    Panel()->btn_StartBattle->Press();
    StepSeconds(CombatDeploymentManager::kStartDelay + 0.05f);
    EXPECT_TRUE(log.Contains("deployment: a battle starts with 21100, 26100, 23100"));
    EXPECT_FALSE(Panel()->downObj->activeSelf());
    EXPECT_EQ(Panel()->equipmentsList.size(), 3u) << "the selection is kept for the next battle";
}

}  // namespace
}  // namespace gg
