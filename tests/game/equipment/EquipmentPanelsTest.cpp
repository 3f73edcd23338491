// The panels between battles on the shipped tables, built as the battle scene builds them: cost lines, the
// production entries at their top level, the institute's totals and pause, the draws' presentation and buttons.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/LevelManager.h"
#include "data/GlobalData.h"
#include "data/MultilingualConfig.h"
#include "data/config/AttributeNameConfig.h"
#include "data/config/EquipmentAttributeConfig.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "data/config/GashaponFreeConfig.h"
#include "data/config/GashaponPayConfig.h"
#include "data/config/SynthesisConfig.h"
#include "data/config/TechnologyTreeConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "equipment/BattleInstituteManager.h"
#include "equipment/Consume.h"
#include "equipment/InstituteItemAttributePanel.h"
#include "equipment/ProbabilityPanel.h"
#include "equipment/ProductionEquipmentShow.h"
#include "equipment/ProductionPlatformItem.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/ResourceData.h"
#include "equipment/SupplyDetails.h"
#include "equipment/SupplyManager.h"
#include "equipment/SupplyNormal.h"
#include "equipment/SupplyPanel.h"
#include "equipment/SupplySpecialShow.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "equipment/TableRows.h"
#include "equipment/TotalBattleInstituteAttribute.h"
#include "game/data/TableTestSupport.h"
#include "scenes/UIKit.h"
#include "scenes/battle/EquipmentPanels.h"

using namespace engine;

