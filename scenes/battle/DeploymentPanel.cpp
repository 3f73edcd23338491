// The preparation area is laid out on a 1080-wide sheet shown at half size, so the selection rows keep the
// geometry the list is written for (rows 260 high, 770 when opened) on the 540-wide screen.
#include "scenes/battle/DeploymentPanel.h"

#include <string>
#include <vector>

#include "battle/CombatDeploymentManager.h"
#include "data/MultilingualConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "equipment/AttributeShow.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/EquipmentShow.h"
#include "equipment/EquipmentShowItem.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/SupplyManager.h"
#include "scenes/UIKit.h"
#include "scenes/battle/BattleParts.h"

namespace gg::scenes {

using namespace engine;

namespace {

// Builds the preparation area in two steps: the panel with its scrolling equipment list, then the
// tab strip with the start button. Both are canvas children of 1080 x 1560 units, scaled by this
// factor to 540 x 780 px, so lengths inside them are sheet units, twice the screen size.
// CombatDeploymentManager on the first root holds the references to both, and the second step
// looks it up, so BuildBattleDeployment has to run first. Rows and strip items are not built here:
// the list and the strip receive BuildRow and BuildStripItem as templates to make them from.
constexpr float kSheetScale = 0.5f;
// In sheet units, so a closed row measures 500 x 130 px on screen.
constexpr Vector2 kRowSize{1000, 260};
// Height of the part that unfolds: 260 + 510 gives the 770 of an opened row.
constexpr float kOpenPartHeight = 510;
const Color kInk{0.93f, 0.95f, 0.96f, 1};

// The pivot picks the point of the rectangle that position places. With {0, 0.5} a label starts at
// the given x whatever its width, and with {1, 0.5} it ends there.
RectDef At(Vector2 anchor, Vector2 position, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = pivot, .position = position, .size = size};
}

Text* Label(const std::string& name, Transform* parent, const RectDef& rect, int fontSize,
            TextAnchor alignment = TextAnchor::MiddleCenter) {
    return MakeText(name, parent, rect, {.text = "", .fontSize = fontSize, .alignment = alignment, .color = kInk});
}

// Returns the localization component because callers may need to change the entry later. Those
// that also need the Text fetch it from the same object.
MultilingualConfig* Localized(const std::string& name, Transform* parent, const RectDef& rect, const std::string& table,
                              const std::string& key, int fontSize, TextAnchor alignment = TextAnchor::MiddleCenter) {
    return Localize(Label(name, parent, rect, fontSize, alignment), table, key);
}

// The image is added before the button and gives it its surface. No label is made, so callers add
// a text child where they want one.
Button* SpriteButton(const std::string& name, Transform* parent, const RectDef& rect, const std::string& sprite) {
    GameObject* go = UIObject(name, parent, rect);
    AddImage(go, sprite);
    return go->AddComponent<Button>();
}

/// One line of the attribute sheet: its label and its value text, in a row object of its own.
Ref<Text> SheetLine(Transform* sheet, int position, const std::string& name, const std::string& key) {
    // Even positions go left and odd ones right, two to a line. Position 5 gives x 250 and, since
    // 5 / 2 is 2 in whole numbers, y -70 - 180 = -250.
    const float x = position % 2 == 0 ? -250.0f : 250.0f;
    const float y = -70.0f - 90.0f * static_cast<float>(position / 2);
    // 80 high at a step of 90, which leaves 10 between lines. The two columns span -480 to -20 and
    // 20 to 480 of the 1000-wide sheet.
    GameObject* row = UIObject("Row_" + name, sheet, At({0.5f, 1}, {x, y}, {460, 80}));
    Localized("Label", row->transform(), At({0, 0.5f}, {10, 0}, {260, 70}, {0, 0.5f}), "BattleNormalTable", key, 32,
              TextAnchor::MiddleLeft);
    return Label("Value", row->transform(), At({1, 0.5f}, {-10, 0}, {190, 70}, {1, 0.5f}), 34, TextAnchor::MiddleRight);
}

void BuildSheet(AttributeShow& sheet) {
    Transform* t = sheet.transform();
    // The number is the place on the sheet and the last argument the label's table key. The two
    // are independent, so lines can be moved without touching the keys.
    sheet.text_Attack = SheetLine(t, 0, "Attack", "1032");
    sheet.text_AttackDistance = SheetLine(t, 1, "AttackDistance", "1040");
    sheet.text_AttackSpeed = SheetLine(t, 2, "AttackSpeed", "1034");
    sheet.text_Crit = SheetLine(t, 3, "Crit", "1037");
    sheet.text_CritDamage = SheetLine(t, 4, "CritDamage", "1038");
    sheet.text_MagazineCapacity = SheetLine(t, 5, "MagazineCapacity", "1033");
    sheet.text_SpeedReload = SheetLine(t, 6, "SpeedReload", "1043");
    sheet.text_AreaEffect = SheetLine(t, 7, "AreaEffect", "1039");
    // Shares position 7 with the area effect, at x 250 and y -340, so the two lines overlap when
    // both are shown. Hiding one takes its whole row object, label included.
    sheet.text_Penetration = SheetLine(t, 7, "Penetration", "1035");
    // Position 8 is the lowest line: its centre at y -430 puts its bottom edge at -470, inside the
    // sheet's height of 510.
    sheet.text_Knockback = SheetLine(t, 8, "Knockback", "1036");
}

/// The copies are built inactive, so their texts bind to their entries when the list activates them.
GameObject* BuildStripItem(Transform* parent) {
    // The size given here does not last: the strip's grid layout sets its children to its own cell
    // size of 170 x 170.
    GameObject* root = UIObject("EquipmentShowItem", parent, At({0.5f, 0.5f}, {}, {180, 180}));
    root->SetActive(false);
    auto* item = root->AddComponent<EquipmentShowItem>();
    item->equipmentQualityImg = MakeImage("Quality", root->transform(), Stretch(), "Equip_Quality");
    item->equipmentQualityImg->raycastTarget = false;
    Image* picture = MakeImage("Picture", root->transform(), At({0.5f, 0.5f}, {}, {160, 100}), "Equip_Gun");
    // The button is on the picture and not on the root. The mark created afterwards lies over the
    // picture, so it has to let rays through or it would swallow the tap.
    picture->gameObject()->AddComponent<Button>();
    item->equipmentImg = picture;
    item->selectedImg = MakeImage("Selected", root->transform(), Stretch(), "Deploy_StripMark");
    item->selectedImg->raycastTarget = false;
    return root;
}

GameObject* BuildRow(Transform* parent) {
    GameObject* root = UIObject("EquipSelectItem", parent, At({0.5f, 1}, {}, kRowSize));
    // Set before the children are added, for the same reason as with the strip items: the texts
    // bind when the list activates the row.
    root->SetActive(false);
    auto* row = root->AddComponent<EquipSelectItem>();
    Transform* r = root->transform();

    // The visible block is a child of its own, so the root can grow when the row opens while the
    // block keeps its size. Centred is right for the closed row. In an opened row the top is 385
    // above the centre, so a block lying at the top has its centre at 255.
    GameObject* block = MakeImage("ItemObj", r, At({0.5f, 0.5f}, {}, kRowSize), "Deploy_Row")->gameObject();
    row->itemObj = block;
    Transform* b = block->transform();
    // First child of the block, so the mark is drawn over the row's background but under the
    // picture, texts and buttons.
    GameObject* mark = MakeImage("SelectedImage", b, Stretch(), "Deploy_RowCarried")->gameObject();
    mark->GetComponent<Image>()->raycastTarget = false;
    row->selectedImage = mark;
    Image* quality = MakeImage("BigQuality", b, At({0, 0.5f}, {140, 0}, {220, 220}), "Equip_Quality");
    quality->raycastTarget = false;
    row->equipmentBigQualityImage = quality;
    // The picture and the two small marks are children of the big frame and move with it. They are
    // also drawn over it, which is why their order after the frame matters.
    row->equipmentImage = MakeImage("Picture", quality->transform(), At({0.5f, 0.5f}, {}, {180, 100}), "Equip_Gun");
    row->equipmentSmallQualityImage =
        MakeImage("SmallQuality", quality->transform(), At({0, 1}, {30, -30}, {50, 50}), "Equip_Quality");
    row->equipmentGradeImage =
        MakeImage("Grade", quality->transform(), At({1, 1}, {-30, -30}, {80, 80}), "Equip_Quality");
    row->multName = Localized("Name", b, At({0, 1}, {290, -60}, {380, 70}, {0, 0.5f}), "GoodsTable", "41011", 40,
                              TextAnchor::MiddleLeft);
    row->text_EnhancementLevel =
        Label("EnhancementLevel", b, At({0, 1}, {560, -60}, {120, 70}, {0, 0.5f}), 40, TextAnchor::MiddleLeft);
    MakeImage("PowerIcon", b, At({0, 0.5f}, {310, -30}, {40, 40}), "Deploy_TabIcon")->raycastTarget = false;
    row->textPower = Label("Power", b, At({0, 0.5f}, {350, -30}, {300, 70}, {0, 0.5f}), 44, TextAnchor::MiddleLeft);
    Button* carry = SpriteButton("BtnCarry", b, At({1, 0.5f}, {-150, 40}, {240, 100}), "Deploy_CarryOff");
    row->btnCarry = carry;
    // The button's own image, so that its sprite can be swapped between the carry states. It
    // starts with the off sprite.
    row->imgCarry = carry->gameObject()->GetComponent<Image>();
    row->multCarry = Localized("Text", carry->transform(), Stretch(), "BattleNormalTable", "1066", 36);
    row->btnEquipment = SpriteButton("BtnEquipment", b, At({1, 0.5f}, {-150, -70}, {160, 80}), "Deploy_BtnStrip");
    row->btnOpenAttributePanel =
        SpriteButton("BtnOpenAttributePanel", b, At({0.5f, 0}, {0, 30}, {80, 60}), "Deploy_BtnSheet");

    // The sheet and the strip unfold below the block: from its bottom edge in the opened row, 125 above the centre.
    const float below = (kRowSize.y + kOpenPartHeight) / 2 - kRowSize.y;
    // The pivot is at the top centre, so the sheet hangs down from 125 above the centre: 125 - 510
    // = -385, exactly the bottom edge of a row 770 high.
    GameObject* sheetObj =
        MakeImage("AttributeShow", r, At({0.5f, 0.5f}, {0, below}, {kRowSize.x, kOpenPartHeight}, {0.5f, 1}),
                  "Deploy_Sheet")
            ->gameObject();
    auto* sheet = sheetObj->AddComponent<AttributeShow>();
    BuildSheet(*sheet);
    row->attributeShow = sheet;

    // The strip takes the same rectangle as the attribute sheet and is drawn over it, so the two
    // are meant to be open one at a time.
    GameObject* stripObj =
        MakeImage("EquipmentShow", r, At({0.5f, 0.5f}, {0, below}, {kRowSize.x, kOpenPartHeight}, {0.5f, 1}),
                  "Deploy_Sheet")
            ->gameObject();
    auto* strip = stripObj->AddComponent<EquipmentShow>();
    GameObject* items = UIObject("Content", stripObj->transform(), Stretch());
    auto* grid = items->AddComponent<GridLayoutGroup>();
    grid->padding = {.left = 40, .right = 40, .top = 40, .bottom = 40};
    grid->cellSize = {170, 170};
    grid->spacing = {20, 20};
    // Five items to a line, with further ones wrapping below. Two lines need 40 + 170 + 20 + 170 +
    // 40 = 440 of the 510 available. An eleventh item would start a third line that ends at 590,
    // past the strip.
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->constraintCount = 5;
    strip->content = items->transform();
    // The template is a function that builds a fresh item under a given parent, not an object to
    // be copied, so no hidden sample item has to be kept in the scene.
    strip->itemTemplate = BuildStripItem;
    // The links go both ways: the strip knows its row, and the row gets the strip just below.
    strip->equipSelectItem = row;
    row->equipmentShow = strip;
    return root;
}

Button* Tab(const std::string& name, Transform* parent, Vector2 slotPosition, float slotWidth,
            const std::string& sprite) {
    // The slot sets the place and the tab is centred in it at a fixed 340 x 140. A narrower slot
    // does not shrink the tab, which then sticks out evenly on both sides.
    GameObject* slot = UIObject(name + "Slot", parent, At({0.5f, 0}, slotPosition, {slotWidth, 140}, {0.5f, 0}));
    Button* tab = SpriteButton(name, slot->transform(), At({0.5f, 0.5f}, {}, {340, 140}), sprite);
    MakeImage("Icon", tab->transform(), At({0.5f, 1}, {0, -20}, {40, 40}), "Deploy_TabIcon")->raycastTarget = false;
    MakeImage("Line", tab->transform(), At({0.5f, 0}, {0, 12}, {240, 8}), "Deploy_TabLine")->raycastTarget = false;
    return tab;
}

}  // namespace

