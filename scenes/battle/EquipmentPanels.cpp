/*
 * Builds the widget trees for the production platform, the supply draws and the institute, and
 * stores pointers to them in the fields their managers and components read. BuildEquipmentPanels
 * makes one stretched root, puts the shared sprite config under it and then runs the three
 * builders in turn. Each manager sits on its own object beside its panel, so hiding a panel leaves
 * its manager active. Production rows, institute items and tips are not built here; the managers
 * and pages receive factory functions and create them on demand. RaiseSupplyResults is a separate
 * second step, because it moves two finished views out of this root.
 */
#include "scenes/battle/EquipmentPanels.h"

#include <string>

#include "data/MultilingualConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "equipment/BattleInstitute.h"
#include "equipment/BattleInstituteItem.h"
#include "equipment/BattleInstituteManager.h"
#include "equipment/Consume.h"
#include "equipment/InstituteItemAttributePanel.h"
#include "equipment/ProbabilityPanel.h"
#include "equipment/ProductionEquipmentShow.h"
#include "equipment/ProductionPlatformItem.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/ProductionSelectItemContent.h"
#include "equipment/SupplyDetails.h"
#include "equipment/SupplyItem.h"
#include "equipment/SupplyManager.h"
#include "equipment/SupplyNormal.h"
#include "equipment/SupplyPanel.h"
#include "equipment/SupplySenior.h"
#include "equipment/SupplySpecialShow.h"
#include "scenes/UIKit.h"