namespace gg {
namespace {

// Drives the between-battle panels against loaded table rows and checks what they display and what
// they change in the player's holdings. SetUp loads the tables first, then creates GlobalData for
// the money and ResourceData for materials, blueprints and fragments, starting from zero money.
// Most tests call BuildPanels, reach a panel through its manager's Instance(), press its buttons
// and compare texts, visibility and the two stores. Animated parts are read after stepping time.
// The cost lines need no panels: ConsumeLineTest fills a lone Consume from a list of cases.
class EquipmentPanelsTest : public testing::TableTest {
public:
    void SetUp() override {
        TableTest::SetUp();
        LoadAndWait(MakeTable<EquipmentConfig>());
        LoadAndWait(MakeTable<EquipmentBlueprintConfig>());
        LoadAndWait(MakeTable<EquipmentQualityConfig>());
        LoadAndWait(MakeTable<EquipmentStrengthenConfig>());
        LoadAndWait(MakeTable<EquipmentAttributeConfig>());
        LoadAndWait(MakeTable<SynthesisConfig>());
        LoadAndWait(MakeTable<GashaponFreeConfig>());
        LoadAndWait(MakeTable<GashaponPayConfig>());
        LoadAndWait(MakeTable<AttributeNameConfig>());
        LoadAndWait(MakeTable<TechnologyTreeConfig>());
        GameObject* data = GameObject::Create("Data");
        global = data->AddComponent<GlobalData>();
        store = data->AddComponent<ResourceData>();
        // SetMoney adds to the balance, so adding its negative leaves 0. That is why a later
        // SetMoney(500) means exactly 500 held.
        global->SetMoney(-global->GetMoney());
    }
    /// The panels as the battle scene builds them, started.
    void BuildPanels() {
        scenes::BuildEquipmentPanels(scenes::OverlayCanvas("Canvas", nullptr, 5)->transform());
        // The step gives the new components their first frame before a test touches them.
        StepFrame();
    }
    void Grant(int id, int count) { store->AddRewardData(std::make_shared<RewardData>(RewardData{id, count})); }
    void GrantFragments(int id, int count) {
        store->AddBluePrintFragmentData(std::make_shared<BluePrintFragmentData>(BluePrintFragmentData{id, count}));
    }
    // The whole parent chain counts, so an active child of a closed panel is not shown. A null
    // reference counts as not shown too.
    static bool Shown(const Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    static bool Shown(const GameObject* go) { return go && go->activeInHierarchy(); }

    // These are public, like the grant helpers, because the lambdas in ConsumeCases stand outside
    // the class and reach them through a fixture reference.
    GlobalData* global = nullptr;
    ResourceData* store = nullptr;
};

// --- cost lines ------------------------------------------------------------------------------------------------

struct ConsumeCase {
    std::string name;
    // Puts the holdings in place and runs before fill, on a fixture whose SetUp has finished.
    std::function<void(EquipmentPanelsTest&)> hold;
    std::function<void(Consume&)> fill;
    std::string text;
    bool flag;  // isCanMake for price and blueprint lines, isCanEnhancement for the others
    // The default -1 skips the count check, for a case that makes no claim about it.
    int count = -1;
};

// Returns a copy, so a caller can't alter the stored row through it. It needs the equipment table
// loaded, so it may be called only from inside a case's lambda.
Equipment PistolC() {
    return *EquipmentConfig::StoredRows()[0];  // 21100, quality 2101, blueprint 41011
}

// GoogleTest evaluates this list while it sets up the parameterized tests, before any SetUp has
// loaded a table. Rows may therefore be read only inside the lambdas, which run during the test; a
// StoredRows() call directly in the list would come too early.
std::vector<ConsumeCase> ConsumeCases() {
    // The amount is captured by value because the inner lambda is kept in the case and runs long
    // after this call has returned.
    const auto money = [](int amount) { return [amount](EquipmentPanelsTest& t) { t.global->SetMoney(amount); }; };
    return {
        {"MoneyEqualToThePriceIsGreen", money(500), [](Consume& c) { c.SetConsume(40001, "", 500); },
         "<color=green>500</color>/500", true, 500},
        {"MoneyShortOfThePriceIsRedAndLeavesTheFlag", money(499), [](Consume& c) { c.SetConsume(40001, "", 500); },
         "<color=red>499</color>/500", false, 500},
        {"AMaterialPriceCountsTheMaterial",
         [](EquipmentPanelsTest& t) {
             // Money far above the price of 5 makes the case telling: a line that counted money
             // instead of the material would come out green.
             t.global->SetMoney(5000);
             t.Grant(40003, 4);
         },
         [](Consume& c) { c.SetConsume(40003, "", 5); }, "<color=red>4</color>/5", false, 5},
        {"ABlueprintEntryOfCountZeroIsHeld",
         [](EquipmentPanelsTest& t) {
             // The entry's presence is what counts, not its number: a count of 0 still shows 1/1.
             // The expected count of 1500 is the recipe's money price, not the 1 in the text.
             t.store->bluePrintDataList.push_back(std::make_shared<BluePrintData>(BluePrintData{41011, 0}));
         },
         [](Consume& c) { c.SetBluePrintConsume(*EquipmentBlueprintConfig::StoredRows()[0], PistolC()); },
         "<color=green>1</color>/1", true, 1500},
        {"ARecipeWithoutMoneyLeavesTheCount", [](EquipmentPanelsTest&) {},
         [](Consume& c) {
             // Works on a copy, so changing the price leaves the table's shared row as loaded.
             EquipmentBlueprint noMoney = *EquipmentBlueprintConfig::StoredRows()[0];
             noMoney.Prize = "40003";
             noMoney.Amount = "5";
             // 7 matches neither the material amount 5 nor the 1 in the text, so finding it
             // afterwards proves that count was not written.
             c.count = 7;
             c.SetBluePrintConsume(noMoney, PistolC());
         },
         "<color=red>0</color>/1", false, 7},
        {"FragmentsNeverHeldAreRed", [](EquipmentPanelsTest&) {},
         [](Consume& c) { c.SetBluePrintFragmentConsume(*EquipmentBlueprintConfig::StoredRows()[0], PistolC(), 1); },
         "<color=red>0</color>/5", false},
        {"LevelZeroReadsRow2301", money(10), [](Consume& c) { c.SetMoneyConsume(0, 2101); },
         "<color=green>10</color>/0", true, 0},
        {"LevelFourReadsRow2305TimesTheQuality", money(2000), [](Consume& c) { c.SetMoneyConsume(4, 2102); },
         "<color=green>2K</color>/1.98K", true, 1980},
        {"TheMaterialOfRow2307", [](EquipmentPanelsTest& t) { t.Grant(40004, 45); },
         [](Consume& c) { c.SetMaterialConsume(6); }, "<color=green>45</color>/30", true, 30},
    };
}

class ConsumeLineTest : public EquipmentPanelsTest, public ::testing::WithParamInterface<ConsumeCase> {};

TEST_P(ConsumeLineTest, ShowsHeldAndNeededAndSetsItsFlag) {
    const ConsumeCase& c = GetParam();
    GameObject* line = GameObject::Create("Consume");
    auto* consume = line->AddComponent<Consume>();
    consume->text_Amount = GameObject::Create("Amount", line->transform())->AddComponent<Text>();
    // Holdings come first because the line compares them with the need at the moment it is filled.
    c.hold(*this);
    c.fill(*consume);
    EXPECT_EQ(consume->text_Amount->text, c.text);
    // A line sets one of the two flags according to its kind, so joining them lets one check serve
    // both kinds. For an expected false, both have to be off.
    EXPECT_EQ(consume->isCanMake || consume->isCanEnhancement, c.flag);
    if (c.count >= 0) EXPECT_EQ(consume->count, c.count);
}

// The last argument names each test after its case, so case names have to be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Lines, ConsumeLineTest, ::testing::ValuesIn(ConsumeCases()),
                         [](const auto& info) { return info.param.name; });

// --- production ----------------------------------------------------------------------------------------------------

TEST_F(EquipmentPanelsTest, EnhancingFromNineToTenPaysRow2310AndShowsTheMaximum) {
    BuildPanels();
    // The cost row is 2301 plus the current level, so level 9 pays from row 2310, as level 0 reads
    // 2301 and level 4 reads 2305.
    store->SetAlreadyOwnedEquipmentEnhancementLevel(21100, 9);  // the new player's pistol
    // The money, the 45 of 40005 and the 50 fragments are exactly one step's price, so a
    // successful press has to bring all three to zero.
    global->SetMoney(17200);
    Grant(40005, 45);
    GrantFragments(42011, 50);
    ProductionPlatformManager::Instance()->OpenProductionPlatformPanel();
    ProductionPlatformItem* entry =
        ProductionPlatformManager::Instance()->productionEquipmentShowList[0]->productionPlatformItemList[5].Get();
    // The pistol is the first row of the table but the sixth entry on its page. The test stops
    // here if that order changes, since all later amounts belong to 21100.
    ASSERT_EQ(entry->equipmentID, 21100);
    EXPECT_EQ(entry->Text_EnhancementLevel->text, "+9");
    ASSERT_TRUE(Shown(entry->btn_Enhancement.Get()));

    // Fragments spent after the button was drawn: the press pays nothing and raises nothing.
    store->ReduceBluePrintFragmentData(42011, 1);
    entry->btn_Enhancement->Press();
    EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(21100), 9);
    EXPECT_EQ(global->GetMoney(), 17200);
    EXPECT_EQ(store->GetRewardDataCount(40005), 45);
    EXPECT_EQ(store->GetBluePrintFragmentDataCount(42011), 49);
    // The refused press also redraws the entry: the button is gone without a refresh from the
    // test.
    EXPECT_FALSE(Shown(entry->btn_Enhancement.Get()));