void BuildBattleDeployment(const BattleRoots& roots) {
    // Anchor and pivot are both at the bottom centre, so scaling by half shrinks the root towards
    // the bottom edge. It then covers the lower 780 px and leaves the top 180 px free.
    GameObject* root = UIObject("CombatDeployment", roots.canvas, At({0.5f, 0}, {}, {1080, 1560}, {0.5f, 0}));
    root->transform()->SetLocalScale({kSheetScale, kSheetScale, 1});
    auto* deployment = root->AddComponent<CombatDeploymentManager>();
    // Entries come in pairs, off then on: carry at 0 and 1, production at 2 and 3, combat at 4 and
    // 5, supply at 6 and 7. The order has to stay, since the list carries no other key.
    deployment->selectBtnSpriteList = {"Deploy_CarryOff",        "Deploy_CarryOn",    "Deploy_ProductionTab",
                                       "Deploy_ProductionTabOn", "Deploy_CombatTab",  "Deploy_CombatTabOn",
                                       "Deploy_SupplyTab",       "Deploy_SupplyTabOn"};
    auto* carrySound = root->AddComponent<AudioSource>();
    // Keeps the carry sound from playing when the panel is activated.
    carrySound->playOnAwake = false;
    deployment->carryAudioSource = carrySound;

    GameObject* panel =
        MakeImage("CombatDeploymentPanel", root->transform(),
                  {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 90}, .size = {0, -180}}, "Deploy_Panel")
            ->gameObject();
    deployment->combatDeploymentPanel = panel;
    Transform* p = panel->transform();

    MultilingualConfig* level =
        Localized("LevelValue", p, At({0.5f, 1}, {0, -55}, {1000, 80}), "BattleNormalTable", "1079", 48);
    // Two handles to one object: the component for choosing the entry and the text for writing to
    // it directly.
    deployment->mult_LevelValue = level;
    deployment->text_levelValue = level->gameObject()->GetComponent<Text>();

    // The list's window is 240 shorter than the panel and raised by 10, which leaves 110 at the
    // top for the level line and 130 at the bottom for the tip. The image is nearly transparent
    // but still needed: the mask clips to it, and it catches drags that start between rows.
    GameObject* view = MakeImage("EquipSelectList", p,
                                 {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 10}, .size = {-40, -240}},
                                 "Square", Color{0, 0, 0, 0.01f})
                           ->gameObject();
    view->AddComponent<Mask>();
    // Anchored and pivoted at the top, so the list grows downwards as its height changes and the
    // first row stays put.
    GameObject* content =
        UIObject("Content", view->transform(),
                 {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {}, .size = {0, 0}});
    auto* layout = content->AddComponent<VerticalLayoutGroup>();
    layout->padding.top = 10;
    layout->padding.bottom = 10;
    layout->childAlignment = TextAnchor::UpperCenter;
    // Without forced expansion rows keep their own size and are not stretched to fill spare room,
    // so an opened row lengthens the list by what it gains.
    layout->childForceExpandHeight = false;
    layout->childForceExpandWidth = false;
    // The content starts with height 0. The fitter sets it from the layout's preferred height, and
    // that gives the scroll view its range.
    content->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // These casts are unchecked and rely on both objects being UI objects with a RectTransform.
    scroll->viewport = static_cast<RectTransform*>(view->transform());
    scroll->content = static_cast<RectTransform*>(content->transform());
    // Sits on the content object, so the rows it builds from BuildRow can be parented where the
    // layout arranges them. It gets the scroll view too, in order to move the list.
    auto* list = content->AddComponent<EquipSelectItemContent>();
    list->itemTemplate = BuildRow;
    list->scrollToPosition = scroll;
    deployment->equipSelectItemContent = list;

    // Fills 10 to 110 above the panel's bottom edge, in the space left free under the list.
    GameObject* tip = MakeImage("Tip", p, At({0.5f, 0}, {0, 60}, {900, 100}), "Deploy_Tip")->gameObject();
    tip->GetComponent<Image>()->raycastTarget = false;
    deployment->tip = tip;
    MultilingualConfig* hint = Localized("Text", tip->transform(), Stretch(), "BattleNormalTable", "1063", 40);
    deployment->mult_Tip = hint;
    deployment->text_Tip = hint->gameObject()->GetComponent<Text>();
}