namespace gg::scenes {
namespace {

using namespace engine;

// Sizes both the row of production pages with their tabs and each grade's icon list, so a page
// index from 0 to 6 also fits those lists.
constexpr int kKinds = 7;
// How long a tip stays on screen before its object is destroyed.
constexpr float kTipSeconds = 1.5f;

// Starts with empty text; the component that receives the pointer fills it in later.
Text* Label(const std::string& name, Transform* parent, const RectDef& rect, int size = 22) {
    return MakeText(name, parent, rect, {.text = "", .fontSize = size});
}

/// A text that shows one entry of `table`; code changes the entry it shows.
MultilingualConfig* LocalizedLabel(const std::string& name, Transform* parent, const RectDef& rect,
                                   const std::string& table) {
    MultilingualConfig* label = Localize(Label(name, parent, rect), table, "9999");
    label->languageTableName = table;
    return label;
}

Button* SmallButton(const std::string& name, Transform* parent, const RectDef& rect, const std::string& text = "") {
    return MakeButton(name, parent, rect, "Equip_Button", {.text = text, .fontSize = 22});
}

/// The content of a scroll list: hangs from the top of its view and stacks its children downwards.
GameObject* ListContent(const std::string& name, Transform* view) {
    // The anchors stretch the content over the view's width, while its height starts at zero. With
    // the pivot at the top edge, any later growth goes downwards and the first row stays at the
    // top.
    GameObject* content =
        UIObject(name, view, {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 0}});
    auto* stack = content->AddComponent<VerticalLayoutGroup>();
    stack->childAlignment = TextAnchor::UpperCenter;
    stack->spacing = 10;
    // With forced expansion off, spare room is not shared out among the rows as extra spacing.
    stack->childForceExpandWidth = false;
    stack->childForceExpandHeight = false;
    // Gives the content the height its rows ask for. Without it the height would stay zero and the
    // ScrollRect would have nothing to scroll through.
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    return content;
}

// Returns its argument so that an object can be created, hidden and assigned in a single
// expression.
GameObject* Hidden(GameObject* go) {
    go->SetActive(false);
    return go;
}

/// The icons the panels draw with, when the battle scene brings none of its own yet.
void EnsureEquipmentSprites(Transform* parent) {
    // The search includes inactive objects, so a config that sits on a disabled object still
    // counts and no second one is made.
    if (FindObjectOfType<EquipmentSpriteConfig>(true)) return;
    auto* sprites = GameObject::Create("EquipmentSpriteConfig", parent)->AddComponent<EquipmentSpriteConfig>();
    // One placeholder name fills all six slots, so an index from 0 to 5 is valid in the three
    // quality lists and the grade list alike.
    const EquipmentSpriteConfig::SpriteList six(6, "Equip_Quality");
    sprites->equipmentQualityBigSprites = six;
    sprites->equipmentQualitySmallSprites = six;
    sprites->equipmentGradeSpriteList = six;
    sprites->bluePrintQualitySprites = six;
    for (auto* list :
         {&sprites->Grade_1_equipmentSprites, &sprites->Grade_2_equipmentSprites, &sprites->Grade_3_equipmentSprites,
          &sprites->Grade_4_equipmentSprites, &sprites->Grade_5_equipmentSprites, &sprites->Grade_6_equipmentSprites})
        *list = EquipmentSpriteConfig::SpriteList(kKinds, "Equip_Gun");
    // Attribute icons are picked from 20 slots, so indexes 0 to 19 are covered; the small list is
    // a copy of the big one.
    sprites->equipmentAttributeBigSprites = EquipmentSpriteConfig::SpriteList(20, "Equip_Attribute");
    sprites->equipmentAttributeSmallSprites = sprites->equipmentAttributeBigSprites;
    // Position matters here: 0 is the fragment and 1 the whole blueprint, the same numbers that
    // key those two sprites in the production manager's consumeSpriteList.
    sprites->bluePrintTypeSprites = {"Equip_Fragment", "Equip_Blueprint"};
}

// --- production platform ---------------------------------------------------------------------------------------

Consume* MakeConsume(Transform* parent) {
    // The four icons lie on the same centre, one per kind of cost, so any that are visible
    // together are drawn over each other. The amount sits below them.
    GameObject* line = UIObject("Consume", parent, {.size = {120, 60}});
    auto* consume = line->AddComponent<Consume>();
    consume->iconGoods = MakeImage("IconGoods", line->transform(), {.size = {40, 40}}, "Equip_Goods");
    consume->icon = MakeImage("Icon", line->transform(), {.size = {40, 40}}, "Equip_Blueprint");
    consume->iconEquipment = MakeImage("IconEquipment", line->transform(), {.size = {40, 40}}, "Equip_Gun");
    consume->iconEquipmentFragment = MakeImage("IconFragment", line->transform(), {.size = {40, 40}}, "Equip_Gun");
    consume->text_Amount = Label("Amount", line->transform(), {.position = {0, -24}, .size = {120, 24}}, 18);
    return consume;
}

// Builds one row of a production page. The row's root serves as equipmentObj, while the stretched
// child "Item" holds the visible parts; the selection frame and the attribute area hang from the
// root instead, so hiding or moving "Item" leaves them alone.
ProductionPlatformItem* MakeProductionItem(Transform* parent) {
    GameObject* root = UIObject("ProductionPlatformItem", parent, {.size = {500, 260}});
    auto* item = root->AddComponent<ProductionPlatformItem>();
    Transform* t = root->transform();
    item->equipmentObj = static_cast<RectTransform*>(t);
    item->itemObj = static_cast<RectTransform*>(UIObject("Item", t, Stretch())->transform());
    Transform* inner = item->itemObj->transform();
    item->equipmentImage = MakeImage("Equipment", inner, {.position = {-180, 40}, .size = {100, 100}}, "Equip_Gun");
    item->equipmentBigQualityImage =
        MakeImage("QualityBig", inner, {.position = {-180, 40}, .size = {110, 110}}, "Equip_Quality");
    item->equipmentSmallQualityImage =
        MakeImage("QualitySmall", inner, {.position = {-230, 90}, .size = {30, 30}}, "Equip_Quality");
    item->equipmentGradeImage = MakeImage("Grade", inner, {.position = {-230, -10}, .size = {30, 30}}, "Equip_Quality");
    item->mult_Name = LocalizedLabel("Name", inner, {.position = {0, 100}, .size = {260, 30}}, "GoodsTable");
    // The cost and enhancement captions share one position, as the two action buttons further down
    // do. They are alternatives, and a row that shows both at once would overlap them.
    item->text_Consume = Label("ConsumeLabel", inner, {.position = {-60, 60}, .size = {120, 24}})->gameObject();
    item->text_Enhancement = Label("EnhancementLabel", inner, {.position = {-60, 60}, .size = {120, 24}})->gameObject();
    item->Text_EnhancementLevel = Label("Level", inner, {.position = {-120, 100}, .size = {60, 30}});
    item->Text_EnhancementMax = Hidden(Label("Max", inner, {.position = {100, -60}, .size = {120, 30}})->gameObject());
    item->consumeTran = UIObject("Consumes", inner, {.position = {60, 0}, .size = {360, 70}})->transform();
    // Stores the function itself without calling it; the row can then create as many cost lines as
    // a recipe needs.
    item->consumeObj = MakeConsume;
    item->btn_Make = SmallButton("Btn_Make", inner, {.position = {180, -90}, .size = {120, 50}}, "Make");
    item->btn_Enhancement = SmallButton("Btn_Enhancement", inner, {.position = {180, -90}, .size = {120, 50}}, "+1");
    item->btn_OpenAttributePanel = SmallButton("Btn_Preview", inner, {.position = {-180, -90}, .size = {80, 40}}, "i");
    item->selectImage = Hidden(MakeImage("Select", t, Stretch(), "Equip_Select")->gameObject());
    // Centred 200 below the row's middle and 400 high, this area spans 0 to -400, while the row
    // ends at -130. When shown it covers the row's lower half and reaches 270 beyond its bottom
    // edge.
    item->attributeShow =
        Hidden(UIObject("AttributeShow", t, {.position = {0, -200}, .size = {480, 400}}))->transform();
    return item;
}

// Builds the panel with seven pages, one per equipment kind. The tab buttons are children of the
// panel and not of their pages, so they stay visible when a page is hidden.
void BuildProduction(Transform* root) {
    auto* manager = GameObject::Create("ProductionPlatformManager", root)->AddComponent<ProductionPlatformManager>();
    GameObject* panel = UIObject("ProductionPlatformPanel", root, Stretch());
    AddImage(panel, "Equip_Panel");
    manager->productionPlatformPanel = panel;
    // Index 0 is the plain tab and index 1 the selected one.
    manager->gunSelectSpriteList = {"Equip_Tab", "Equip_TabSelected"};
    // A lookup by id, not by position; three of the ids share one goods sprite.
    manager->consumeSpriteList = {{0, "Equip_Fragment"},  {1, "Equip_Blueprint"}, {40001, "Equip_Money"},
                                  {40003, "Equip_Goods"}, {40004, "Equip_Goods"}, {40005, "Equip_Goods"}};
    for (int i = 0; i < 3; ++i)
        manager->consumeAmountTextList.emplace_back(Label(
            "Material" + std::to_string(i), panel->transform(),
            {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {-160.0f + 160 * i, -40}, .size = {140, 30}}));
    // Tips hang from the common root and not from the panel, so they do not depend on the panel
    // being active. The closure keeps a raw pointer, and its manager lives under that same root;
    // moving the manager elsewhere would break that shared lifetime.
    Transform* tipParent = root;
    // Each call makes a new tip at the same spot, so quick repeats lie on top of each other until
    // their timers run out. The caller gets the localized component and must choose its entry
    // while the tip still exists.
    manager->tipPre = [tipParent] {
        Text* text =
            MakeText("Tip", tipParent, {.position = {0, 200}, .size = {400, 50}}, {.text = "", .fontSize = 26});
        MultilingualConfig* tip = Localize(text, "BattleNormalTable", "9999");
        tip->languageTableName = "BattleNormalTable";
        Destroy(text->gameObject(), kTipSeconds);
        return tip;
    };
    for (int page = 0; page < kKinds; ++page) {
        GameObject* pageObj =
            UIObject("ProductionEquipmentShow" + std::to_string(page), panel->transform(),
                     {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, -40}, .size = {0, -200}});
        auto* show = pageObj->AddComponent<ProductionEquipmentShow>();
        show->index = page;
        // Derives the type id from the page: page 0 gives 20000 + 1000 + 600 = 21600 and page 6
        // gives 27600.
        show->gunTypeID = 20000 + (page + 1) * 1000 + 600;
        // Seven tabs of width 68 at a step of 72 are centred on the panel: page 0 sits at -216,
        // page 3 at 0 and page 6 at 216. The captions count from 1, the indexes from 0.
        show->btn_Open = SmallButton(
            "Tab" + std::to_string(page), panel->transform(),
            {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {-216.0f + 72 * page, -90}, .size = {68, 44}},
            std::to_string(page + 1));
        // The page object is the scroll view itself; its content child is both what moves and the
        // parent given for the rows. The selection list gets the same ScrollRect, so it can bring
        // a row into view.
        auto* scroll = pageObj->AddComponent<ScrollRect>();
        GameObject* contentObj = ListContent("Content", pageObj->transform());
        scroll->content = static_cast<RectTransform*>(contentObj->transform());
        auto* list = pageObj->AddComponent<ProductionSelectItemContent>();
        list->scrollToPosition = scroll;
        show->productionSelectItemContent = list;
        show->productionEquipmentItemContent = contentObj->transform();
        show->productionEquipmentItemPre = MakeProductionItem;
        // Pages are appended in index order, so a page's place in this list equals its
        // show->index.
        manager->productionEquipmentShowList.emplace_back(show);
    }
    panel->SetActive(false);
}

