// The deployment panel and its selection list, built by the battle scene's builder on the shipped tables: carrying
// and dropping, the hint and the start button, the tabs, the level label, the rows and their sheets and strips.
#include <gtest/gtest.h>

#include <string>

#include "battle/CombatDeploymentManager.h"
#include "battle/DeploymentWorld.h"
#include "data/MultilingualConfig.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "equipment/AttributeShow.h"
#include "equipment/EquipmentShow.h"
#include "equipment/EquipmentShowItem.h"

namespace gg {
namespace {

using engine::RectTransform;

// Checks the deployment panel and its rows without the rest of the game. A test may set prepare to
// change the owned resources, calls Open to build the panel, then presses buttons and reads the
// panel, the list and the rows. The state under test is shared: a row's isCarry, the panel's
// carryingQuantity and its equipmentsList have to agree after each carry, drop, tab change or
// switch of piece. Handlers such as openProductionPlatform are replaced after Open, since the
// panel does not exist earlier.
class DeploymentPanelTest : public testbattle::DeploymentWorld {
protected:
    // Goes through the button, so a second press on a carried row puts it back. The row must
    // exist, as Row gives null for a kind without one.
    static void Carry(int row) { Row(row)->btnCarry->Press(); }
    static std::string Hint() { return Panel()->text_Tip->text; }
    static RectTransform* RectOf(EquipSelectItem* row) { return row->gameObject()->GetComponent<RectTransform>(); }
    // Appends without looking for duplicates or sorting, which lets a test choose the owned order.
    // Being static, it can be called from prepare lambdas that capture nothing.
    static void Own(ResourceData& resources, int id, int level = 1) {
        resources.alreadyOwnedEquipmentList.push_back(std::make_shared<AlreadyOwnedEquipment>(
            AlreadyOwnedEquipment{.equipmentID = id, .enhancementLevel = level}));
    }
};

TEST_F(DeploymentPanelTest, TheHintCountsDownAndTheStartButtonComesWithTheThirdPiece) {
    Open();
    ASSERT_EQ(List()->equipSelectItemList.size(), 7u);
    // Step 0 checks the untouched panel; each later step carries one more row. After the first
    // press, for example, the hint must hold <size=60>2</size>, and after the third it must hold 0
    // although the tip is hidden by then.
    for (int carried = 0; carried <= 3; ++carried) {
        if (carried > 0) Carry(carried - 1);
        SCOPED_TRACE("carried " + std::to_string(carried));
        EXPECT_EQ(Panel()->carryingQuantity, carried);
        EXPECT_EQ(Panel()->equipmentsList.size(), static_cast<std::size_t>(carried));
        EXPECT_NE(Hint().find("<size=60>" + std::to_string(3 - carried) + "</size>"), std::string::npos) << Hint();
        EXPECT_EQ(Shown(Panel()->tip.Get()), carried < 3);
        EXPECT_EQ(Shown(Panel()->btn_Combat.Get()), carried < 3);
        EXPECT_EQ(Shown(Panel()->btn_StartBattle.Get()), carried == 3);
        EXPECT_EQ(Shown(Row(carried > 0 ? carried - 1 : 0)->selectedImage.Get()), carried > 0);
    }
    // The list follows the press order, and rows 0, 1 and 2 hold the kinds 2201, 2206 and 2203.
    EXPECT_EQ(Panel()->equipmentsList[0].Type, 2201);
    EXPECT_EQ(Panel()->equipmentsList[1].Type, 2206);
    EXPECT_EQ(Panel()->equipmentsList[2].Type, 2203);
}

TEST_F(DeploymentPanelTest, AFourthRowCannotBeCarriedButACarriedOneCanBePutBack) {
    Open();
    for (int row : {0, 1, 2}) Carry(row);
    // With three carried, the press on row 3 must change neither the row nor the count nor the
    // list.
    Carry(3);
    EXPECT_FALSE(Row(3)->isCarry);
    EXPECT_EQ(Panel()->carryingQuantity, 3);
    EXPECT_EQ(Panel()->equipmentsList.size(), 3u);
    Carry(1);
    EXPECT_FALSE(Row(1)->isCarry);
    EXPECT_FALSE(Shown(Row(1)->selectedImage.Get()));
    EXPECT_EQ(Panel()->carryingQuantity, 2);
    // The list was 2201, 2206, 2203. Removing the middle entry closes the gap, so 2203 moves from
    // index 2 to index 1.
    EXPECT_EQ(Panel()->equipmentsList[1].Type, 2203) << "the submachine gun's entry left the list";
    // The carry button's label key tells the state: 1066 on a row that is not carried, 1067 on a
    // carried one.
    EXPECT_EQ(Row(1)->multCarry->key, "1066");
    Carry(3);
    EXPECT_TRUE(Row(3)->isCarry);
    EXPECT_EQ(Row(3)->multCarry->key, "1067");
    EXPECT_EQ(Row(3)->imgCarry->sprite, Panel()->selectBtnSpriteList[1]);
}

TEST_F(DeploymentPanelTest, AnotherTabDropsAFullSelectionAndKeepsAPartialOne) {
    int opened = 0;
    Open();
    Panel()->openProductionPlatform = [&] { ++opened; };
    Carry(0);
    Carry(1);
    Panel()->btn_ProductionPlatform->Press();
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(Shown(Panel()->combatDeploymentPanel.Get()));
    // The tip is hidden together with the panel, even though two carried pieces would otherwise
    // show it.
    EXPECT_FALSE(Shown(Panel()->tip.Get()));
    EXPECT_EQ(Panel()->carryingQuantity, 2) << "two carried stay carried";
    EXPECT_TRUE(Row(0)->isCarry);
    // The open tab's button grows to 1.2 and the deployment button shrinks to 0.9; coming back
    // sets the production button to 1 again.
    EXPECT_EQ(Panel()->btn_Combat->transform()->localScale().x, 0.9f);
    EXPECT_EQ(Panel()->btn_ProductionPlatform->transform()->localScale().x, 1.2f);
    const auto* combatRect = Panel()->btn_Combat->gameObject()->GetComponent<RectTransform>();
    EXPECT_EQ(combatRect->anchorMin().x, 1);
    EXPECT_EQ(combatRect->anchorMax().y, 0.5f);

    Panel()->btn_Combat->Press();
    EXPECT_TRUE(Shown(Panel()->combatDeploymentPanel.Get()));
    EXPECT_EQ(Panel()->btn_ProductionPlatform->transform()->localScale().x, 1);
    // One more press is enough for the start button, which shows that the two pieces carried
    // before the tab change still count.
    Carry(2);
    ASSERT_TRUE(Shown(Panel()->btn_StartBattle.Get()));
    Panel()->btn_Supply->Press();
    EXPECT_EQ(Panel()->carryingQuantity, 0) << "three carried are dropped";
    EXPECT_TRUE(Panel()->equipmentsList.empty());
    for (int row : {0, 1, 2}) {
        EXPECT_FALSE(Row(row)->isCarry) << "row " << row;
        EXPECT_EQ(Row(row)->multCarry->key, "1066") << "row " << row;
        EXPECT_FALSE(Shown(Row(row)->selectedImage.Get())) << "row " << row;
    }
    EXPECT_FALSE(Shown(Panel()->btn_StartBattle.Get()));
    EXPECT_FALSE(Shown(Panel()->tip.Get()));
    // The deployment button's anchor depends on the tab that is open: x was 1 under the production
    // tab and is 0 under the supply tab.
    EXPECT_EQ(combatRect->anchorMin().x, 0);
}

TEST_F(DeploymentPanelTest, TheDeploymentTabDoesNothingWhileThePanelIsOpen) {
    int closed = 0;
    Open();
    Panel()->closeSupply = [&] { ++closed; };
    // Nothing is carried, so a refresh would show the tip again. Hiding it by hand makes any
    // refresh visible to the check below.
    Panel()->tip->SetActive(false);
    Panel()->btn_Combat->Press();
    EXPECT_EQ(closed, 0);
    EXPECT_FALSE(Shown(Panel()->tip.Get())) << "no refresh";
}

TEST_F(DeploymentPanelTest, TheLevelLabelShowsTheNumberAfterTheLevelWordAndARefreshClampsTheStoredLevel) {
    prepare = [](ResourceData& r) { r.currentZombieLevelID = 30002; };
    Open();
    EXPECT_NE(Panel()->text_levelValue->text.find("<color=yellow>1-2</color>"), std::string::npos)
        << Panel()->text_levelValue->text;
    // 30600 lies past the last level. BackCombatDeploymentPanel leaves the stored id alone, while
    // SetActive pulls it down to 30570, which the label shows as 3-500.
    ResourceData::Instance()->currentZombieLevelID = 30600;
    Panel()->BackCombatDeploymentPanel();
    EXPECT_EQ(ResourceData::Instance()->currentZombieLevelID, 30600) << "showing the panel corrects nothing";
    Panel()->SetActive();
    EXPECT_EQ(ResourceData::Instance()->currentZombieLevelID, 30570);
    EXPECT_NE(Panel()->text_levelValue->text.find("<color=yellow>3-500</color>"), std::string::npos);
    // The number is what follows the Chinese level word. A text without that word gives an empty
    // string, not the whole text.
    EXPECT_EQ(CombatDeploymentManager::LevelNumber("关卡2-7"), "2-7");
    EXPECT_EQ(CombatDeploymentManager::LevelNumber("Level 2-7"), "");
}

TEST_F(DeploymentPanelTest, TheStartButtonHandsTheCarriedPiecesToTheBattleOnce) {
    Open();
    // The rows are pressed out of order on purpose: the battle must receive 2202, 2201, 2204, the
    // press order and not the row order.
    for (int row : {3, 0, 5}) Carry(row);
    engine::LogCapture log;
    Panel()->btn_StartBattle->Press();
    // The second press comes before any time has passed, so it falls inside the start delay.
    Panel()->btn_StartBattle->Press();
    EXPECT_TRUE(Shown(Panel()->downObj.Get())) << "the fade runs first";
    StepSeconds(CombatDeploymentManager::kStartDelay + 0.05f);
    EXPECT_FALSE(Shown(Panel()->downObj.Get()));
    EXPECT_FALSE(Shown(Panel()->combatDeploymentPanel.Get()));
    const auto& carried = SynthesisEquipmentManager::Instance()->equipmentsList;
    ASSERT_EQ(carried.size(), 3u);
    EXPECT_EQ(carried[0].Type, 2202);
    EXPECT_EQ(carried[1].Type, 2201);
    EXPECT_EQ(carried[2].Type, 2204);
    EXPECT_EQ(log.Count("deployment: a battle starts"), 1) << "a second press during the fade starts nothing";
}

TEST_F(DeploymentPanelTest, TheGuidedFirstBattleHidesTheOtherTabsAndTheWayBack) {
    // prepare runs after the scene has set isFirstEnter to false, so its true is the value the
    // panel is built with.
    prepare = [](ResourceData& r) { r.isFirstEnter = true; };
    Open();
    EXPECT_FALSE(Shown(Panel()->btn_ProductionPlatform.Get()));
    EXPECT_FALSE(Shown(Panel()->btn_Supply.Get()));
    ResourceData::Instance()->isFirstEnter = false;
    Panel()->BackCombatDeploymentPanel();
    EXPECT_TRUE(Shown(Panel()->btn_ProductionPlatform.Get()));
    EXPECT_TRUE(Shown(Panel()->btn_Supply.Get()));
}

TEST_F(DeploymentPanelTest, EachRowShowsTheHighestOwnedIdOfItsKind) {
    prepare = [](ResourceData& r) {
        // The higher id is added before the lower one, so taking the last owned piece of the kind
        // would give 21200 and fail.
        Own(r, 21300, 2);
        Own(r, 21200);
    };
    Open();
    EXPECT_EQ(Row(0)->equipmentID, 21300) << "whatever the owned order";
    EXPECT_EQ(Row(0)->enhancementLevel, 2);
    EXPECT_EQ(Row(0)->text_EnhancementLevel->text, "+2");
    EXPECT_EQ(Row(1)->equipmentID, 26100) << "a single piece is used as it is";
    // The kinds are not in numeric order along the rows; row 3, for example, is 2202. The row
    // numbers used in the other tests rest on this table.
    const int kinds[] = {2201, 2206, 2203, 2202, 2205, 2204, 2207};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(Row(i)->equipment.Type, kinds[i]) << "row " << i;
}

TEST_F(DeploymentPanelTest, AKindWithNoOwnedEquipmentHasNoRowAndIsLogged) {
    prepare = [](ResourceData& r) {
        // The integer division leaves the kind's prefix, so every owned id from 22000 to 22999 is
        // removed.
        std::erase_if(r.alreadyOwnedEquipmentList, [](const auto& owned) { return owned->equipmentID / 1000 == 22; });
    };
    // The capture starts before Open because the warning is written while the list is being built.
    engine::LogCapture log;
    Open();
    EXPECT_EQ(List()->equipSelectItemList.size(), 6u);
    // Row searches by the row's own index, not by its place in the list. The remaining rows keep
    // their numbers, so 3 is a gap and 4 still exists.
    EXPECT_EQ(Row(3), nullptr) << "the rifle's row";
    EXPECT_NE(Row(4), nullptr);
    EXPECT_TRUE(log.Contains("no equipment of kind 2202", engine::LogLevel::Warn));
}

TEST_F(DeploymentPanelTest, ABetterPieceOfACarriedKindKeepsTheRowCarriedWithIt) {
    Open();
    Carry(0);
    Carry(2);
    ResourceData::Instance()->alreadyOwnedEquipmentList.push_back(
        std::make_shared<AlreadyOwnedEquipment>(AlreadyOwnedEquipment{.equipmentID = 21400, .enhancementLevel = 1}));
    List()->RefreshEquipSelectItem();
    EXPECT_EQ(Row(0)->equipmentID, 21400);
    EXPECT_TRUE(Row(0)->isCarry);
    EXPECT_EQ(Row(0)->multCarry->key, "1067");
    ASSERT_EQ(Panel()->equipmentsList.size(), 2u);
    EXPECT_EQ(Panel()->carryingQuantity, 2);
    int pistols = 0;
    // The list is scanned instead of indexed, so the place of the new entry does not matter. What
    // counts is that 21400 replaced the old pistol and was not added beside it.
    for (const Equipment& e : Panel()->equipmentsList)
        if (e.Type == 2201) {
            ++pistols;
            EXPECT_EQ(e.ID, 21400);
        }
    EXPECT_EQ(pistols, 1);
}

TEST_F(DeploymentPanelTest, AnOpenedRowGrowsAndOpeningAnotherClosesIt) {
    Open();
    EquipSelectItem* row3 = Row(3);
    row3->btnOpenAttributePanel->Press();
    EXPECT_TRUE(row3->isOpenAttributePanel);
    // The row grows from 260 to 770 and its position moves from -920 to -1175, half of the 510
    // gained. Its top edge therefore stays put: -920 + 130 and -1175 + 385 are both -790.
    EXPECT_EQ(RectOf(row3)->sizeDelta().y, 770);
    EXPECT_EQ(RectOf(row3)->anchoredPosition().y, -1175);
    // Row 4 starts at the opened row's lower edge: 385 is half of 770 and 130 is half of its own
    // 260, which gives -1690.
    EXPECT_EQ(RectOf(Row(4))->anchoredPosition().y, -1175 - 385 - 130) << "the rows below move down";
    EXPECT_EQ(row3->btnOpenAttributePanel->transform()->localScale().y, -1);
    StepSeconds(EquipSelectItem::kOpenSeconds + 0.05f);
    EXPECT_EQ(row3->attributeShow->transform()->localScale().y, 1);

    EquipSelectItem* row5 = Row(5);
    // This press opens the strip of pieces, not the attribute sheet. Only one row may be open,
    // whichever of its two parts it shows.
    row5->btnEquipment->Press();
    EXPECT_TRUE(row5->isOpenEquipmentShowPanel);
    EXPECT_FALSE(row3->isOpenAttributePanel) << "opening row 5 closed row 3";
    EXPECT_EQ(RectOf(row3)->sizeDelta().y, 260);
    EXPECT_EQ(RectOf(row3)->anchoredPosition().y, -920);
    EXPECT_EQ(row5->equipmentShow->equipmentShowItemList.size(), 1u);

    Row(2)->btnOpenAttributePanel->Press();
    EXPECT_FALSE(row5->isOpenEquipmentShowPanel);
    // Closing has to remove the items from the list and from the content object, or reopening the
    // strip would show them twice.
    EXPECT_TRUE(row5->equipmentShow->equipmentShowItemList.empty());
    EXPECT_EQ(row5->equipmentShow->content->childCount(), 0) << "the strip is emptied";
    EXPECT_EQ(row5->equipmentShow->transform()->localScale().y, 0);
}

TEST_F(DeploymentPanelTest, TheLastRowScrollsToItsBigStep) {
    Open();
    EXPECT_EQ(Row(6)->scrollPosition.y, 0) << "1 - 0.2 x 6 is below 0";
    EXPECT_FLOAT_EQ(Row(6)->scrollPosition.x, 0.4f);
    // The vertical position is 1 - 0.2 x index, held at 0 from below: row 2 gives 1 - 0.4 = 0.6,
    // while row 6 would give -0.2.
    EXPECT_FLOAT_EQ(Row(2)->scrollPosition.y, 0.6f);
}

TEST_F(DeploymentPanelTest, TheStripListsThePiecesOfTheKindAndSwitchingPutsACarriedRowBack) {
    prepare = [](ResourceData& r) {
        Own(r, 23300);
        Own(r, 23200);
    };
    Open();
    EquipSelectItem* row = Row(2);
    ASSERT_EQ(row->equipmentID, 23300);
    Carry(2);
    row->btnEquipment->Press();
    // A reference, not a copy, so the checks after the switch see the strip's current items.
    const auto& items = row->equipmentShow->equipmentShowItemList;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0]->equipmentID, 23300);
    EXPECT_EQ(items[1]->equipmentID, 23200);
    EXPECT_EQ(items[2]->equipmentID, 23100);
    EXPECT_FALSE(items[0]->btnEquipment->interactable) << "the row's own piece cannot be tapped";
    // Pressing a button that is not interactable must have no effect, so the row stays carried.
    items[0]->btnEquipment->Press();
    EXPECT_TRUE(row->isCarry);