void BuildBattleDeploymentTabs(const BattleRoots& roots) {
    // The true argument includes inactive objects, so the manager is found even while the panel is
    // hidden.
    auto* deployment = FindObjectOfType<CombatDeploymentManager>(true);
    if (!deployment) {
        // Without the manager there is nothing to attach to, so no tab is created and the canvas
        // stays as it was.
        Log::Error("deployment tabs: the deployment panel is not built");
        return;
    }
    // Same anchor, size and scale as the panel's root, so both use the same sheet units. As a
    // separate canvas child it is drawn over whatever was added before this call.
    GameObject* down = UIObject("DownObj", roots.canvas, At({0.5f, 0}, {}, {1080, 1560}, {0.5f, 0}));
    down->transform()->SetLocalScale({kSheetScale, kSheetScale, 1});
    deployment->downObj = down;
    Transform* d = down->transform();
    MakeImage("TabStrip", d, {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 180}},
              "Deploy_TabStrip");
    deployment->btn_ProductionPlatform = Tab("Btn_ProductionPlatform", d, {-360, 10}, 340, "Deploy_ProductionTab");
    // Starts with the on sprite while its neighbours start with the off one. Its slot is just 40
    // wide, but the tab still covers -170 to 170, between the side tabs that end at -190 and begin
    // at 190.
    deployment->btn_Combat = Tab("Btn_Combat", d, {0, 10}, 40, "Deploy_CombatTabOn");
    Localized("Text", deployment->btn_Combat->transform(), Stretch(), "BattleNormalTable", "1116", 36);
    deployment->btn_Supply = Tab("Btn_Supply", d, {360, 10}, 340, "Deploy_SupplyTab");
    // Covers the same area as the combat tab, 10 to 150 above the bottom edge, and is created
    // later, so it lies on top of that tab while both are shown.
    Button* start = SpriteButton("Btn_StartBattle", d, At({0.5f, 0}, {0, 80}, {340, 140}), "Deploy_CombatTabOn");
    Localized("Text", start->transform(), Stretch(), "BattleNormalTable", "1117", 44);
    deployment->btn_StartBattle = start;

    // The manager is looked up at each call and not captured, so the platform may be built later
    // or be missing. In that case the call does nothing.
    deployment->openProductionPlatform = [] {
        if (ProductionPlatformManager* platform = ProductionPlatformManager::Instance())
            platform->OpenProductionPlatformPanel();
    };
    deployment->closeProductionPlatform = [] {
        if (ProductionPlatformManager* platform = ProductionPlatformManager::Instance())
            platform->CloseProductionPlatformPanel();
    };
    // Follows the same pattern as the production platform: a missing supply manager turns opening
    // and closing into no-ops.
    deployment->openSupply = [] {
        if (SupplyManager* supply = SupplyManager::Instance()) supply->OpenSupplyPanel();
    };
    deployment->closeSupply = [] {
        if (SupplyManager* supply = SupplyManager::Instance()) supply->CloseSupplyPanel();
    };
}

}  // namespace gg::scenes