// --- institute ---------------------------------------------------------------------------------------------------

BattleInstituteItem* MakeInstituteItem(Transform* parent, bool special) {
    // Builds one node of the institute together with its own details pop-up. The two point at each
    // other: the pop-up keeps the item it describes, and the item keeps the pop-up it opens.
    GameObject* root = UIObject(special ? "SpecialInstituteItem" : "NormalInstituteItem", parent, {.size = {200, 120}});
    auto* item = root->AddComponent<BattleInstituteItem>();
    item->isSpecial = special;
    Transform* t = root->transform();
    // The bar is centred on the item's top edge (y 60 of a 120 high item), so its upper 30 units
    // stick out towards the neighbour above and bridge the gap between two nodes.
    item->image_Slider = MakeImage("Slider", t, {.position = {0, 60}, .size = {10, 60}}, "Equip_Bar");
    item->btn_AttributeDetails = SmallButton("Btn_Details", t, {.size = {90, 90}});
    item->rect_Attribute = static_cast<RectTransform*>(item->btn_AttributeDetails->transform());
    item->image_AttributeIcon =
        MakeImage("Icon", item->btn_AttributeDetails->transform(), {.size = {60, 60}}, "Equip_Attribute");
    // Only special items have grade widgets. On normal ones these three fields stay unset, so code
    // that uses them has to look at isSpecial first.
    if (special) {
        item->image_Grade = MakeImage("Grade", t, {.position = {60, 40}, .size = {40, 40}}, "Equip_Quality");
        item->text_Grade = Label("GradeText", t, {.position = {60, 40}, .size = {40, 30}});
        item->text_GradeName = Label("GradeName", t, {.position = {60, 10}, .size = {80, 24}}, 16);
    }
    // The pop-up spans y 40 to 200, so it covers the top of its own item and reaches over the one
    // above.
    GameObject* popup = UIObject("AttributePanel", t, {.position = {0, 120}, .size = {300, 160}});
    AddImage(popup, "Equip_Panel");
    auto* panel = popup->AddComponent<InstituteItemAttributePanel>();
    panel->battleInstituteItem = item;
    panel->attributePanel = popup;
    panel->multilingualConfig =
        LocalizedLabel("Name", popup->transform(), {.position = {0, 50}, .size = {280, 30}}, "BattleNormalTable");
    panel->image_Attribute =
        MakeImage("Attribute", popup->transform(), {.position = {-100, 0}, .size = {50, 50}}, "Equip_Attribute");
    panel->text_AttributeValue = Label("Value", popup->transform(), {.position = {20, 0}, .size = {160, 30}});
    panel->btn_AttributeActive =
        SmallButton("Btn_Active", popup->transform(), {.position = {0, -50}, .size = {160, 44}});
    // The background and caption of the buy button are handed over separately, so the pop-up can
    // change its sprite and price.
    panel->image_AttributeActive = panel->btn_AttributeActive->GetComponent<Image>();
    // Relies on the caption being the button's first child. If MakeButton placed anything before
    // it, this would pick up the wrong object.
    panel->text_ActivePrice = panel->btn_AttributeActive->transform()->GetChild(0)->GetComponent<Text>();
    item->attributePanelScript = panel;
    popup->SetActive(false);
    return item;
}

