/*
 * Builds the panels of the reward features: the star pass, the treasure draw with its shop and
 * odds, the rest reminder and the comic. Each builder creates the widgets in code, stores them in
 * the fields of a manager component and leaves the parts that open later hidden. Rows whose number
 * isn't known here, such as pass cells and shop offers, aren't built at once; the manager gets a
 * factory function that makes one under a given parent. The small helpers at the top keep label
 * style, click sound and cell layout the same across the panels.
 */
#include "scenes/prefabs/RewardFeatures.h"

#include <string>

#include <cmath>
#include "core/PlayerClickSound.h"
#include "data/MultilingualConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ToggleGroup.h"
#include "rewards/ComicManager.h"
#include "rewards/ReWardManager.h"
#include "rewards/RestPanelManager.h"
#include "rewards/StarPass.h"
#include "rewards/StarPassManager.h"
#include "rewards/TreasureManager.h"
#include "rewards/TreasureShopItem.h"
#include "scenes/UIKit.h"

namespace gg::scenes {

namespace {

using namespace engine;

const Color kInk{0.16f, 0.12f, 0.10f, 1};
// Used together with the factor 36 for the height of the pass ladder: 36 * 72 = 2592. The column
// height and the scroll content height both use it and have to stay equal.
constexpr float kRowHeight = 72;
constexpr float kColumnWidth = 140;

// Only describes a text and creates nothing; the Make functions turn it into an object. An empty
// string is used where the words come from a language table or are filled in later.
TextDef Label(const std::string& text, int size = 20) {
    return {.text = text, .fontSize = size, .color = kInk};
}

// The buttons of these panels are made here rather than with MakeButton directly, so that each one
// carries the click sound. The chests and the two panels that close on a press add their own
// Button instead.
Button* PanelButton(const std::string& name, Transform* parent, const RectDef& rect, const std::string& sprite,
                    const std::string& label) {
    Button* button = MakeButton(name, parent, rect, sprite, Label(label));
    button->gameObject()->AddComponent<PlayerClickSound>();
    return button;
}

// One pass cell: icon and amount, the get button, the taken mark and the two lock looks over it.
StarPass* PassCell(Transform* column, const std::string& bg) {
    // With the constants above a cell is 132 by 64, which leaves a margin inside its column and
    // row.
    GameObject* go = UIObject("StarPass", column, {.size = {kColumnWidth - 8, kRowHeight - 8}});
    AddImage(go, bg);
    Image* icon = MakeImage("MoneyImg", go->transform(), {.position = {-38, 6}, .size = {40, 40}}, "StarPass_Money");
    Text* amount = MakeText("MoneyText", go->transform(), {.position = {18, 6}, .size = {80, 30}}, Label("", 18));
    Button* get =
        PanelButton("GetButton", go->transform(), {.position = {0, -22}, .size = {90, 24}}, "StarPass_BtnGet", "");
    // PanelButton answers the button, not its text, so the text is looked up among the children;
    // true includes inactive ones. The label was made empty because the table entry supplies the
    // words.
    Localize(get->gameObject()->GetComponentInChildren<Text>(true), "LanguageTable", "StarPass_Get");
    // UI siblings are drawn in the order they were created, so these three cover the icon, the
    // amount and the button. The taken mark comes last and lies over the lock looks too.
    GameObject* lockBg = MakeImage("LockBg", go->transform(), Stretch(), "StarPass_LockBg")->gameObject();
    GameObject* lock = MakeImage("Lock", go->transform(), {.size = {32, 32}}, "StarPass_Lock")->gameObject();
    GameObject* taken = MakeImage("BlackImg", go->transform(), Stretch(), "StarPass_Taken")->gameObject();
    auto* cell = go->AddComponent<StarPass>();
    cell->moneyImg = icon;
    cell->moneyText = amount;
    cell->getButton = get;
    cell->blackImg = taken;
    cell->lockBgImg = lockBg;
    cell->lockImg = lock;
    return cell;
}

// One treasure-shop offer: the equipment's picture and name, the coin price and the buy button.
TreasureShopItem* ShopOffer(Transform* content) {
    GameObject* go = UIObject("TreasureShopItem", content, {.size = {150, 190}});
    AddImage(go, "Treasure_Offer");
    auto* offer = go->AddComponent<TreasureShopItem>();
    offer->icon = MakeImage("Icon", go->transform(), {.position = {0, 30}, .size = {90, 90}}, "");
    Text* name = MakeText("Name", go->transform(), {.position = {0, -30}, .size = {140, 26}}, Label("", 16));
    // The name gets its table here but no key, since the template doesn't know which goods it will
    // offer. The key has to be set for each offer made from it.
    offer->multName = name->gameObject()->AddComponent<MultilingualConfig>();
    offer->multName->inputText = name;
    offer->multName->languageTableName = "GoodsTable";
    Button* buy = PanelButton("Btn_Buy", go->transform(), {.position = {0, -70}, .size = {130, 36}}, "Btn_Get", "");
    offer->buttonBuy = buy;
    offer->imagePrice = MakeImage("PriceIcon", buy->transform(), {.position = {-36, 0}, .size = {24, 24}}, "");
    offer->textPriceAmount =
        MakeText("Price", buy->transform(), {.position = {14, 0}, .size = {80, 28}}, Label("", 18));
    // Each new offer starts hidden, so whoever calls the factory has to activate it after filling
    // it in.
    go->SetActive(false);
    return offer;
}

// A separator between two maps' sections: child 0 the locked look, child 1 the open one.
GameObject* PassSeparator(Transform* column) {
    GameObject* go = UIObject("SpiltPass", column, {.size = {kColumnWidth - 8, 24}});
    // Both looks start hidden and a new separator shows neither. They are told apart by child
    // index, so nothing may be created before them under this object.
    MakeImage("Locked", go->transform(), Stretch(), "StarPass_SplitLocked")->gameObject()->SetActive(false);
    MakeImage("Open", go->transform(), Stretch(), "StarPass_SplitOpen")->gameObject()->SetActive(false);
    return go;
}

// Anchored and pivoted at the top, so the column grows downwards from the content's upper edge.
// Its height is 2592; a cell of 64 with its gap of 4 takes 68, so 36 cells use 2448 and leave the
// rest for separators.
Transform* Column(const std::string& name, Transform* content, float x) {
    GameObject* column = UIObject(name, content,
                                  {.anchorMin = {0.5f, 1},
                                   .anchorMax = {0.5f, 1},
                                   .pivot = {0.5f, 1},
                                   .position = {x, 0},
                                   .size = {kColumnWidth, 36 * kRowHeight}});
    auto* layout = column->AddComponent<VerticalLayoutGroup>();
    layout->spacing = 4;
    return column->transform();
}

}  // namespace

// The manager sits on the panel object itself, unlike the treasure and rest managers, which sit on
// a holder above their panel. The columns are left empty here: the manager has the parents and the
// factories to fill them.
StarPassManager* BuildStarPassPanel(GameObject* passPanel) {
    Transform* root = passPanel->transform();
    auto* pass = passPanel->AddComponent<StarPassManager>();
    pass->starPassPanel = passPanel;
    // Positions 0 to 2 are money and 3 to 5 are diamonds, so the order must be kept for code that
    // picks a picture by index.
    pass->passMoneySprites = {"StarPass_Money",   "StarPass_Money",   "StarPass_Money",
                              "StarPass_Diamond", "StarPass_Diamond", "StarPass_Diamond"};

    Text* title = MakeText(
        "Title", root,
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -8}, .size = {300, 40}},
        Label("", 28));
    Localize(title, "LanguageTable", "StarPass_Title");
    Button* close =
        PanelButton("Btn_Close", root,
                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                    "Btn_Close", "");
    pass->closeButton = close;

    // The two pass buttons over their columns.
    Button* middle =
        PanelButton("Btn_OpenMiddlePass", root,
                    {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -76}, .size = {130, 40}},
                    "StarPass_BtnOpen", "");
    Localize(middle->gameObject()->GetComponentInChildren<Text>(true), "LanguageTable", "StarPass_OpenMiddle");
    pass->openMiddlePassButton = middle;
    // The offset kColumnWidth + 8 = 148 is the one used for the right column below, which keeps
    // the button centred over it. The middle button and the middle column share x 0 in the same
    // way.
    Button* right = PanelButton(
        "Btn_OpenRightPass", root,
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {kColumnWidth + 8, -76}, .size = {130, 40}},
        "StarPass_BtnOpen", "");
    Localize(right->gameObject()->GetComponentInChildren<Text>(true), "LanguageTable", "StarPass_OpenRight");
    pass->openRightPassButton = right;

    // The ladder: three columns side by side on one scroll view.
    GameObject* view = UIObject("Scroll View", root,
                                {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, -50}, .size = {-16, -120}});
    auto* scroll = view->AddComponent<ScrollRect>();
    scroll->horizontal = false;
    // The columns are centred on -148, 0 and 148 and are 140 wide, so they reach from -218 to 218.
    // That is 436, exactly 3 * 140 + 16; a wider gap between columns needs a wider content.
    GameObject* content = UIObject("Content", view->transform(),
                                   {.anchorMin = {0.5f, 1},
                                    .anchorMax = {0.5f, 1},
                                    .pivot = {0.5f, 1},
                                    .size = {3 * kColumnWidth + 16, 36 * kRowHeight}});
    // The casts rely on UIObject giving its objects a RectTransform. The view is its own viewport,
    // and the content, being taller, is what moves inside it.
    scroll->viewport = static_cast<RectTransform*>(view->transform());
    scroll->content = static_cast<RectTransform*>(content->transform());
    pass->scrollRect = scroll;
    pass->leftPassTran = Column("LeftPass", content->transform(), -(kColumnWidth + 8));
    pass->middlePassTran = Column("MiddlePass", content->transform(), 0);
    pass->rightPassTran = Column("RightPass", content->transform(), kColumnWidth + 8);
    // The three cell factories differ only in the background sprite. They capture nothing, so the
    // manager can keep and call them long after this function has returned.
    pass->leftPass = [](Transform* parent) { return PassCell(parent, "StarPass_CellFree"); };
    pass->middlePass = [](Transform* parent) { return PassCell(parent, "StarPass_CellMiddle"); };
    pass->rightPass = [](Transform* parent) { return PassCell(parent, "StarPass_CellRight"); };
    pass->spiltPass = [](Transform* parent) { return PassSeparator(parent); };

    // The first-claim hints, over the first free cell.
    for (int i = 0; i < 2; ++i) {
        // Placed under the panel root and not under the scroll content, so the hints don't move
        // with the ladder. The hand (0) lands at (-148, -170), over the left column, and the ring
        // (1) at (-108, -200).
        GameObject* tip = MakeImage("Tip" + std::to_string(i), root,
                                    {.anchorMin = {0.5f, 1},
                                     .anchorMax = {0.5f, 1},
                                     .position = {-(kColumnWidth + 8) + (i == 0 ? 0 : 40), -170 - 30.0f * i},
                                     .size = {48, 48}},
                                    i == 0 ? "StarPass_TipHand" : "StarPass_TipRing")
                              ->gameObject();
        tip->SetActive(false);
        pass->tipPanel.emplace_back(tip);
    }
    return pass;
}