    GrantFragments(42011, 1);
    // The grant changes only the store; the redraw then finds 49 + 1 = 50 fragments and offers the
    // button again.
    ProductionPlatformManager::Instance()->RefreshProductionPlatformPanel();
    ASSERT_TRUE(Shown(entry->btn_Enhancement.Get()));
    entry->btn_Enhancement->Press();
    EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(21100), 10);
    EXPECT_EQ(global->GetMoney(), 0);
    EXPECT_EQ(store->GetRewardDataCount(40005), 0);
    // Spending the last fragment removes the entry itself, so the check for its presence fails
    // rather than finding a count of 0.
    EXPECT_FALSE(store->CheckBluePrintFragmentData(42011));
    EXPECT_TRUE(Shown(entry->Text_EnhancementMax.Get()));
    EXPECT_FALSE(Shown(entry->btn_Enhancement.Get()));
    EXPECT_FALSE(Shown(entry->consumeTran.Get()));
    entry->EnhanceAction();  // pressed again somehow: past the top nothing is paid
    EXPECT_EQ(store->GetAlreadyOwnedEquipmentEnhancementLevel(21100), 10);
}

TEST_F(EquipmentPanelsTest, TheLastEntrysPreviewScrollsItsPageAndSwitchingPagesFoldsThem) {
    BuildPanels();
    ProductionPlatformManager* platform = ProductionPlatformManager::Instance();
    platform->OpenProductionPlatformPanel();
    ProductionEquipmentShow* page = platform->productionEquipmentShowList[0].Get();
    ProductionPlatformItem* last = page->productionPlatformItemList[5].Get();
    last->btn_OpenAttributePanel->Press();
    EXPECT_TRUE(last->isOpenAttributePanel);
    EXPECT_TRUE(Shown(last->selectImage.Get()));
    EXPECT_FLOAT_EQ(last->scrollPosition.y, 0.0f) << "1 - 0.2 × 5 clamps to 0";
    EXPECT_FLOAT_EQ(last->equipmentObj->sizeDelta().y, 960);
    // The flag, highlight, scroll position and height are checked right after the press, but the
    // preview's vertical scale is animated and reaches 1 only with time.
    StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(last->attributeShow->localScale().y, 1.0f);

    platform->ChangeProductionPlatformPanel(1);
    EXPECT_FALSE(page->gameObject()->activeSelf());
    EXPECT_TRUE(platform->productionEquipmentShowList[1]->gameObject()->activeSelf());
    EXPECT_FALSE(last->isOpenAttributePanel);
    // Folding by a page switch takes effect at once: no time is stepped between the switch and
    // this check.
    EXPECT_FLOAT_EQ(last->attributeShow->localScale().y, 0.0f);
}