void BuildInstitute(Transform* root) {
    GameObject* managerObj = GameObject::Create("BattleInstituteManager", root);
    auto* manager = managerObj->AddComponent<BattleInstituteManager>();
    auto* institute = managerObj->AddComponent<BattleInstitute>();
    // Entries are told apart by position alone, in pairs: 0 and 1 the normal node, 2 and 3 the
    // special node, 4 and 5 the bar, 6 and 7 the normal buy button, 8 and 9 the special one.
    // "Equip_BuyOff" is repeated so that both buttons keep a full pair; removing one would shift
    // the entries after it.
    institute->instituteItemIcon = {"Equip_Node",      "Equip_NodeBought", "Equip_SpecialNode", "Equip_SpecialBought",
                                    "Equip_BarLocked", "Equip_Bar",        "Equip_BuyOff",      "Equip_Buy",
                                    "Equip_BuyOff",    "Equip_BuySpecial"};
    manager->battleInstitute = institute;
    GameObject* panel = UIObject("InstitutePanel", root, Stretch());
    AddImage(panel, "Equip_Panel");
    manager->institutePanel = panel;
    manager->text_technologyCount =
        Label("TechnologyCount", panel->transform(),
              {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -40}, .size = {200, 36}});
    manager->btn_Close =
        SmallButton("Btn_Close", panel->transform(),
                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-50, -40}, .size = {70, 50}}, "X");
    // The normal list takes the left half of the panel and scrolls; the special items take the
    // right half.
    GameObject* normalView =
        UIObject("NormalScroll", panel->transform(),
                 {.anchorMin = {0, 0}, .anchorMax = {0.5f, 1}, .position = {0, -40}, .size = {0, -120}});
    auto* scroll = normalView->AddComponent<ScrollRect>();
    GameObject* normal = ListContent("NormalContent", normalView->transform());
    scroll->content = static_cast<RectTransform*>(normal->transform());
    manager->normalScrollRect = scroll;
    manager->normalContent = normal->transform();
    // Unlike the normal list, this area has neither a layout group nor a ScrollRect, so nothing
    // here arranges the items put into it.
    manager->specialContent =
        UIObject("SpecialContent", panel->transform(),
                 {.anchorMin = {0.5f, 0}, .anchorMax = {1, 1}, .position = {0, -40}, .size = {0, -120}})
            ->transform();
    // Both factories share one builder; the lambdas only fix the flag, so the manager can call
    // either with just a parent.
    manager->normalInstituteItemPre = [](Transform* parent) { return MakeInstituteItem(parent, false); };
    manager->specialInstituteItemPre = [](Transform* parent) { return MakeInstituteItem(parent, true); };
    panel->SetActive(false);
}

