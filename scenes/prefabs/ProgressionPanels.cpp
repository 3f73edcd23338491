/*
 * Builds the progression screens in code: the level-up panel, the staff and upgrade offices, and
 * the restaurant map with its side and detail panels. Each builder creates widgets under a parent
 * and stores them in the fields of a manager, row or item component. Little behaviour is attached
 * here beyond click sounds and the listeners that close the map and its side panels. Several lists
 * are filled in index order, so the order of creation matters as much as the layout.
 */
#include "scenes/prefabs/ProgressionPanels.h"

#include <string>

#include "core/PlayerClickSound.h"
#include "data/MultilingualConfig.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "progression/DistrictUpgradeData.h"
#include "progression/LockMapItemPanel.h"
#include "progression/MapItemDetailPanel.h"
#include "progression/MapManager.h"
#include "progression/OffIceItem.h"
#include "progression/StaffPanelManager.h"
#include "progression/UpgradeOfficePanelManager.h"
#include "progression/UpgradePanelManager.h"
#include "scenes/UIKit.h"

namespace gg::scenes {

namespace {

using namespace engine;

const Color kInk{0.16f, 0.12f, 0.10f, 1};

// Prices of levels 0 to 4 of an office row: money (times the map's factor) and diamonds.
constexpr int kMoneyPrices[] = {100, 300, 800, 2000, 5000};
constexpr int kDiamondPrices[] = {5, 10, 20, 40, 80};
// How many unlock notes the level-up panel holds (the highest index shown is 17).
constexpr int kLevelUpNotes = 18;

// A text definition in the shared ink colour with no alignment set. Row titles spell out their own
// definition because they need to be left-aligned.
TextDef Label(const std::string& text, int size = 22) {
    return {.text = text, .fontSize = size, .color = kInk};
}

// Pins the button 8 units inside the parent's top right corner and adds a click sound, but no
// listener that hides anything. The map and its side panels add one themselves; the office,
// level-up and detail panels only store the button in their component.
Button* CloseButton(Transform* parent) {
    Button* close =
        MakeButton("Btn_Close", parent,
                   {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                   "Btn_Close", Label(""));
    close->gameObject()->AddComponent<PlayerClickSound>();
    return close;
}

// Expands the two price arrays into one entry per level: level 2 costs 800 money or 40 diamonds.
// Both arrays are indexed without a check, so they need at least OffIceItem::kMaxLevel values;
// raising that limit means extending both.
void FillPrices(DistrictUpgradeData& data) {
    for (int level = 0; level < OffIceItem::kMaxLevel; ++level) {
        data.moneyUpgradeDataDetailsList.push_back({.level = level, .levelMoney = kMoneyPrices[level]});
        // The diamond list uses the same entry type, so here `levelMoney` holds a number of
        // diamonds.
        data.diamondUpgradeDataDetailsList.push_back({.level = level, .levelMoney = kDiamondPrices[level]});
    }
}

// A buy button: its price text and, over it, the label shown instead ("free", "max").
Button* BuyButton(const std::string& name, Transform* row, float x, Ref<Text>& price, Ref<MultilingualConfig>& label) {
    // `price` and `label` are outputs: the caller passes the row's own fields and they are filled
    // in here. `x` is measured from the row's right edge, so it is negative.
    Button* button =
        MakeButton(name, row, {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .position = {x, 0}, .size = {120, 48}},
                   "Office_BtnOff", Label("", 20));
    // Looked up before the second text is added below, while the button's own text is the only one
    // it can find. Swapping the two steps could return the label instead of the price.
    price = button->gameObject()->GetComponentInChildren<Text>(true);
    Text* text = MakeText("Label", button->transform(), Stretch(), Label("", 20));
    label = Localize(text, "LanguageTable", "1008");
    // The price is what shows at first; the label stays hidden until something activates it.
    text->gameObject()->SetActive(false);
    return button;
}

// Builds one office row, links it to its owner and price table, and appends it to the owner's
// list. Rows are 130 apart and 120 high, leaving a gap of 10: rows 0, 1 and 2 start 90, 220 and
// 350 below the panel's top. The last ends at 470, inside the panel's 500, so a fourth row would
// not fit.
void BuildRow(OfficePanelBase& owner, DistrictUpgradeData* prices, Transform* panel, int index, bool staff,
              const std::string& title) {
    GameObject* rowObj = MakeImage("OffIceItem" + std::to_string(index), panel,
                                   {.anchorMin = {0.5f, 1},
                                    .anchorMax = {0.5f, 1},
                                    .pivot = {0.5f, 1},
                                    .position = {0, -90 - 130 * static_cast<float>(index)},
                                    .size = {440, 120}},
                                   "Office_Row")
                             ->gameObject();
    auto* row = rowObj->AddComponent<OffIceItem>();
    row->isStaffOffice = staff;
    row->index = index;
    row->owner = &owner;
    row->districtUpgradeData = prices;
    row->levelItemSpriteList = {"Office_PipEmpty", "Office_PipFull"};
    row->ButtonImages = {"Office_BtnOff", "Office_BtnDiamond", "Office_BtnMoney"};
    MakeText("Title", rowObj->transform(),
             {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {12, -8}, .size = {180, 32}},
             {.text = title, .fontSize = 22, .alignment = TextAnchor::MiddleLeft, .color = kInk});
    // One pip per level, left to right, so the position in levelItemList is the pip's number. They
    // are 28 apart and 22 wide: pip 2 starts at 14 + 56 = 70. All start with the empty picture.
    for (int pip = 0; pip < OffIceItem::kMaxLevel; ++pip)
        row->levelItemList.emplace_back(MakeImage("Level" + std::to_string(pip), rowObj->transform(),
                                                  {.anchorMin = {0, 0},
                                                   .anchorMax = {0, 0},
                                                   .pivot = {0, 0},
                                                   .position = {14 + 28 * static_cast<float>(pip), 16},
                                                   .size = {22, 22}},
                                                  "Office_PipEmpty"));
    // The two buttons are 130 apart and 120 wide, which leaves 10 between them.
    row->btn_Money = BuyButton("Btn_Money", rowObj->transform(), -205, row->text_Money, row->mult_Money);
    row->btn_Diamond = BuyButton("Btn_Diamond", rowObj->transform(), -75, row->text_Diamond, row->mult_Diamond);
    // BuildOffice calls this for rows 0, 1 and 2 in turn, which keeps a row's place in the list
    // equal to its `index`.
    owner.officeItemList.emplace_back(row);
}

// One office panel: a holder that stays active (its behaviours keep their state) and the hidden panel itself.
template <class Panel>
Panel* BuildOffice(Transform* hud, const std::string& name, bool staff, const std::string (&titles)[3]) {
    // `Panel` has to derive from OfficePanelBase, since BuildRow takes the manager as one, and
    // needs the `closeButton` and `buttonTip` fields set below. `staff` picks the panel's name and
    // title and is passed on to each row.
    GameObject* holder = UIObject(name, hud, Stretch());
    auto* manager = holder->AddComponent<Panel>();
    // One price table serves all three rows of this office; the rows hold a pointer to it. The
    // other office gets a table of its own.
    auto* prices = holder->AddComponent<DistrictUpgradeData>();
    FillPrices(*prices);
    // Must stay the holder's first child, because BuildOfficePanels finds the panel with
    // GetChild(0).
    GameObject* panel = MakeImage(staff ? "StaffPanel" : "UpgradeOfficePanel", holder->transform(),
                                  {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .size = {480, 500}}, "Panel")
                            ->gameObject();
    MakeText("Title", panel->transform(),
             {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -20}, .size = {0, 44}},
             Label(staff ? "Staff" : "Upgrades", 30));
    manager->closeButton = CloseButton(panel->transform());
    for (int i = 0; i < 3; ++i) BuildRow(*manager, prices, panel->transform(), i, staff, titles[i]);
    // Placed 120 below the panel's top, which falls on the first row (90 to 210). Moving the rows
    // means moving the tip too.
    GameObject* tip =
        MakeImage("ButtonTip", panel->transform(),
                  {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-140, -120}, .size = {40, 40}}, "Office_Tip")
            ->gameObject();
    tip->SetActive(false);
    manager->buttonTip = tip;
    panel->SetActive(false);
    return manager;
}

}  // namespace