// --- institute -----------------------------------------------------------------------------------------------------

TEST_F(EquipmentPanelsTest, InstituteTotalsSumFractionsAndPlainCountsAndInitOnlyOnce) {
    TotalBattleInstituteAttribute totals;
    totals.Init();
    const std::size_t rows = totals.AttributeNameList.size();
    // Without this, an Init that loads nothing would pass the comparison below as 0 == 0.
    ASSERT_GT(rows, 0u);
    totals.Init();
    EXPECT_EQ(totals.AttributeNameList.size(), rows);
    // Percent attributes are added as fractions, so 5% goes in as 0.05, while 1010 below takes
    // plain counts. The totals add whatever they are given, so the caller has to do the division.
    totals.AddAttribute(1001, 5 / 100.0f);
    totals.AddAttribute(1001, 10 / 100.0f);
    totals.AddAttribute(1010, 2);
    totals.AddAttribute(1010, 3);
    // No row has the id 4242, so the amount is dropped and reading it back gives 0.
    totals.AddAttribute(4242, 9);
    EXPECT_FLOAT_EQ(totals.GetAddAttribute(1001), 0.05f + 0.10f);
    EXPECT_FLOAT_EQ(totals.GetAddAttribute(1010), 5);
    EXPECT_EQ(totals.GetAddAttribute(4242), 0.0f);
    // The sum of 0.15 is kept in the config table's shared row, not in a private copy, so other
    // readers of that row see it too.
    EXPECT_EQ(AttributeNameConfig::StoredRows()[0]->Addition, totals.GetAddAttribute(1001)) << "the table's own row";
}