// --- supply draws --------------------------------------------------------------------------------------------------

template <class Machine>
Machine* MakeMachine(const std::string& name, Transform* parent, float y, ProbabilityPanel* odds, Transform* keyRoot) {
    // Works for any component type that has the button, price, odds and guarantee fields set
    // below; SupplySenior and SupplyNormal are the two it is used with. Centred at 200 and -200
    // and 300 high, the two machines leave a gap of 100 between them.
    GameObject* root = UIObject(name, parent, {.position = {0, y}, .size = {480, 300}});
    AddImage(root, "Equip_Panel");
    auto* machine = root->AddComponent<Machine>();
    machine->btn_One = SmallButton("Btn_One", root->transform(), {.position = {-100, -80}, .size = {160, 60}}, "1");
    machine->onePrice = Label("OnePrice", root->transform(), {.position = {-100, -130}, .size = {160, 30}});
    machine->btn_Ten = SmallButton("Btn_Ten", root->transform(), {.position = {100, -80}, .size = {160, 60}}, "10");
    machine->tenPrice = Label("TenPrice", root->transform(), {.position = {100, -130}, .size = {160, 30}});
    machine->btn_Probability =
        SmallButton("Btn_Probability", root->transform(), {.position = {200, 120}, .size = {50, 50}}, "?");
    // Both machines point at the same odds panel, so whichever opens it has to fill in its own
    // numbers first.
    machine->probabilityPanel = odds;
    machine->text_Guarantee = Label("Guarantee", root->transform(), {.position = {0, 60}, .size = {440, 40}});
    // The sentence source stays on an object that is always active, so its table can be read while the panel is hidden.
    machine->multilingualConfig = LocalizedLabel(name + "Sentence", keyRoot, {.size = {0, 0}}, "BattleNormalTable");
    return machine;
}

