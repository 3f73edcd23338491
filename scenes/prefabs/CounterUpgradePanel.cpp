/*
 * Builds the furniture upgrade panel and generates the placeholder sprite names it shares with the
 * furniture itself. One table of look lists feeds both jobs: FillFurnitureLooks writes every list
 * into a sprite manager, while the panel builder copies just the interface names into its own
 * manager. The panel is then assembled column by column, and each column appends its parts to the
 * manager's lists. Those lists are parallel, so the look number is the shared index and the
 * columns have to be built in ascending order.
 */
#include "scenes/prefabs/CounterUpgradePanel.h"

#include "data/MultilingualConfig.h"
#include "engine/l10n/LocalizeStringEvent.h"
#include "progression/CounterUpgradeManager.h"
#include "progression/CounterUpgradeTipItem.h"
#include "restaurant/furniture/FurnitureSpriteManager.h"
#include "scenes/UIKit.h"

namespace gg::scenes {

namespace {

using namespace engine;
using FSM = FurnitureSpriteManager;

const Color kInk{0.16f, 0.12f, 0.10f, 1};

// Pairs a list member of FurnitureSpriteManager with its name stem. The pointer to member names no
// particular object, so one table serves whichever instance is being filled.
struct LookList {
    FSM::SpriteList FSM::*list;
    const char* name;
};

// Row order matters to the panel, whose furnitureSprites takes the "LookUI_" rows in this order,
// six names each: LookUI_Cash fills 0 to 5, LookUI_BurgerMachine 6 to 11. The chair rows have no
// interface twin and add nothing there.
constexpr LookList kLookLists[] = {
    {&FSM::cashSprites, "Look_Cash"},
    {&FSM::cashUISprites, "LookUI_Cash"},
    {&FSM::burgerMachineSprites, "Look_BurgerMachine"},
    {&FSM::burgerMachineUISprites, "LookUI_BurgerMachine"},
    {&FSM::iceMachineSprites, "Look_IceMachine"},
    {&FSM::iceMachineUISprites, "LookUI_IceMachine"},
    {&FSM::packTableSprites, "Look_PackTable"},
    {&FSM::packTableUISprites, "LookUI_PackTable"},
    {&FSM::packCashDeskSprites, "Look_PackCashDesk"},
    {&FSM::packCashDeskUISprites, "LookUI_PackCashDesk"},
    {&FSM::tableTwoSprites, "Look_TableTwo"},
    {&FSM::tableTwoUISprites, "LookUI_TableTwo"},
    {&FSM::tableFourSprites, "Look_TableFour"},
    {&FSM::tableFourUISprites, "LookUI_TableFour"},
    {&FSM::tableSofaSprites, "Look_TableSofa"},
    {&FSM::tableSofaUISprites, "LookUI_TableSofa"},
    {&FSM::tableHighSprites, "Look_TableHigh"},
    {&FSM::tableHighUISprites, "LookUI_TableHigh"},
    {&FSM::iceTableHighSprites, "Look_IceTableHigh"},
    {&FSM::iceTableHighUISprites, "LookUI_IceTableHigh"},
    {&FSM::chairFaceSprites, "Look_ChairFace"},
    {&FSM::chairCeSprites, "Look_ChairCe"},
    {&FSM::chairHighFaceSprites, "Look_ChairHighFace"},
    {&FSM::chairHighCeSprites, "Look_ChairHighCe"},
    {&FSM::chairSofaSprites, "Look_ChairSofa"},
};

// Two levels of three looks, so entry 4 is look 1 of level 3.
constexpr int kEntries = 6;
/// Horizontal distance between the look columns, canvas pixels.
constexpr float kColumnStep = 165;

// An image that lets touches through. The tutorial ring lies across a picture button and would
// swallow its taps if it were a raycast target.
Image* Graphic(const std::string& name, Transform* parent, const RectDef& rect, const std::string& sprite) {
    Image* image = MakeImage(name, parent, rect, sprite);
    image->raycastTarget = false;
    return image;
}

// Builds one look's column and appends one item to each per-look list of the manager. Looks 0, 1
// and 2 are centred at x -165, 0 and 165, which keeps the middle one on the card's centre.
void BuildColumn(CounterUpgradeManager& manager, Transform* panel, int look, MultilingualConfig* labels) {
    const float x = kColumnStep * static_cast<float>(look - 1);
    GameObject* column =
        UIObject("Look" + std::to_string(look), panel, {.position = {x, -10}, .size = {kColumnStep - 10, 540}});
    Transform* t = column->transform();

    // At 154 against the picture's 140 and on the same centre, the marker shows as a 7 pixel rim
    // around it.
    GameObject* marker =
        Graphic("SelectImg", t, {.position = {0, 150}, .size = {154, 154}}, "UpgradeSelect")->gameObject();
    marker->SetActive(false);
    manager.counterUpgradeSelectImgs.emplace_back(marker);

    // The picture is itself the button, so it is not made with Graphic and keeps its raycast
    // setting. Its sprite name starts empty.
    Image* picture = MakeImage("Picture", t, {.position = {0, 150}, .size = {140, 140}}, "");
    manager.counterUpgradeImage.emplace_back(picture);
    manager.counterUpgradeButtons.emplace_back(picture->gameObject()->AddComponent<Button>());

    GameObject* tipObj = UIObject("TipItem", t, {.position = {0, 20}, .size = {kColumnStep - 10, 70}});
    auto* tip = tipObj->AddComponent<CounterUpgradeTipItem>();
    tip->isMost = look == 2;
    tip->multilingualConfig = labels;
    // Line 0 capacity and line 2 money share the lower row: a kind shows one of them.
    const float rows[] = {-15, 15, -15};
    const char* names[] = {"CapacityText", "SpeedText", "MoneyValueText"};
    // The position in tipList is the line number, so the order of names and rows must stay as it
    // is. Every line starts inactive, which keeps the two that share a row from showing together
    // at the outset.
    for (int line = 0; line < 3; ++line) {
        Text* text =
            MakeText(names[line], tipObj->transform(),
                     {.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .position = {0, rows[line]}, .size = {0, 26}},
                     {.text = "", .fontSize = 16, .color = kInk});
        text->gameObject()->SetActive(false);
        tip->tipList.emplace_back(text);
    }
    manager.counterUpgradeTipItemList.emplace_back(tip);

    manager.counterSelectButtons.emplace_back(
        MakeButton("Btn_Select", t, {.position = {0, -130}, .size = {130, 56}}, "Btn_UpgradeSelect", {.text = ""}));
    // The manager has a single pair of purchase buttons, and they belong to the last look. The
    // earlier columns stop here.
    if (look != 2) return;
    manager.diamondBuyButton =
        MakeButton("Btn_DiamondBuy", t, {.position = {0, -110}, .size = {130, 48}}, "Btn_UpgradeDiamond", {.text = ""});
    manager.moviesBUyButton =
        MakeButton("Btn_MoviesBuy", t, {.position = {0, -170}, .size = {130, 48}}, "Btn_UpgradeVideo", {.text = ""});
}

}  // namespace

// Joins stem and number, so "Look_Cash" and 4 give "Look_Cash_4". The sprite table has to use the
// same pattern.
std::string FurnitureLookName(const std::string& list, int entry) {
    return list + "_" + std::to_string(entry);
}

void FillFurnitureLooks(FurnitureSpriteManager& sprites) {
    for (const LookList& l : kLookLists) {
        FSM::SpriteList& list = sprites.*l.list;
        // Emptying the list first lets a second call leave six names again instead of twelve.
        list.clear();
        for (int i = 0; i < kEntries; ++i) list.push_back(FurnitureLookName(l.name, i));
    }
}

CounterUpgradeManager* BuildCounterUpgradePanel(Transform* parent) {
    GameObject* holder = UIObject("CounterUpgradeManager", parent, Stretch());
    auto* manager = holder->AddComponent<CounterUpgradeManager>();
    manager->btn_Sprite = {"Btn_UpgradeDiamond", "Btn_UpgradeDiamondGrey"};
    for (const LookList& l : kLookLists)
        if (std::string_view(l.name).starts_with("LookUI_"))
            for (int i = 0; i < kEntries; ++i) manager->furnitureSprites.push_back(FurnitureLookName(l.name, i));

    // Looks labels up without a text of its own, so no interface text is repointed by the lookups; it sits outside
    // the panel so it is awake before the panel first opens.
    GameObject* labelObj = UIObject("TipLabels", holder->transform(), {.size = {0, 0}});
    labelObj->AddComponent<LocalizeStringEvent>();
    auto* labels = labelObj->AddComponent<MultilingualConfig>();
    labels->key = "1002";
    labels->languageTableName = "LanguageTable";

    // The panel: a dimmed screen that takes every touch, and the card with the three looks.
    GameObject* panel =
        MakeImage("CounterUpgradePanel", holder->transform(), Stretch(), "", Color{0, 0, 0, 0.55f})->gameObject();
    manager->counterUpgradePanel = panel;
    Transform* card = MakeImage("Bg", panel->transform(), {.size = {510, 600}}, "UpgradePanelBg")->transform();
    for (int look = 0; look < 3; ++look) BuildColumn(*manager, card, look, labels);
    manager->closeButton = MakeButton(
        "Btn_Close", card,
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-10, -10}, .size = {56, 56}},
        "Btn_UpgradeClose", {.text = ""});

    // The tutorial layer over the looks: an arrow and a ring per look, the first one showing.
    GameObject* tutorial = UIObject("TipPanel", card, Stretch());
    manager->tipPanel = tutorial;
    // Arrow and ring are pushed in step, so one index finds both. They use the same x formula as
    // BuildColumn and must change with it to stay over their look.
    for (int look = 0; look < 3; ++look) {
        const float x = kColumnStep * static_cast<float>(look - 1);
        GameObject* arrow = Graphic("TipPanel" + std::to_string(look), tutorial->transform(),
                                    {.position = {x, 250}, .size = {40, 40}}, "UpgradeTipArrow")
                                ->gameObject();
        GameObject* ring = Graphic("TipItem" + std::to_string(look), tutorial->transform(),
                                   {.position = {x, 140}, .size = {170, 170}}, "UpgradeTipRing")
                               ->gameObject();
        arrow->SetActive(look == 0);
        ring->SetActive(look == 0);
        manager->tipPanelList.emplace_back(arrow);
        manager->tipPanelItemList.emplace_back(ring);
    }
    // Hides the card and the tutorial layer along with the panel. The holder stays active, so the
    // manager on it keeps running while the panel is closed.
    panel->SetActive(false);
    return manager;
}

}  // namespace gg::scenes