// Builds the whole feature under the holder: the ring with one cell for each of `cells`, a row of
// `chests` weekly chests, the coin shop and the odds list. Only the panel inside the holder is
// hidden at the end; the manager, the draw sound and the two label objects hang on the holder and
// stay active.
TreasureManager* BuildTreasurePanel(GameObject* holder, int cells, int chests) {
    // The manager stays active on its holder, so the weekly countdown runs while the panel is hidden.
    auto* treasure = holder->AddComponent<TreasureManager>();
    GameObject* treasurePanel =
        MakeImage("TreasurePanel", holder->transform(),
                  {.anchorMin = {0.05f, 0.15f}, .anchorMax = {0.95f, 0.85f}, .size = {0, 0}}, "Panel")
            ->gameObject();
    Transform* root = treasurePanel->transform();
    treasure->treasurePanel = treasurePanel;
    // The numbers skip 40006 and 40007, so a position can't be worked out by subtracting from the
    // number: Goods_40008 is at index 5, not 7.
    treasure->itemSpriteList = {"Goods_40001", "Goods_40002", "Goods_40003", "Goods_40004",
                                "Goods_40005", "Goods_40008", "Goods_40009"};
    Text* title = MakeText(
        "Title", root,
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -8}, .size = {300, 40}},
        Label("", 28));
    Localize(title, "LanguageTable", "Treasure_Title");
    treasure->closeBut =
        PanelButton("Btn_Close", root,
                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                    "Btn_Close", "");

    // The ring of prize cells: one highlight at a time.
    GameObject* ring = UIObject("ToggleGroup", root, {.position = {0, 60}, .size = {360, 360}});
    auto* group = ring->AddComponent<ToggleGroup>();
    treasure->toggleGroup = ring->transform();
    for (int i = 0; i < cells; ++i) {
        // Sine for x and cosine for y put cell 0 at the top and run clockwise. With 8 cells, cell
        // 2 has an angle of a quarter turn and lands at (150, 0), on the right.
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(std::max(1, cells));
        GameObject* cell = UIObject("Cell" + std::to_string(i), ring->transform(),
                                    {.position = {150 * std::sin(angle), 150 * std::cos(angle)}, .size = {72, 72}});
        AddImage(cell, "Treasure_Cell");
        auto* toggle = cell->AddComponent<Toggle>();
        toggle->SetGroup(group);
        auto* item = cell->AddComponent<TreasureItem>();
        item->toggle = toggle;
        // Created before the icon, so the highlight is drawn beneath the prize picture.
        GameObject* selected =
            MakeImage("Selected", cell->transform(), Stretch(), "Treasure_CellSelected")->gameObject();
        item->toggleSelectIcon = selected->GetComponent<Image>();
        // The same starting picture for each cell. The reference kept in the item is what lets the
        // prize's own picture replace it.
        item->icon = MakeImage("Icon", cell->transform(), {.size = {44, 44}}, "Goods_40001");
    }
    // Inside the ring but not of it: the ring's children are its cells.
    treasure->guaranteeCountText =
        MakeText("GuaranteeCount", root, {.position = {0, 60}, .size = {80, 40}}, Label("0", 26));
    treasure->luckyChest =
        MakeImage("LuckyChest", root, {.position = {0, 20}, .size = {120, 16}}, "Treasure_LuckyFill");

    // The counters and the two draw buttons.
    treasure->ticketText = MakeText("TicketText", root, {.position = {-100, -150}, .size = {120, 30}}, Label("0"));
    treasure->coinText = MakeText("CoinText", root, {.position = {100, -150}, .size = {120, 30}}, Label("0"));
    treasure->startOneBtn =
        PanelButton("Btn_StartOne", root, {.position = {-90, -200}, .size = {150, 50}}, "Treasure_BtnDraw", "x1");
    treasure->startMoreBtn =
        PanelButton("Btn_StartMore", root, {.position = {90, -200}, .size = {150, 50}}, "Treasure_BtnDraw", "x5");
    GameObject* skip = UIObject("PassAni", root, {.position = {0, -250}, .size = {40, 40}});
    AddImage(skip, "Treasure_Skip");
    // This toggle isn't put into the ring's group, so switching it neither clears the highlighted
    // cell nor is cleared by it.
    treasure->passAni = skip->AddComponent<Toggle>();
    // Hangs on the holder, so hiding the treasure panel doesn't deactivate it. It loops and
    // doesn't start by itself: code that plays it also has to stop it.
    auto* spinSound = GameObject::Create("DrawSound", holder->transform())->AddComponent<AudioSource>();
    spinSound->playOnAwake = false;
    spinSound->loop = true;
    spinSound->volume = 0.5f;
    spinSound->clip = AudioClips::Get("treasure_spin");
    treasure->audioSource = spinSound;
    treasure->remainingResetTimeText =
        MakeText("RemainingResetTime", root, {.position = {0, -290}, .size = {300, 30}}, Label("", 18));

    // The weekly chests along the bottom, and the part that tells what one holds.
    for (int i = 0; i < chests; ++i) {
        // The row starts at a fixed x of -160 with steps of 80. Five chests end at 160 and are
        // centred; another count makes the row longer or shorter on the right only.
        GameObject* go = UIObject(
            "Chest" + std::to_string(i), root,
            {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .position = {-160 + 80.0f * i, 60}, .size = {64, 64}});
        Image* image = AddImage(go, "Treasure_ChestClosed");
        auto* chest = go->AddComponent<TreasureChest>();
        chest->chestImage = image;
        chest->getBtn = go->AddComponent<Button>();
        // The order is opened, closed, ready. The image above starts with the closed picture,
        // which is index 1 of this list.
        chest->spriteList = {"Treasure_ChestOpened", "Treasure_ChestClosed", "Treasure_ChestReady"};
        chest->needCountText =
            MakeText("NeedCount", go->transform(), {.position = {0, -40}, .size = {60, 24}}, Label("", 16));
        treasure->treasureChestItemList.emplace_back(chest);
    }
    // Created after the ring and the chests, so it is drawn over them when shown.
    GameObject* part = MakeImage("ShowChestPart", root, {.size = {320, 200}}, "Panel")->gameObject();
    treasure->showChestPart = part;
    treasure->showChestTipText =
        MakeText("Tip", part->transform(), {.position = {0, 70}, .size = {300, 40}}, Label(""));
    GameObject* chestContent = UIObject("Content", part->transform(), {.position = {0, -10}, .size = {300, 100}});
    auto* chestRow = chestContent->AddComponent<HorizontalLayoutGroup>();
    chestRow->spacing = 8;
    treasure->showChestPartContent = chestContent->transform();
    // A press anywhere on the part closes it.
    Button* closeChest = part->AddComponent<Button>();
    // The pointer captured here stays valid as long as the button can be pressed, because the
    // button is a component of that same object.
    closeChest->onClick.AddListener([part] { part->SetActive(false); });
    part->SetActive(false);
    // The labels the chest tip and the countdown put before their numbers; they stay enabled with the manager.
    treasure->showChestTipTextMult =
        UIObject("ChestTipLabel", holder->transform(), RectDef{})->AddComponent<MultilingualConfig>();
    treasure->resetTimeMult =
        UIObject("ResetTimeLabel", holder->transform(), RectDef{})->AddComponent<MultilingualConfig>();

    // The coin shop: blueprints for treasure coins, one offer per row of the shop table.
    treasure->coinIconSprite = "Goods_40009";
    Button* openShop =
        PanelButton("Btn_Shop", root,
                    {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {8, -8}, .size = {120, 50}},
                    "Treasure_BtnShop", "");
    Localize(openShop->gameObject()->GetComponentInChildren<Text>(true), "LanguageTable", "Treasure_Shop");
    // Opening goes through the manager, while closing only hides the part. Showing the part
    // directly would pass over whatever OpenShopPanel does first.
    openShop->onClick.AddListener([treasure] { treasure->OpenShopPanel(); });
    GameObject* shop = MakeImage("ShopPart", root, Stretch(), "Panel")->gameObject();
    treasure->shopPart = shop;
    Text* shopTitle = MakeText(
        "Title", shop->transform(),
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -8}, .size = {300, 40}},
        Label("", 28));
    Localize(shopTitle, "LanguageTable", "Treasure_Shop");
    MakeImage("CoinIcon", shop->transform(),
              {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {12, -12}, .size = {32, 32}},
              "Goods_40009");
    GameObject* offers = UIObject("ShopItemContent", shop->transform(),
                                  {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, -30}, .size = {-24, -90}});
    auto* grid = offers->AddComponent<GridLayoutGroup>();
    // The same size as the offer built by ShopOffer. The two have to be changed together, or the
    // offer's children no longer fit the cell that the grid gives it.
    grid->cellSize = {150, 190};
    grid->spacing = {10, 10};
    treasure->shopItemContent = offers->transform();
    treasure->shopItemTemplate = [](Transform* parent) { return ShopOffer(parent); };
    Button* closeShop =
        PanelButton("Btn_Close", shop->transform(),
                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                    "Btn_Close", "");
    closeShop->onClick.AddListener([shop] { shop->SetActive(false); });
    shop->SetActive(false);

    // The probability panel: each cell's chance in a natural draw.
    Button* openOdds =
        PanelButton("Btn_Probability", root,
                    {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {8, -66}, .size = {44, 44}},
                    "Treasure_BtnProbability", "");
    openOdds->onClick.AddListener([treasure] { treasure->OpenProbabilityDetailsPanel(); });
    GameObject* odds = MakeImage("ProbabilityDetails", root, {.size = {420, 1320}}, "Panel")->gameObject();
    treasure->probabilityDetailsRectTransform = static_cast<RectTransform*>(odds->transform());
    Text* oddsTitle = MakeText(
        "Title", odds->transform(),
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -8}, .size = {300, 40}},
        Label("", 26));
    Localize(oddsTitle, "LanguageTable", "Treasure_Probability");
    for (int i = 0; i < cells; ++i) {
        GameObject* line = UIObject("Chance" + std::to_string(i), odds->transform(),
                                    {.anchorMin = {0.5f, 1},
                                     .anchorMax = {0.5f, 1},
                                     .pivot = {0.5f, 1},
                                     .position = {0, -56 - 40.0f * i},
                                     .size = {360, 36}});
        // Icon and text are appended in the same pass, so index i in both lists belongs to ring
        // cell i.
        treasure->probabilityIconList.emplace_back(
            MakeImage("Icon", line->transform(), {.position = {-150, 0}, .size = {32, 32}}, ""));
        treasure->probabilityTextList.emplace_back(
            MakeText("Text", line->transform(), {.position = {30, 0}, .size = {280, 32}}, Label("", 18)));
    }
    // The button is on the panel itself, so a press on its background closes it and no separate
    // close button is needed.
    Button* oddsClose = odds->AddComponent<Button>();
    oddsClose->onClick.AddListener([odds] { odds->SetActive(false); });
    odds->SetActive(false);

    treasurePanel->SetActive(false);
    return treasure;
}