// Builds one result cell and leaves it inactive, so whoever shows results must switch it on. `tip`
// may be null, and several cells can share one.
SupplyItem* MakeCell(const std::string& name, Transform* parent, const RectDef& rect, GameObject* tip) {
    GameObject* root = UIObject(name, parent, rect);
    auto* cell = root->AddComponent<SupplyItem>();
    cell->cellGrade = MakeImage("Grade", root->transform(), Stretch(), "Equip_Quality");
    cell->iconEquipment = MakeImage("Equipment", root->transform(), {.size = {80, 80}}, "Equip_Gun");
    cell->iconDraw = MakeImage("Mark", root->transform(), {.position = {-30, 30}, .size = {30, 30}}, "Equip_Blueprint");
    cell->multilingualConfig =
        LocalizedLabel("Name", root->transform(), {.position = {0, -50}, .size = {120, 24}}, "GoodsTable");
    cell->amountText = Label("Amount", root->transform(), {.position = {30, -30}, .size = {60, 24}}, 18);
    // Four separate effect objects cover the whole cell; all start hidden, so each can be switched
    // on by itself.
    for (auto* effect :
         {&cell->effect_Normal, &cell->effect_Senior, &cell->effect_NormalChange, &cell->effect_SeniorChange})
        *effect = Hidden(MakeImage("Effect", root->transform(), Stretch(), "Equip_Effect")->gameObject());
    cell->tip = tip;
    root->SetActive(false);
    return cell;
}

// The creation order matters twice. The odds panel must exist before the machines that point at
// it, and later siblings are drawn over earlier ones, which puts the odds above the supply panel
// and the special show above the details.
void BuildSupply(Transform* root) {
    GameObject* managerObj = GameObject::Create("SupplyManager", root);
    auto* manager = managerObj->AddComponent<SupplyManager>();
    GameObject* panel = UIObject("SupplyPanel", root, Stretch());
    manager->supplyPanel = panel;

    GameObject* oddsObj = UIObject("ProbabilityPanel", root, {.size = {460, 520}});
    AddImage(oddsObj, "Equip_Panel");
    auto* odds = oddsObj->AddComponent<ProbabilityPanel>();
    const std::string grades[] = {"SSS", "S", "A", "B", "C", "D"};
    // Runs in step with the loop below: even slots are whole items and odd slots fragments, with
    // two slots per grade. Slot 5, for example, uses grades[2], is named "AFragment" and lands at
    // x 110, y 200 - 140 = 60. Reordering one table without the other would put numbers under the
    // wrong grade.
    Ref<Text>* texts[] = {&odds->probabilitySSS,       &odds->probabilitySSSFragment, &odds->probabilityS,
                          &odds->probabilitySFragment, &odds->probabilityA,           &odds->probabilityAFragment,
                          &odds->probabilityB,         &odds->probabilityBFragment,   &odds->probabilityC,
                          &odds->probabilityCFragment, &odds->probabilityD,           &odds->probabilityDFragment};
    for (int i = 0; i < 12; ++i)
        *texts[i] = Label(grades[i / 2] + (i % 2 ? "Fragment" : ""), oddsObj->transform(),
                          {.position = {i % 2 ? 110.0f : -110.0f, 200.0f - 70 * (i / 2)}, .size = {200, 30}});
    Button* closeOdds =
        SmallButton("Btn_Close", oddsObj->transform(), {.position = {0, -230}, .size = {120, 44}}, "OK");
    // The click handler holds a Ref and resolves it on each click, so it does nothing once the
    // panel is gone.
    Ref<GameObject> oddsRef(oddsObj);
    closeOdds->onClick.AddListener([oddsRef] {
        if (GameObject* go = oddsRef.Get()) go->SetActive(false);
    });

    auto* layout = panel->AddComponent<SupplyPanel>();
    // These two values equal the y positions the machines are built with below, 200 for the senior
    // and -200 for the normal one.
    layout->normalSize = {200, -200};
    layout->longSize = {260, -220};
    layout->ipadSize = {180, -180};
    SupplySenior* senior =
        MakeMachine<SupplySenior>("SupplySenior", panel->transform(), 200, odds, managerObj->transform());
    SupplyNormal* normal =
        MakeMachine<SupplyNormal>("SupplyNormal", panel->transform(), -200, odds, managerObj->transform());
    layout->supplySenior = static_cast<RectTransform*>(senior->transform());
    layout->supplyNormal = static_cast<RectTransform*>(normal->transform());
    manager->supplySenior = senior;
    manager->supplyNormal = normal;

    // The component has its own object, apart from the view it controls. RaiseSupplyResults can
    // therefore move the view to another parent while the component stays where it is.
    GameObject* viewRoot = GameObject::Create("SupplyDetails", root);
    auto* details = viewRoot->AddComponent<SupplyDetails>();
    GameObject* view = UIObject("Details", root, Stretch());
    AddImage(view, "Equip_Panel");
    details->obj_Details = view;
    Transform* v = view->transform();
    // 0 normal backdrop, 1 senior backdrop, 2 the normal one's band, 3 unused, 4 and 5 the bursts.
    const char* backdrops[] = {"Equip_BackdropNormal", "Equip_BackdropSenior", "Equip_Band",
                               "Equip_Band",           "Equip_Effect",         "Equip_EffectSenior"};
    // The first two fill the screen and the rest are bands of 540 by 200. Slot 3 has to be filled
    // although it is unused, or the bursts would move down from 4 and 5.
    for (int i = 0; i < 6; ++i)
        details->supplyGrade.emplace_back(Hidden(
            MakeImage("Grade" + std::to_string(i), v, i < 2 ? Stretch() : RectDef{.size = {540, 200}}, backdrops[i])
                ->gameObject()));
    details->img_whiteBg = MakeImage("WhiteBar", v, {.position = {0, 300}, .size = {500, 20}}, "Square");
    // Has to come before the cells, which all receive this one tip object.
    details->tip = Hidden(Label("Tip", v, {.position = {0, -330}, .size = {460, 30}})->gameObject());
    details->btn_Continue = SmallButton("Btn_Continue", v, {.position = {0, -400}, .size = {200, 60}}, "OK");
    details->supplyOneItem = MakeCell("SupplyOneItem", v, {.size = {220, 220}}, details->tip.Get());
    // Two rows of five: cell 7 is column 2 of row 1, so it sits at x -200 + 200 = 0 and y 120 -
    // 160 = -40.
    for (int i = 0; i < 10; ++i)
        details->supplyItem.emplace_back(MakeCell(
            "SupplyItem" + std::to_string(i), v,
            {.position = {-200.0f + 100 * (i % 5), 120.0f - 160 * (i / 5)}, .size = {90, 130}}, details->tip.Get()));
    GameObject* showObj = UIObject("SupplySpecialShow", root, Stretch());
    AddImage(showObj, "Equip_Panel");
    auto* show = showObj->AddComponent<SupplySpecialShow>();
    show->supplyItem = MakeCell("Big", showObj->transform(), {.size = {300, 300}}, nullptr);
    // MakeCell leaves its cell inactive. This one is switched on for good, since it appears and
    // disappears with the show around it.
    show->supplyItem->gameObject()->SetActive(true);
    // The list order, S then SS then SSS, is what an index into it means.
    for (const char* quality : {"S", "SS", "SSS"})
        show->supplyQualityList.emplace_back(
            Hidden(Label(quality, showObj->transform(), {.position = {0, 250}, .size = {200, 50}}, 40)->gameObject()));
    show->btn_Continue =
        SmallButton("Btn_Continue", showObj->transform(), {.position = {0, -300}, .size = {200, 60}}, "OK");
    details->supplySpecialShow = show;
    manager->supplyDetails = details;
    showObj->SetActive(false);
    oddsObj->SetActive(false);
    panel->SetActive(false);
}

}  // namespace