    // Choosing another piece by hand drops the carry, unlike the refresh after gaining a better
    // piece, which keeps it. Count and list must both return to empty.
    items[2]->btnEquipment->Press();
    EXPECT_EQ(row->equipmentID, 23100);
    EXPECT_FALSE(row->isCarry) << "the player carries the new piece again knowingly";
    EXPECT_EQ(row->multCarry->key, "1066");
    EXPECT_EQ(Panel()->carryingQuantity, 0);
    EXPECT_TRUE(Panel()->equipmentsList.empty());
    EXPECT_TRUE(items[0]->btnEquipment->interactable);
    EXPECT_FALSE(items[2]->btnEquipment->interactable);
    EXPECT_TRUE(Shown(items[2]->selectedImg.Get()));
    EXPECT_FALSE(Shown(items[0]->selectedImg.Get()));
}

TEST_F(DeploymentPanelTest, ClosingThePanelFoldsEveryRow) {
    Open();
    Row(1)->btnOpenAttributePanel->Press();
    // No time is stepped after the close, so the row's height and its hidden sheet must be right
    // at once, without waiting for an animation.
    Panel()->CloseCombatDeploymentPanel();
    EXPECT_FALSE(Row(1)->isOpenAttributePanel);
    EXPECT_EQ(RectOf(Row(1))->sizeDelta().y, 260);
    EXPECT_FALSE(Shown(Row(1)->attributeShow.Get()));
}

}  // namespace
}  // namespace gg