TEST_F(EquipmentPanelsTest, NodeValuesReadAsPercentSecondsOrPlus) {
    // The attribute decides the form: 1001 gets a sign and a percent mark, 1013 a seconds mark and
    // no plus, the others a bare plus. A node's Count is already in whole percent here, so 5 reads
    // "+5%", unlike the 0.05 that the totals take.
    const struct {
        int attribute;
        float count;
        const char* text;
    } cases[] = {
        {1001, 5, "+5%"}, {1013, 0.5f, "0.5S"}, {1013, -0.1f, "-0.1S"}, {1010, 20, "+20"}, {1018, 300, "+300"}};
    for (const auto& c : cases) {
        const TechnologyTree node{.ID = 1, .Attribute = c.attribute, .Count = c.count};
        // Stays null if no row has the id. Holding the shared pointer keeps the row alive while
        // ValueText uses the raw one.
        std::shared_ptr<AttributeName> attribute;
        for (const auto& row : AttributeNameConfig::StoredRows())
            if (row->ID == c.attribute) attribute = row;
        EXPECT_EQ(InstituteItemAttributePanel::ValueText(node, attribute.get()), c.text) << c.attribute;
    }
}

TEST_F(EquipmentPanelsTest, TheInstitutePausesTheBattleAndClosingOnAFinalLevelKeepsTheTimerOff) {
    // The institute is never handed this object or its LevelManager, yet opening and closing it
    // switches their flags.
    auto* run = GameObject::Create("Battle")->AddComponent<SynthesisEquipmentManager>();
    auto* level = run->gameObject()->AddComponent<LevelManager>();
    BuildPanels();
    BattleInstituteManager* institute = BattleInstituteManager::Instance();
    // 30070 is the final level and 30010 an ordinary one. Battle time resumes after both, but the
    // level timer only after 30010.
    for (const int current : {30070, 30010}) {
        SCOPED_TRACE(current);
        level->currentLevel = current;
        // Both flags are set again on each pass, because closing on 30070 has left isTimeLevel
        // false and the check after opening would then prove nothing.
        run->isAccumulateBattleTime = true;
        level->isTimeLevel = true;
        institute->OpenInstitutePanel();
        EXPECT_FALSE(run->isAccumulateBattleTime);
        EXPECT_FALSE(level->isTimeLevel);
        institute->btn_Close->Press();
        EXPECT_TRUE(run->isAccumulateBattleTime);
        EXPECT_EQ(level->isTimeLevel, current != 30070);
    }
    std::vector<bool> calls;
    // The callback holds a reference to the local list, so it must not be called after this test
    // body ends.
    institute->battleFreeze = [&calls](bool freeze) { calls.push_back(freeze); };
    institute->OpenInstitutePanel();
    institute->CloseInstitutePanel();
    EXPECT_EQ(calls, (std::vector<bool>{true, false})) << "the battle's freeze service, once it is set";
}

// --- supply presentation and buttons -----------------------------------------------------------------------------