// Moves the two result views from the equipment root to the end of the canvas. Objects added to
// the canvas afterwards would cover them again, so this has to run after the last of those is
// built.
void RaiseSupplyResults(Transform* canvas) {
    SupplyManager* manager = FindObjectOfType<SupplyManager>(true);
    SupplyDetails* details = manager ? manager->supplyDetails.Get() : nullptr;
    if (!details) {
        Log::Error("supply results: the supply panel is not built");
        return;
    }
    // The order decides the stacking: each view becomes the last sibling in turn, so the special
    // show ends up above the details. The show is optional and is skipped when it is not set.
    for (GameObject* view :
         {details->obj_Details.Get(), details->supplySpecialShow ? details->supplySpecialShow->gameObject() : nullptr})
        if (view) {
            // With false the view keeps its local rect and not its world position, so a stretched
            // view fits its new parent.
            view->transform()->SetParent(canvas, false);
            view->transform()->SetAsLastSibling();
        }
}

// The sprite config comes first, so it is already in place when the panels' components are
// created.
void BuildEquipmentPanels(Transform* canvas) {
    GameObject* root = UIObject("EquipmentPanels", canvas, Stretch());
    EnsureEquipmentSprites(root->transform());
    BuildProduction(root->transform());
    BuildSupply(root->transform());
    BuildInstitute(root->transform());
}

}  // namespace gg::scenes
