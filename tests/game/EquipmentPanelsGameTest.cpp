// The panels between battles in the real game: the battle scene entered from a restaurant brings the production
// platform, the supply draws and the institute, and each works on the owned resources the game keeps.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "battle/BattleGameWorld.h"
#include "core/HudLink.h"
#include "core/SceneIds.h"
#include "data/config/EquipmentAttributeConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/TechnologyTreeConfig.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/time/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "equipment/BattleInstitute.h"
#include "equipment/BattleInstituteItem.h"
#include "equipment/BattleInstituteManager.h"
#include "equipment/Consume.h"
#include "equipment/InstituteItemAttributePanel.h"
#include "equipment/ProductionEquipmentShow.h"
#include "equipment/ProductionPlatformItem.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/ResourceData.h"
#include "equipment/SupplyDetails.h"
#include "equipment/SupplyManager.h"
#include "equipment/SupplyNormal.h"
#include "equipment/SupplySpecialShow.h"
#include "equipment/TableRows.h"
#include "render/PngImage.h"
#include "support/Screenshots.h"

namespace gg {
namespace {

constexpr int kPistol = 2201;
constexpr int kRangeNode = 51003;  // +20 attack distance, grade 3203, 30 technology points
constexpr int kRange = 1010;

class EquipmentPanelsGameTest : public testworld::BattleGameWorld {
protected:
    void SetUp() override {
        GameWorldTest::SetUp();
        ASSERT_TRUE(StartGame(BuildIndex(SceneId::Hospital)));
        Loader()->LoadBattleScene();
        ASSERT_TRUE(StepUntil([] { return ActiveIndex() == BuildIndex(SceneId::Battle) && !OverlayShown(); }, 10));
        StepFrames(2);  // the panels' start
        store = ResourceData::Instance();
        ASSERT_TRUE(store);
    }
    static bool Shown(const engine::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static void Grant(int id, int count) {
        ResourceData::Instance()->AddRewardData(std::make_shared<RewardData>(RewardData{id, count}));
    }

    ResourceData* store = nullptr;
};

TEST_F(EquipmentPanelsGameTest, TheBattleSceneInstallsThePanels) {
    ProductionPlatformManager* production = ProductionPlatformManager::Instance();
    ASSERT_TRUE(production);
    ASSERT_EQ(production->productionEquipmentShowList.size(), 7u);
    for (const auto& page : production->productionEquipmentShowList)
        EXPECT_EQ(page->productionPlatformItemList.size(), 6u);
    EXPECT_EQ(production->productionEquipmentShowList[0]->productionPlatformItemList[0]->equipmentID, 21600);
    EXPECT_FALSE(production->productionPlatformPanel->activeSelf());
    production->OpenProductionPlatformPanel();
    EXPECT_TRUE(production->productionPlatformPanel->activeSelf());

    BattleInstituteManager* institute = BattleInstituteManager::Instance();
    ASSERT_TRUE(institute && institute->battleInstitute);
    EXPECT_EQ(institute->battleInstitute->normalInstituteItemList.size(), store->normalTechnologyTrees.size());
    EXPECT_EQ(institute->battleInstitute->specialInstituteItemsList.size(), store->specialTechnologyTrees.size());
    EXPECT_EQ(institute->battleInstitute->normalInstituteItemList.back()->id, store->normalTechnologyTrees.front()->ID)
        << "built from the last node down";

    SupplyManager* supply = SupplyManager::Instance();
    ASSERT_TRUE(supply && supply->supplyNormal && supply->supplyDetails);
    supply->OpenSupplyPanel();
    EXPECT_EQ(supply->supplyNormal->minimumGuaranteeCount, 10);
    EXPECT_EQ(supply->supplyNormal->onePriceAmount, 2000) << "the hospital's price";
}

TEST_F(EquipmentPanelsGameTest, BuyingTheRangeNodeRaisesAGunsRangeTotal) {
    const auto pistol = RowOf<EquipmentAttributeConfig, &EquipmentAttribute::ID>(kPistol);
    ASSERT_TRUE(pistol);
    const auto rangeTotal = [&] {
        return pistol->AttackDistance + store->totalInstituteAttributeList.GetAddAttribute(kRange);
    };
    const float before = rangeTotal();
    store->currentGradeID = 3203;
    Grant(40007, 30);

    BattleInstituteManager::Instance()->OpenInstitutePanel();
    EXPECT_EQ(BattleInstituteManager::Instance()->text_technologyCount->text, "30");
    BattleInstituteItem* item = NodeItem(kRangeNode);
    ASSERT_TRUE(item);
    item->btn_AttributeDetails->Press();
    InstituteItemAttributePanel* popup = item->attributePanelScript.Get();
    ASSERT_TRUE(Shown(popup));
    EXPECT_EQ(popup->text_AttributeValue->text, "+20");
    EXPECT_EQ(popup->text_ActivePrice->text, "30");
    ASSERT_TRUE(Shown(popup->btn_AttributeActive.Get())) << "exactly the price is enough";
    popup->btn_AttributeActive->Press();

    EXPECT_FLOAT_EQ(rangeTotal(), before + 20);
    EXPECT_EQ(store->GetRewardDataCount(40007), 0);
    EXPECT_EQ(TechnologyTreeConfig::StoredRows()[2]->IsActivated, "1");
    EXPECT_FALSE(Shown(popup));
    popup->ButtonAttributeActiveOnClick(false);  // a second buy of the same node
    EXPECT_FLOAT_EQ(rangeTotal(), before + 20);
    BattleInstituteManager::Instance()->CloseInstitutePanel();
    EXPECT_FALSE(BattleInstituteManager::Instance()->institutePanel->activeSelf());
}

TEST_F(EquipmentPanelsGameTest, ANodeWhosePointsWentSinceItWasDrawnIsNotBought) {
    Grant(40007, 20);  // node 51001: grade 3201, 20 points, +5 % attack
    BattleInstituteManager::Instance()->OpenInstitutePanel();
    BattleInstituteItem* item = NodeItem(51001);
    ASSERT_TRUE(item);
    item->btn_AttributeDetails->Press();
    InstituteItemAttributePanel* popup = item->attributePanelScript.Get();
    ASSERT_TRUE(Shown(popup->btn_AttributeActive.Get()));
    Grant(40007, -5);  // spent elsewhere after the pop-up was drawn
    popup->btn_AttributeActive->Press();
    EXPECT_EQ(store->GetRewardDataCount(40007), 15);
    EXPECT_EQ(store->totalInstituteAttributeList.GetAddAttribute(1001), 0.0f);
    EXPECT_EQ(TechnologyTreeConfig::StoredRows()[0]->IsActivated, "0");
}

TEST_F(EquipmentPanelsGameTest, MakingFromABlueprintThenEnhancingShowsTheCostsGreenAndRed) {
    // Blueprint 41012 makes equipment 21200 (quality 2102) for 3300 money and 10 of material 40003.
    Global()->SetMoney(5000 - Global()->GetMoney());
    store->AddBluePrintData(std::make_shared<BluePrintData>(BluePrintData{41012, 1}));
    Grant(40003, 10);
    ProductionPlatformManager::Instance()->OpenProductionPlatformPanel();
    ProductionPlatformItem* entry = ProductionEntry(21200);
    ASSERT_TRUE(entry);
    ASSERT_EQ(entry->consumeList.size(), 3u);
    EXPECT_EQ(entry->GetBluePrintConsume()->text_Amount->text, "<color=green>1</color>/1");
    EXPECT_EQ(entry->GetMoneyConsume()->text_Amount->text, "<color=green>5K</color>/3.3K");
    EXPECT_EQ(entry->consumeList[1]->text_Amount->text, "<color=green>10</color>/10") << "the material is its own";
    ASSERT_TRUE(Shown(entry->btn_Make.Get()));
    entry->btn_Make->Press();

    EXPECT_TRUE(store->GetAlreadyOwnedEquipment(21200));
    EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(21200), 1);
    EXPECT_FALSE(store->CheckBluePrintData(41012));
    EXPECT_EQ(Global()->GetMoney(), 1700);
    EXPECT_EQ(store->GetRewardDataCount(40003), 0);
    EXPECT_EQ(entry->Text_EnhancementLevel->text, "+1");
    // Row 2302: 400 × 1.2 money, 5 of 40003, 5 fragments of 42012; none of the fragments or material held.
    EXPECT_EQ(entry->GetBluePrintFragmentConsume()->text_Amount->text, "<color=red>0</color>/5");
    EXPECT_EQ(entry->GetMoneyConsume()->text_Amount->text, "<color=green>1.7K</color>/480");
    EXPECT_EQ(entry->GetMaterialConsume()->text_Amount->text, "<color=red>0</color>/5");
    EXPECT_FALSE(Shown(entry->btn_Enhancement.Get()));