// Fills an existing, empty panel object and stores its parts in the manager. Whether the panel
// itself is shown is left to the caller.
void BuildLevelUpPanel(GameObject* upgradePanel, UpgradePanelManager& manager) {
    Transform* t = upgradePanel->transform();
    manager.panel = upgradePanel;
    GameObject* star = MakeImage("Icon_Star", t,
                                 {.anchorMin = {0.5f, 1},
                                  .anchorMax = {0.5f, 1},
                                  .pivot = {0.5f, 1},
                                  .position = {0, -16},
                                  .size = {80, 80}},
                                 "Icon_Star")
                           ->gameObject();
    manager.levelText = MakeText("LevelText", star->transform(), Stretch(), Label("2", 30));
    // The diamond and money icons share one spot, as do their two texts below, so showing both
    // rewards at once would draw them over each other.
    manager.diamondImg = MakeImage("DiamondImg", t, {.position = {-40, 60}, .size = {48, 48}}, "Icon_Diamond");
    manager.moneyImg = MakeImage("MoneyImg", t, {.position = {-40, 60}, .size = {48, 48}}, "Icon_Money");
    manager.diamondText = MakeText("DiamondText", t, {.position = {30, 60}, .size = {100, 48}}, Label("+2", 30));
    manager.moneyText = MakeText("MoneyText", t, {.position = {30, 60}, .size = {100, 48}}, Label("", 30));
    GameObject* notes = UIObject("Items", t, {.position = {0, -10}, .size = {360, 80}});
    // The notes all stretch over the same area and start hidden. Note `i` is itemList[i], so an
    // unlock's index selects its note directly.
    for (int i = 0; i < kLevelUpNotes; ++i) {
        GameObject* note =
            MakeImage("Item" + std::to_string(i), notes->transform(), Stretch(), "LevelUp_Note")->gameObject();
        MakeText("Text", note->transform(), Stretch(), Label("New #" + std::to_string(i), 18));
        note->SetActive(false);
        manager.itemList.emplace_back(note);
    }
    // Places a button relative to the panel's bottom centre. At 150 wide, the pair at -85 and 85
    // covers -160 to -10 and 10 to 160, while Btn_Get at 0 covers -75 to 75 and would overlap both
    // if shown with them.
    auto button = [&](const char* name, const char* sprite, float x, float y) {
        Button* b = MakeButton(
            name, t,
            {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {x, y}, .size = {150, 56}},
            sprite, Label("", 20));
        return b;
    };
    manager.btn_Get = button("Btn_Get", "LevelUp_Get", 0, 24);
    manager.btn_Diamond = button("Btn_Diamond", "Btn_UpgradeDiamond", -85, 24);
    manager.btn_Movie = button("Btn_Movie", "Btn_UpgradeVideo", 85, 24);
    // Grey picture first, normal one second; the button itself starts with the normal one.
    manager.btnSpriteList = {"Btn_UpgradeDiamondGrey", "Btn_UpgradeDiamond"};
    manager.btn_Close = CloseButton(t);
    // Hidden from the start, so the panel offers no way to close it until this button is
    // activated.
    manager.btn_Close->gameObject()->SetActive(false);
}