// The manager sits on the holder and only the panel below it is hidden, so the manager remains
// active while nothing is shown.
RestPanelManager* BuildRestPanel(GameObject* holder) {
    auto* rest = holder->AddComponent<RestPanelManager>();
    rest->timeCounter = 90;
    GameObject* panel = MakeImage("RestPanel", holder->transform(),
                                  {.anchorMin = {0.1f, 0.3f}, .anchorMax = {0.9f, 0.7f}, .size = {0, 0}}, "Panel")
                            ->gameObject();
    rest->panel_Rest = panel;
    Text* title = MakeText(
        "Title", panel->transform(),
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -12}, .size = {360, 40}},
        Label("", 26));
    // The returned component is kept so that the manager can change the title's key later. The key
    // given here is the first of titleList.
    rest->multilingualConfig = Localize(title, "LanguageTable", "Rest_Title1");
    rest->picture =
        MakeImage("Picture", panel->transform(), {.position = {0, -10}, .size = {200, 160}}, "Rest_Picture1");
    rest->btn_Close =
        PanelButton("Btn_Close", panel->transform(),
                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                    "Btn_Close", "");
    // Pictures and titles are two lists of the same length, paired by index. Entry 0 of each is
    // what the panel is built with, and a new picture needs a title at the same position.
    rest->sprites = {"Rest_Picture1", "Rest_Picture2", "Rest_Picture3"};
    rest->titleList = {"Rest_Title1", "Rest_Title2", "Rest_Title3"};
    panel->SetActive(false);
    return rest;
}