    store->AddBluePrintFragmentData(std::make_shared<BluePrintFragmentData>(BluePrintFragmentData{42012, 5}));
    Grant(40003, 5);
    ProductionPlatformManager::Instance()->RefreshProductionPlatformPanel();
    EXPECT_EQ(entry->GetBluePrintFragmentConsume()->text_Amount->text, "<color=green>5</color>/5");
    ASSERT_TRUE(Shown(entry->btn_Enhancement.Get()));
    entry->btn_Enhancement->Press();
    EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(21200), 2);
    EXPECT_EQ(Global()->GetMoney(), 1700 - 480);
    EXPECT_FALSE(store->CheckBluePrintFragmentData(42012));
    EXPECT_EQ(store->GetRewardDataCount(40003), 0);
    EXPECT_EQ(entry->Text_EnhancementLevel->text, "+2");
}

TEST_F(EquipmentPanelsGameTest, AMakeWhoseMoneyWentSinceTheButtonWasDrawnChangesNothing) {
    Global()->SetMoney(3300 - Global()->GetMoney());
    store->AddBluePrintData(std::make_shared<BluePrintData>(BluePrintData{41012, 1}));
    Grant(40003, 10);
    ProductionPlatformManager::Instance()->OpenProductionPlatformPanel();
    ProductionPlatformItem* entry = ProductionEntry(21200);
    ASSERT_TRUE(entry && Shown(entry->btn_Make.Get()));
    Global()->SetMoney(-1);
    entry->btn_Make->Press();
    EXPECT_FALSE(store->GetAlreadyOwnedEquipment(21200));
    EXPECT_TRUE(store->CheckBluePrintData(41012));
    EXPECT_EQ(store->GetRewardDataCount(40003), 10);
    EXPECT_EQ(Global()->GetMoney(), 3299);
    EXPECT_FALSE(Shown(entry->btn_Make.Get()));
}

TEST_F(EquipmentPanelsGameTest, ATenDrawIsGrantedWholeWhenTheSceneIsLeftMidReveal) {
    engine::Random::InitState(99);
    SupplyManager* supply = SupplyManager::Instance();
    supply->OpenSupplyPanel();
    const int price = supply->supplyNormal->tenPriceAmount;
    Global()->SetMoney(price - Global()->GetMoney());
    const auto fragmentsHeld = [this] {
        int sum = 0;
        for (const auto& f : store->bluePrintFragmentDataList) sum += f->bluePrintFragmentCount;
        return sum;
    };
    const int fragmentsBefore = fragmentsHeld();
    supply->supplyNormal->btn_Ten->Press();
    EXPECT_EQ(Global()->GetMoney(), 0);
    SupplyDetails* view = supply->supplyDetails.Get();
    ASSERT_EQ(view->results.size(), 10u);
    int expectedFragments = 0;
    int expectedBlueprints = 0;
    for (const SupplyResult& r : view->results) {
        ASSERT_TRUE(r.equipment) << r.goodsId;
        const bool made = store->GetAlreadyOwnedEquipment(r.equipment->ID);
        if (r.isFragment)
            expectedFragments += r.amount;
        else if (r.turnedIntoFragments)
            expectedFragments += r.fragments;
        else if (made)
            expectedFragments +=
                RowOf<EquipmentQualityConfig, &EquipmentQuality::ID>(r.equipment->Quality)->BlueprintFragment;
        else
            expectedBlueprints += r.amount;
    }
    StepSeconds(2.5f);  // past the 1.4 s animation: a few cells are revealed, not all
    EXPECT_GT(view->index, 0);
    EXPECT_LT(view->index, 10);

    HudLink::BackToMainScene();
    ASSERT_TRUE(WaitPlayable(BuildIndex(SceneId::Hospital)));
    int blueprints = 0;
    for (const auto& b : store->bluePrintDataList) blueprints += b->bluePrintCount;
    EXPECT_EQ(fragmentsHeld() - fragmentsBefore, expectedFragments);
    EXPECT_EQ(blueprints, expectedBlueprints);
    EXPECT_GT(expectedFragments + expectedBlueprints, 0);
}

// The result view covers the deployment panel's tabs: a tap on its Continue reaches the button, which closes it.
TEST_F(EquipmentPanelsGameTest, ATenDrawsResultsAreLeftByATapOnContinue) {
    engine::Random::InitState(5);
    store->isFirstEnter = false;  // the guided first battle hides the tabs
    Deployment()->BackCombatDeploymentPanel();
    ASSERT_TRUE(Shown(Deployment()->btn_Supply.Get()));
    Deployment()->btn_Supply->Press();
    SupplyManager* supply = SupplyManager::Instance();
    ASSERT_TRUE(supply->supplyPanel->activeInHierarchy());
    Global()->SetMoney(supply->supplyNormal->tenPriceAmount);
    supply->supplyNormal->btn_Ten->Press();
    SupplyDetails* view = supply->supplyDetails.Get();
    ASSERT_TRUE(StepUntil([view] { return view->isFinish; }, 10));
    SupplySpecialShow* show = view->supplySpecialShow.Get();
    engine::Vector2 corners[4];
    const auto tap = [&](engine::Button* button) {
        engine::RectTransformUtility::GetScreenCorners(button->gameObject()->GetComponent<engine::RectTransform>(),
                                                       corners);
        const engine::Vector2 centre = (corners[0] + corners[2]) * 0.5f;
        engine::Input::FeedPointerDown(centre);
        StepFrame();
        engine::Input::FeedPointerUp(centre);
        StepFrames(2);
    };
    if (show->gameObject()->activeInHierarchy()) tap(show->btn_Continue.Get());
    EXPECT_FALSE(show->gameObject()->activeInHierarchy());
    ASSERT_TRUE(Shown(view->btn_Continue.Get()));
    tap(view->btn_Continue.Get());
    EXPECT_FALSE(view->obj_Details->activeInHierarchy()) << "the tap reached Continue";
    EXPECT_TRUE(supply->supplyPanel->activeInHierarchy()) << "back on the supply machines";
}

using testsupport::PngImage;
using testsupport::Rgba;

using testsupport::PixelsLike;

TEST_F(EquipmentPanelsGameTest, TheInstituteAndATenDrawAppearOnScreen) {
    ASSERT_TRUE(testsupport::UseOffscreenBackend());
    const auto shoot = [&](const std::string& name) {
        return testsupport::Shoot(data.path(), name, [this] { StepFrame(); });
    };

    store->currentGradeID = 3205;
    Grant(40007, 100);
    BattleInstituteManager::Instance()->OpenInstitutePanel();
    NodeItem(51001)->btn_AttributeDetails->Press();
    const PngImage institute = shoot("institute.png");
    EXPECT_GT(PixelsLike(institute, {0x40, 0x80, 0xC0, 255}), 2000) << "the nodes";
    EXPECT_GT(PixelsLike(institute, {0x40, 0xA0, 0x40, 255}), 1000) << "an available buy button";
    BattleInstituteManager::Instance()->CloseInstitutePanel();

    engine::Random::InitState(5);
    SupplyManager* supply = SupplyManager::Instance();
    supply->OpenSupplyPanel();
    Global()->SetMoney(supply->supplyNormal->tenPriceAmount);
    supply->supplyNormal->btn_Ten->Press();
    SupplyDetails* view = supply->supplyDetails.Get();
    ASSERT_TRUE(StepUntil(
        [view] {
            SupplySpecialShow* show = view->supplySpecialShow.Get();
            if (show && show->gameObject()->activeInHierarchy()) show->btn_Continue->Press();
            return view->isFinish;
        },
        10));
    const PngImage ten = shoot("ten-draw.png");
    EXPECT_GT(PixelsLike(ten, {0x8A, 0x8F, 0x99, 255}), 10 * 2000) << "ten quality frames";
}

}  // namespace
}  // namespace gg