TEST_F(EquipmentPanelsTest, AFirstHighBlueprintPausesTheTenRevealUntilTheShowsContinue) {
    BuildPanels();
    SupplyDetails* view = SupplyManager::Instance()->supplyDetails.Get();
    // A fragment, then 41014 (quality 2104, never held), then eight common blueprints.
    std::vector<int> goods{42011, 41014};
    // Eight of these bring the goods to ten, matching the ten counts passed to the draw.
    for (int i = 0; i < 8; ++i) goods.push_back(41021);
    view->TenPrizeDraw(goods, std::vector<int>(10, 1), false);
    // The call itself puts the goods into the store; the timed reveal that follows only displays
    // them.
    EXPECT_TRUE(store->CheckBluePrintData(41014)) << "granted at the draw";
    EXPECT_EQ(store->GetBluePrintFragmentDataCount(42011), 1);

    // Cells follow at 0.4 s intervals after the first, so the second is due at 1.8 s. Stepping
    // 1.45 s and then 0.4 s reaches 1.85 s, just past it.
    StepSeconds(1.45f);  // the first cell at 1.4 s
    EXPECT_EQ(view->index, 1);
    StepSeconds(0.4f);
    EXPECT_EQ(view->index, 2);
    // The index has already moved past the blueprint's cell when the pause begins, so it reads 2
    // while that cell, supplyItem[1], is still hidden.
    ASSERT_TRUE(view->isPause);
    SupplySpecialShow* show = view->supplySpecialShow.Get();
    EXPECT_TRUE(Shown(show));
    EXPECT_TRUE(Shown(show->supplyQualityList[0].Get()));
    EXPECT_FALSE(Shown(show->supplyQualityList[1].Get()));
    EXPECT_FALSE(Shown(view->supplyItem[1].Get()));
    // Five intervals fit into these 2 s, so a reveal that ignored the pause would have moved on.
    StepSeconds(2);
    EXPECT_EQ(view->index, 2) << "held while the show is open";

    show->btn_Continue->Press();
    EXPECT_FALSE(view->isPause);
    EXPECT_TRUE(Shown(view->supplyItem[1].Get()));
    StepSeconds(0.45f);
    EXPECT_EQ(view->index, 3);
    // Seven cells remain at 0.4 s each, 2.8 s in all, so 4 s is enough to finish.
    StepSeconds(4);
    EXPECT_TRUE(view->isFinish);
    EXPECT_TRUE(Shown(view->btn_Continue.Get()));
    view->btn_Continue->Press();
    EXPECT_FALSE(Shown(view->obj_Details.Get()));
}

TEST_F(EquipmentPanelsTest, AHeldBlueprintNotYetMadeComesAsFragmentsWithTheNotice) {
    BuildPanels();
    // The blueprint is held but its equipment has not been made, which is the case that turns a
    // repeated draw into fragments.
    store->AddBluePrintData(std::make_shared<BluePrintData>(BluePrintData{41015, 1}));  // quality 2105: 30 fragments
    SupplyDetails* view = SupplyManager::Instance()->supplyDetails.Get();
    view->OnePrizeDraw(41015, 1, true);
    EXPECT_EQ(store->GetBluePrintFragmentDataCount(42015), 30);
    // The repeat gives only the 30 fragments of 42015; the held blueprint's count stays at 1.
    EXPECT_EQ(store->GetBluePrintDataCount(41015), 1);
    StepSeconds(1.5f);
    EXPECT_TRUE(Shown(view->tip.Get()));
    // The show belongs to a blueprint's first arrival, so this repeat gets the notice alone.
    EXPECT_FALSE(Shown(view->supplySpecialShow.Get()));
    EXPECT_EQ(view->supplyOneItem->amountText->text, "X30");
    EXPECT_TRUE(view->isFinish);
}