// Builds the comic on its own canvas under `root` and links both ways: the manager gets the panel
// object and its script, and the script gets the manager. The canvas stays active; the panel, its
// frames and the continue button start hidden, each to be shown separately.
void BuildComicPanel(Transform* root, ComicManager& manager) {
    GameObject* canvas = OverlayCanvas("ComicCanvas", root, 25);
    GameObject* panel = MakeImage("ComicPanel", canvas->transform(), Stretch(), "Comic_Bg")->gameObject();
    auto* frames = panel->AddComponent<ComicPanel>();
    manager.comicPanel = panel;
    manager.comicPanelScript = frames;
    frames->comicManager = &manager;
    for (int i = 0; i < ComicPanel::kFrames; ++i) {
        // Even frames go to the upper half and odd ones to the lower, so frames 0 and 2 share the
        // same place. A pair has to be hidden before the next pair is shown, or the later one
        // covers it.
        const bool top = i % 2 == 0;
        GameObject* frame =
            MakeImage(
                "ComicItem" + std::to_string(i), panel->transform(),
                {.anchorMin = {0.05f, top ? 0.52f : 0.12f}, .anchorMax = {0.95f, top ? 0.95f : 0.5f}, .size = {0, 0}},
                "Comic_Frame" + std::to_string(i + 1))
                ->gameObject();
        auto* item = frame->AddComponent<ComicItem>();
        // The ids count from 1001 while the sprites count from 1: frame 0 has the id "1001" and
        // the picture Comic_Frame1.
        item->id = std::to_string(1001 + i);
        item->comicPanel = frames;
        // Stretched along the frame's lower edge: 12 narrower than the frame on each side, 8 above
        // the bottom and 70 high. The text stays empty until a caption is set.
        item->comicText = MakeText(
            "Caption", frame->transform(),
            {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 8}, .size = {-24, 70}},
            {.text = "", .fontSize = 22, .color = Color::white()});
        frame->SetActive(false);
        // Appended in loop order, so the position in this list equals the frame number that
        // decided the place, the id and the picture.
        frames->comicItemList.emplace_back(item);
    }
    // Sits at the bottom of the panel, where the lower frames leave 12 percent of the height free.
    // Frames that reach further down would run into it.
    Button* next = PanelButton(
        "Btn_Continue", panel->transform(),
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 16}, .size = {180, 56}},
        "Comic_BtnContinue", "");
    Localize(next->gameObject()->GetComponentInChildren<Text>(true), "LanguageTable", "Comic_Continue");
    next->gameObject()->SetActive(false);
    frames->continueBtn = next;
    panel->SetActive(false);
}

}  // namespace gg::scenes