// Builds both offices and then fills each manager's panel field, which has a different name in the
// two classes and so cannot be set in the shared template. The title arrays must have exactly
// three entries, as BuildOffice takes them by reference to an array of that length.
OfficePanels BuildOfficePanels(Transform* hud) {
    static const std::string kStaffRows[3] = {"Waiters", "Waiter capacity", "Waiter speed"};
    static const std::string kOfficeRows[3] = {"Income", "Capacity", "Speed"};
    OfficePanels panels;
    panels.staff = BuildOffice<StaffPanelManager>(hud, "StaffPanelManager", true, kStaffRows);
    panels.staff->staffPanel = panels.staff->transform()->GetChild(0)->gameObject();
    panels.office = BuildOffice<UpgradeOfficePanelManager>(hud, "UpgradeOfficePanelManager", false, kOfficeRows);
    panels.office->upgradeOfficePanel = panels.office->transform()->GetChild(0)->gameObject();
    return panels;
}

// Fills the given map panel and links it to `maps` in both directions: the manager gets the
// widgets, and the entries and detail panel get its address. The panel's transform must be a
// RectTransform, because the cast below is unchecked.
void BuildMapPanel(GameObject* mapPanel, MapManager& maps) {
    Transform* t = mapPanel->transform();
    auto* rect = static_cast<RectTransform*>(t);
    rect->SetAnchors({0.03f, 0.12f}, {0.97f, 0.88f});
    // With a zero size delta the anchors alone set the size: 94% of the parent's width and 76% of
    // its height.
    rect->SetSizeDelta({0, 0});
    maps.mapPanel = mapPanel;
    MakeText("Title", t,
             {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -12}, .size = {0, 40}},
             Label("Map", 28));
    maps.dynamicMultilingualism =
        MakeText("UnlockCount", t,
                 {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {16, -14}, .size = {80, 36}},
                 Label("1", 24));
    Button* close = CloseButton(t);
    // The listener holds a Ref and tests it on each click, so it does nothing once the panel is
    // gone.
    close->onClick.AddListener([panel = Ref<GameObject>(mapPanel)] {
        if (GameObject* p = panel.Get()) p->SetActive(false);
    });

    // The entries sit on a scroll view's content, so the view can centre any of them.
    GameObject* view = UIObject("MapView", t, {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .size = {-20, -70}});
    auto* scroll = view->AddComponent<ScrollRect>();
    GameObject* content = UIObject("Content", view->transform(), {.size = {600, 200}});
    // The view object doubles as its own viewport; the content below it is what moves.
    scroll->viewport = static_cast<RectTransform*>(view->transform());
    scroll->content = static_cast<RectTransform*>(content->transform());
    maps.scrollToPosition = scroll;

    static const char* const kSprites[] = {"Map_Hospital", "Map_Hamburger", "Map_Factory"};
    static const char* const kNames[] = {"HospitalScene", "HamburgerScene", "FactoryScene"};
    // Entries sit at x = -190, 0 and 190. Being 160 wide, they leave gaps of 30 and span -270 to
    // 270, inside the content's 600. Another entry needs wider content as well as new names and
    // sprites.
    for (int i = 0; i < 3; ++i) {
        GameObject* obj = UIObject(std::string(kNames[i]) + "Item", content->transform(),
                                   {.position = {-190 + 190 * static_cast<float>(i), 0}, .size = {160, 160}});
        auto* item = obj->AddComponent<MapItem>();
        item->index = i;
        // Only the first restaurant starts unlocked, and it is also the selected one.
        item->isLocked = i != 0;
        item->isSelected = i == 0;
        // Gives 0, 0.5 and 1 from the left entry to the right one. The factor 0.5 fits exactly
        // three entries; with more, the last would go past 1.
        item->posX = 0.5f * static_cast<float>(i);
        item->posY = 0.5f;
        item->lockedSprite = "Map_ItemLocked";
        item->unLockedSprite = "Map_Item";
        item->signSprite = "Map_Sign";
        item->lockSignSprite = "Map_SignLocked";
        item->lockSignPanelSprite = kSprites[i];
        // "LanguageTable" keys of the entry's label: locked, and the restaurant the player is in.
        item->key01 = "1011";
        item->key02 = "1012";
        item->mapManager = &maps;
        // Only a starting picture, the same for every entry, including the unlocked first one. The
        // entry also holds both the locked and the unlocked sprite names.
        item->img_Item = AddImage(obj, "Map_ItemLocked");
        item->btn_Item = obj->AddComponent<Button>();
        obj->AddComponent<PlayerClickSound>();
        GameObject* sign = UIObject("Sign", obj->transform(), {.position = {0, 95}, .size = {40, 40}});
        item->obj_Sign = sign;
        item->img_Sign = AddImage(sign, "Map_SignLocked");
        Text* label = MakeText("Label", obj->transform(), {.position = {0, -100}, .size = {180, 30}}, Label("", 18));
        item->multilingualConfig = Localize(label, "LanguageTable", item->key01);
        // Appended in loop order, so mapItems[i] is the entry whose `index` is `i`.
        maps.mapItems.emplace_back(item);
    }

    // The description of a locked restaurant and the announcement of an unlocked one share one look.
    auto sidePanel = [&](const char* name, Ref<GameObject>& panelRef, Ref<LockMapItemPanel>& script) {
        // Hands back the panel object and its script through the two reference parameters, since
        // the manager keeps them in separate fields.
        GameObject* panel = MakeImage(name, t, {.size = {420, 360}}, "Panel")->gameObject();
        auto* lock = panel->AddComponent<LockMapItemPanel>();
        lock->image_MapItem = MakeImage("Image", panel->transform(), {.position = {0, 70}, .size = {200, 130}}, "");
        lock->multilingualConfig_MapName =
            Localize(MakeText("Name", panel->transform(), {.position = {0, -30}, .size = {380, 40}}, Label("", 26)),
                     "LanguageTable", "9999");
        lock->multilingualConfig_Details =
            Localize(MakeText("Details", panel->transform(), {.position = {0, -90}, .size = {380, 60}}, Label("", 18)),
                     "LanguageTable", "9999");
        // "LanguageTable" keys of each restaurant's name and description.
        lock->languageIdList = {"1013", "1014", "1015"};
        // Runs parallel to languageIdList: the name under key 1014 belongs with the description
        // under 1017. Add or reorder entries in both lists together.
        lock->languageDetailsList = {"1016", "1017", "1018"};
        lock->btn_Close = CloseButton(panel->transform());
        lock->btn_Close->onClick.AddListener([p = Ref<GameObject>(panel)] {
            if (GameObject* shown = p.Get()) shown->SetActive(false);
        });
        // Both side panels start hidden, and their close button returns them to that state without
        // touching the map behind them.
        panel->SetActive(false);
        panelRef = panel;
        script = lock;
    };
    sidePanel("LockMapItemPanel", maps.lockMapItemPanel, maps.lockMapItemPanelScript);
    sidePanel("UnLockMapItemPanel", maps.unLockMapItemPanel, maps.unLockMapItemPanelScript);

    // The detail panel is created after the side panels, on the same parent, and starts hidden
    // like them.
    GameObject* detailObj = MakeImage("MapItemDetailPanel", t, {.size = {460, 560}}, "Panel")->gameObject();
    auto* detail = detailObj->AddComponent<MapItemDetailPanel>();
    Transform* d = detailObj->transform();
    detail->mapManager = &maps;
    detail->btn_Close = CloseButton(d);
    detail->mapItemNameMultilingualConfig =
        Localize(MakeText("Name", d, {.position = {0, 240}, .size = {360, 40}}, Label("", 26)), "MapTable", "1004");
    detail->img_mapItem = MakeImage("Image", d, {.position = {0, 150}, .size = {200, 130}}, "");
    detail->text_level = MakeText("Level", d, {.position = {0, 60}, .size = {200, 36}}, Label("LV.1", 26));
    // Makes one number text, 180 wide and reading "0" at first. The columns at x = -80 and 110 are
    // 190 apart, so neighbouring numbers keep a gap of 10.
    auto line = [&](const char* name, float x, float y) {
        return MakeText(name, d, {.position = {x, y}, .size = {180, 32}}, Label("0", 20));
    };
    // Not stored, because the money icon stays the same. The material icon below is stored, as its
    // picture is one of the three in materialSpriteList.
    MakeImage("Icon_Money", d, {.position = {-190, 10}, .size = {32, 32}}, "Icon_Money");
    detail->text_PerHourMoney = line("PerHourMoney", -80, 10);
    detail->text_MaxMoney = line("MaxMoney", 110, 10);
    detail->img_Material = MakeImage("Icon_Material", d, {.position = {-190, -30}, .size = {32, 32}}, "Map_Material0");
    detail->materialSpriteList = {"Map_Material0", "Map_Material1", "Map_Material2"};
    detail->text_PerHourMaterial = line("PerHourMaterial", -80, -30);
    detail->text_MaxMaterial = line("MaxMaterial", 110, -30);
    detail->text_UpLevelMoney = line("UpLevelMoney", 0, -75);
    Text* tip = MakeText("Tip", d, {.position = {0, -120}, .size = {420, 40}}, Label("", 35));
    detail->tipMultilingualConfig = Localize(tip, "MapTable", "1010");
    detail->btn_Money =
        MakeButton("Btn_Money", d, {.position = {-90, -180}, .size = {150, 56}}, "Map_BtnOff", Label("", 20));
    // The price is written into the text MakeButton created, so it has to be fetched from the
    // button's children. The other two buttons get no such field.
    detail->text_Money = detail->btn_Money->gameObject()->GetComponentInChildren<Text>(true);
    detail->btn_AD = MakeButton("Btn_AD", d, {.position = {90, -180}, .size = {150, 56}}, "Map_BtnVideo", Label(""));
    // Off picture first, on picture second. The money button was created with the off one, which
    // matches index 0.
    detail->buttonSpriteList = {"Map_BtnOff", "Map_BtnOn"};
    detail->btn_Enter =
        MakeButton("Btn_Enter", d, {.position = {0, -245}, .size = {170, 60}}, "Map_BtnEnter", Label(""));
    detailObj->SetActive(false);
    maps.mapItemDetailPanelScript = detail;
}

}  // namespace gg::scenes