TEST_F(EquipmentPanelsTest, ProbabilitiesComeFromTheBaseWeights) {
    BuildPanels();
    // Each row also carries the same second value of 3. Shares taken from it would be 3 / 30 = 10%
    // per row, so the expected figures can only come from InitialWeight, whose sum is 100.
    std::vector<GashaponDetails> table;
    for (int weight : {30, 20, 50, 0, 0, 0, 0, 0, 0, 0})
        table.push_back({std::make_shared<Gashapon>(Gashapon{.InitialWeight = weight}), 3});
    ProbabilityPanel* panel = SupplyManager::Instance()->supplyNormal->probabilityPanel.Get();
    panel->SetProbability(table, false);
    EXPECT_EQ(panel->probabilityA->text, "50%");
    EXPECT_EQ(panel->probabilityAFragment->text, "50%");
    // This label writes its zero with a space, and the comparison is literal.
    EXPECT_EQ(panel->probabilityBFragment->text, "0 %");
    EXPECT_EQ(panel->probabilitySSS->text, "0%");
    // The total grows from 100 to 200, so a weight of 50 now reads 25% and the new 100 reads 50%.
    // The row is held by pointer, so the change shows without rebuilding the table.
    table[5].gashapon->InitialWeight = 100;
    panel->SetProbability(table, true);
    EXPECT_EQ(panel->probabilitySSS->text, "25%");
    EXPECT_EQ(panel->probabilitySFragment->text, "50%");
    EXPECT_EQ(panel->probabilityD->text, "0%");
}

TEST_F(EquipmentPanelsTest, ADrawWithoutTheMoneyShowsTheTipAndChangesNothing) {
    BuildPanels();
    SupplyManager::Instance()->OpenSupplyPanel();
    SupplyNormal* normal = SupplyManager::Instance()->supplyNormal.Get();
    // From a balance of 0 this leaves the player exactly one short of the price.
    global->SetMoney(normal->onePriceAmount - 1);
    normal->btn_One->Press();
    // A refused draw must not count towards the guarantee either.
    EXPECT_EQ(store->guaranteeCount, 0);
    EXPECT_TRUE(store->bluePrintDataList.empty() && store->bluePrintFragmentDataList.empty());
    EXPECT_EQ(global->GetMoney(), normal->onePriceAmount - 1);
    // Finds the tip by its text key and table among all such components in the scene, so a second
    // copy would be counted as well.
    const auto tips = [] {
        int shown = 0;
        for (const MultilingualConfig* text : FindObjectsOfType<MultilingualConfig>())
            if (text->key == "1087" && text->languageTableName == "BattleNormalTable") ++shown;
        return shown;
    };
    EXPECT_EQ(tips(), 1) << "the normal machine's short-money tip";
    // Adds the missing 1, so the balance equals the price: equality is enough to draw, and nothing
    // is left.
    global->SetMoney(1);
    normal->btn_One->Press();
    EXPECT_EQ(store->guaranteeCount, 1);
    EXPECT_EQ(global->GetMoney(), 0);
}

TEST_F(EquipmentPanelsTest, PricesFollowTheRestaurantAndTheLayoutTheScreen) {
    // Set before the panels are built, because the prices read below are chosen without any later
    // refresh.
    PlayerPrefs::SetInt("sceneIndex", 3);
    BuildPanels();
    SupplyNormal* normal = SupplyManager::Instance()->supplyNormal.Get();
    // The expected price is looked up by row id, so the test checks which row is used and still
    // holds if the table's amounts change.
    EXPECT_EQ(normal->tenPriceAmount, static_cast<int>(RowOf<SynthesisConfig, &Synthesis::ID>(49012)->Value));
    EXPECT_EQ(normal->onePriceAmount, static_cast<int>(RowOf<SynthesisConfig, &Synthesis::ID>(49009)->Value));
    auto* layout = GameObject::Create("Layout")->AddComponent<SupplyPanel>();
    // Each size has a different x, so reading x alone tells which one was chosen.
    layout->ipadSize = {1, 1};
    layout->longSize = {2, 2};
    layout->normalSize = {3, 3};
    // The screen's proportions differ in the three calls: 2048 / 1536 is about 1.33, 2340 / 1080
    // about 2.17 and 1920 / 1080 about 1.78, giving the ipad, long and normal sizes in turn.
    EXPECT_EQ(layout->SizeFor(1536, 2048).x, 1);
    EXPECT_EQ(layout->SizeFor(1080, 2340).x, 2);
    EXPECT_EQ(layout->SizeFor(1080, 1920).x, 3);
}

}  // namespace
}  // namespace gg
