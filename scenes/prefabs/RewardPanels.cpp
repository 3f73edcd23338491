/*
 * Builds the reward UI in code and wires each manager component to the objects it drives.
 * BuildRewardPanels calls one builder per feature; each makes a hidden panel or fills the shop
 * object, then stores pointers to cells, texts and buttons in the manager's fields. Managers sit
 * on separate objects under the HUD, so hiding a panel does not deactivate its manager. The small
 * helpers in the unnamed namespace supply the shared pieces: hidden panels, buttons with click
 * sound and localized label, reward cells and grid positions. Creation order matters throughout,
 * because later siblings draw over earlier ones.
 */
#include "scenes/prefabs/RewardPanels.h"

#include <string>

#include "core/PlayerClickSound.h"
#include "data/MultilingualConfig.h"
#include "rewards/OfflineRewards.h"
#include "rewards/OnLineRewardsManager.h"
#include "rewards/ReWardManager.h"
#include "rewards/ShopManager.h"
#include "rewards/SignInManager.h"
#include "scenes/UIKit.h"

namespace gg::scenes {

namespace {

using namespace engine;

const Color kInk{0.16f, 0.12f, 0.10f, 1};

// Seven gifts; the third and the seventh are special.
constexpr int kSignInGifts = 7;
// Sixteen cells make four rows of four in BuildWindow. With a pitch of 90 from -20, the last row
// starts at -290 and ends at -372, just above the money and diamond cells at -380. More cells
// would run into them.
constexpr int kBoardCells = 16;
// The day's online gifts: three of money, one of diamonds, and the play seconds before each.
constexpr int kOnlineCounts[] = {500, 1000, 2000, 10};
// Parallel to kOnlineCounts: entry i of both arrays describes gift i, and BuildShop reads four
// entries from each. The first wait is 0, so that gift has no delay before it.
constexpr float kOnlineWaits[] = {0, 300, 600, 900};

TextDef Label(const std::string& text, int size = 20) {
    return {.text = text, .fontSize = size, .color = kInk};
}

// Returns the panel already inactive; children are added to it afterwards, and showing it is left
// to the manager that receives the pointer.
GameObject* HiddenPanel(const char* name, Transform* parent, RectDef rect) {
    GameObject* panel = MakeImage(name, parent, rect, "Panel")->gameObject();
    panel->SetActive(false);
    return panel;
}

// The button is made with an empty label, and the text then comes from the localization table. An
// empty key skips that step, which is how the icon-only close buttons keep a blank label.
Button* PanelButton(const std::string& name, Transform* parent, RectDef rect, const std::string& sprite,
                    const std::string& table, const std::string& key) {
    Button* button = MakeButton(name, parent, rect, sprite, Label(""));
    button->gameObject()->AddComponent<PlayerClickSound>();
    if (!key.empty()) Localize(button->gameObject()->GetComponentInChildren<Text>(true), table, key);
    return button;
}

// Builds one prize cell with its optional parts hidden and its icon without a sprite; the caller
// or the owning manager fills it in. The cell object itself stays active, so callers that want it
// hidden must deactivate it. Children are created back to front: background, icon, corner marks,
// amount.
RewordItem* RewardCell(const std::string& name, Transform* parent, RectDef rect) {
    GameObject* go = MakeImage(name, parent, rect, "Reward_Cell")->gameObject();
    auto* cell = go->AddComponent<RewordItem>();
    cell->iconBg = MakeImage("IconBg", go->transform(), Stretch(), "");
    cell->iconBg->gameObject()->SetActive(false);
    cell->icon = MakeImage("Icon", go->transform(), {.size = {56, 56}}, "");
    // Both marks take the same 24 by 24 spot in the top left corner, so they are meant to be
    // alternatives: if both were active, the fragment mark would cover the blueprint mark.
    cell->bluePrint =
        MakeImage("BluePrint", go->transform(),
                  {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {24, 24}}, "Reward_BlueprintMark")
            ->gameObject();
    cell->bluePrintFragment =
        MakeImage("BluePrintFragment", go->transform(),
                  {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .size = {24, 24}}, "Reward_FragmentMark")
            ->gameObject();
    cell->bluePrint->SetActive(false);
    cell->bluePrintFragment->SetActive(false);
    cell->text_Amount =
        MakeText("Amount", go->transform(),
                 {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 24}}, Label("", 16));
    return cell;
}

// Places cell `index` in rows centred on the parent's top edge, filling left to right and then
// downwards. `cell` is the pitch, and the drawn size is 8 less, which leaves the gap. For Grid(5,
// 4, 90, -20), col is 1 and row is 1, so x is (1 - 1.5) * 90 = -45, y is -20 - 90 = -110 and the
// size is 82. `columns` must not be zero, and a short last row stays aligned to the left columns.
RectDef Grid(int index, int columns, float cell, float top) {
    const int col = index % columns;
    const int row = index / columns;
    // Dividing by 2.0f keeps the half step for even column counts; integer division would shift a
    // four-column grid by half a cell.
    return {.anchorMin = {0.5f, 1},
            .anchorMax = {0.5f, 1},
            .pivot = {0.5f, 1},
            .position = {(static_cast<float>(col) - (columns - 1) / 2.0f) * cell, top - cell * static_cast<float>(row)},
            .size = {cell - 8, cell - 8}};
}

ReWardManager* BuildWindow(GameObject* hud) {
    GameObject* panel = HiddenPanel("RewordPanel", hud->transform(),
                                    {.anchorMin = {0.1f, 0.25f}, .anchorMax = {0.9f, 0.75f}, .size = {0, 0}});
    // The window stays reachable while hidden, so the manager sits on the HUD.
    GameObject* holder = UIObject("ReWardManager", hud->transform(), Stretch());
    auto* window = holder->AddComponent<ReWardManager>();
    window->rewordPanel = panel;
    GameObject* package = UIObject("PackageReward", panel->transform(), Stretch());
    window->packageReward = package;
    // The list index, the object name and the board sprite share the number i, so position i in
    // rewordItemList shows Reward_Board i. Reordering the list would break that match.
    for (int i = 0; i < kBoardCells; ++i) {
        RewordItem* cell = RewardCell("RewordItem" + std::to_string(i), package->transform(), Grid(i, 4, 90, -20));
        cell->icon->sprite = "Reward_Board" + std::to_string(i);
        cell->gameObject()->SetActive(false);
        window->rewordItemList.push_back(cell);
    }
    // A two-column grid with pitch 140 puts money at x -70 and diamonds at x 70, side by side
    // under the board cells.
    window->moneyReward = RewardCell("MoneyReward", package->transform(), Grid(0, 2, 140, -380));
    window->moneyReward->icon->sprite = "Goods_40001";
    window->moneyReward->isShowAmount = true;
    window->diamondReward = RewardCell("DiamondReward", package->transform(), Grid(1, 2, 140, -380));
    window->diamondReward->icon->sprite = "Goods_40002";
    window->diamondReward->isShowAmount = true;
    // Fills the same panel area as PackageReward and uses the same grid for its cells, so the two
    // containers overlap if both have visible content.
    GameObject* treasure = UIObject("TreasureReward", panel->transform(), Stretch());
    window->treasureReward = treasure;
    GameObject* content = UIObject("Content", treasure->transform(), Stretch());
    window->treasureRewardContent = content->transform();
    // Cells are made on demand rather than in advance. The child count is read before the new cell
    // is added, so the first call gets index 0 and the sixth gets index 5, the second cell of the
    // second row. Old cells still under the parent push new ones further down.
    window->treasureItemTemplate = [](Transform* parent) {
        const int index = parent->childCount();
        return RewardCell("TreasureItem", parent, Grid(index, 4, 90, -20));
    };
    Button* close = PanelButton(
        "Btn_Close", panel->transform(),
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 16}, .size = {180, 56}},
        "Btn_Get", "LanguageTable", "1038");
    // The lambda holds a plain pointer, so the manager must live as long as this button can be
    // clicked.
    close->onClick.AddListener([window] { window->Close(); });
    return window;
}

OfflineRewards* BuildOffline(GameObject* hud) {
    GameObject* panel = HiddenPanel("OfflinePanel", hud->transform(),
                                    {.anchorMin = {0.1f, 0.3f}, .anchorMax = {0.9f, 0.7f}, .size = {0, 0}});
    // On the HUD, not the panel: the button's handler must be there while the panel is hidden.
    GameObject* holder = UIObject("OfflineRewards", hud->transform(), Stretch());
    auto* offline = holder->AddComponent<OfflineRewards>();
    offline->offLineRewardsPanel = panel;
    offline->text_TimeTitle =
        MakeText("TimeTitle", panel->transform(),
                 {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -16}, .size = {0, 40}},
                 Label("", 24));
    // The label comes through a text-less lookup that stays enabled with the HUD, so it answers before the panel
    // shows and a language change cannot overwrite the time after it.
    offline->multilingualConfig =
        UIObject("TimeTitleLabel", holder->transform(), RectDef{})->AddComponent<MultilingualConfig>();
    // The ids are read from the new component's own fields, so the object name, the icon sprite
    // and the key stored beside each cell all follow from one value.
    const int ids[] = {offline->moneyID, offline->hospitalMaterialID, offline->hamburgerMaterialID,
                       offline->factoryMaterialID};
    for (int i = 0; i < 4; ++i) {
        RewordItem* cell =
            RewardCell("BattleRewardItem" + std::to_string(ids[i]), panel->transform(), Grid(i, 4, 100, -70));
        cell->icon->sprite = "Goods_" + std::to_string(ids[i]);
        cell->gameObject()->SetActive(false);
        offline->battleRewardItemList.push_back({ids[i], cell});
    }
    // Two buttons 180 wide at x -100 and 100 span -190 to -10 and 10 to 190, leaving a gap of 20
    // in the middle.
    offline->btn_Get = PanelButton(
        "Btn_Get", panel->transform(),
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {-100, 16}, .size = {180, 56}},
        "Btn_Get", "LanguageTable", "1038");
    offline->btn_AD = PanelButton(
        "Btn_AD", panel->transform(),
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {100, 16}, .size = {180, 56}},
        "Btn_AD", "LanguageTable", "1039");
    offline->btn_Close =
        PanelButton("Btn_Close", panel->transform(),
                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                    "Btn_UpgradeClose", "", "");
    // Sits directly on the HUD, since a button inside the hidden panel could not be used to open
    // it. It starts hidden as well, and the manager gets the whole object, not only the button
    // component.
    Button* open = MakeButton(
        "Btn_Offline", hud->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {12, 0}, .size = {64, 64}},
        "Btn_Offline", Label(""));
    open->gameObject()->AddComponent<PlayerClickSound>();
    open->gameObject()->SetActive(false);
    offline->btn_Offline = open->gameObject();
    return offline;
}

// Fills the existing shop object instead of making a new panel, and returns the online rewards
// manager, which the shop also keeps a pointer to.
OnLineRewardsManager* BuildShop(GameObject* hud, GameObject* shopObj, ShopManager& shop) {
    auto* panel = shopObj->AddComponent<ShopPanel>();
    shop.shopPanel = panel;
    // Takes a Button that shopObj already holds, so the close button must exist before this call.
    // Searching here, before the package and diamond buttons are added, keeps those out of the
    // result.
    shop.closeButton = shopObj->GetComponentInChildren<Button>(true);
    // Makes one package offer in a two-column grid with pitch 200. Slot 3 lands at x 100, y -270
    // and ends at -462, above the diamond packs that start at -480.
    auto packageButton = [&](const char* name, int slot, const char* key) {
        Button* button =
            PanelButton(name, shopObj->transform(), Grid(slot, 2, 200, -70), "Shop_BtnOffer", "ShopTable", key);
        MakeImage("Owned", button->transform(), {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .size = {28, 28}},
                  "Checkmark")
            ->gameObject()
            ->SetActive(false);
        // The mark was just added, so it is the last child; this moves it to index 0, ahead of the
        // label. Adding another child between the two statements would move the wrong one.
        button->transform()->GetChild(button->transform()->childCount() - 1)->SetSiblingIndex(0);
        return button;
    };
    panel->btn_BuyUltimateCombinationPackage = packageButton("Btn_UltimateCombinationPackage", 0, "1021");
    panel->btn_BuyBalanceCarLuxuryPackage = packageButton("Btn_BalanceCarLuxuryPackage", 1, "1022");
    panel->btn_BuyDiamondAdFreeCombinationPackage = packageButton("Btn_DiamondAdFreeCombinationPackage", 2, "1023");
    panel->btn_BuyEmployeeBanknoteAdFreeCombinationPackage =
        packageButton("Btn_EmployeeBanknoteAdFreeCombinationPackage", 3, "1024");
    // Button i stands for kDiamondPacks[i], and its label is that pack's plain number, so it needs
    // no localization. The list must keep the table's order.
    for (std::size_t i = 0; i < ShopPanel::kDiamondPacks.size(); ++i) {
        Button* pack = MakeButton("Btn_BuyDiamonds" + std::to_string(i), shopObj->transform(),
                                  Grid(static_cast<int>(i), 3, 110, -480), "Shop_BtnDiamond",
                                  Label(std::to_string(ShopPanel::kDiamondPacks[i].diamonds)));
        pack->gameObject()->AddComponent<PlayerClickSound>();
        panel->buyDiamondsBtnList.push_back(pack);
    }

    GameObject* row = UIObject(
        "OnLineRewards", shopObj->transform(),
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 20}, .size = {440, 150}});
    // The countdown runs in play time, shop open or not, so the manager is not under the shop panel.
    auto* online = UIObject("OnLineRewardsManager", hud->transform(), Stretch())->AddComponent<OnLineRewardsManager>();
    // Four cells with pitch 105 take 420 of the row's 440 width. Each is 97 high and its button
    // hangs 36 below it, so together they use 133 of the 150 height.
    for (int i = 0; i < 4; ++i) {
        GameObject* cellObj =
            MakeImage("OnLineRewardsItem" + std::to_string(i), row->transform(), Grid(i, 4, 105, 0), "Reward_Cell")
                ->gameObject();
        auto* item = cellObj->AddComponent<OnLineRewardsItem>();
        item->count = kOnlineCounts[i];
        item->rewardsTime = kOnlineWaits[i];
        // The icon follows kMoneyGifts, while the amounts come from kOnlineCounts; the money
        // entries must therefore stay first in that array.
        MakeImage("Icon", cellObj->transform(), {.size = {48, 48}},
                  i < OnLineRewardsManager::kMoneyGifts ? "Goods_40001" : "Goods_40002");
        item->text_Count =
            MakeText("Count", cellObj->transform(),
                     {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 24}}, Label("", 16));
        // Created after the icon and count so that it dims them, and before the button so that the
        // button stays on top.
        item->obj_Fade = MakeImage("Fade", cellObj->transform(), Stretch(), "", Color{0, 0, 0, 0.5f})->gameObject();
        item->obj_Fade->SetActive(false);
        item->btn_Get =
            PanelButton("Btn_Get", cellObj->transform(),
                        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 1}, .size = {90, 36}},
                        "Btn_Get", "LanguageTable", "1038");
        online->onLineRewardsItemList.push_back(item);
    }
    // Anchored to the row's top edge with its pivot at the bottom, so the timer stands above the
    // gift cells. Hiding this object also hides the slider, the time and the ad button beneath it.
    online->Obj_Timer =
        UIObject("Timer", row->transform(),
                 {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 0}, .size = {300, 36}});
    online->image_TimerSlider = MakeImage("Slider", online->Obj_Timer->transform(), Stretch(), "ProcessFill");
    // Filled mode lets the bar show progress by revealing part of the sprite from one side,
    // without resizing the rectangle.
    online->image_TimerSlider->type = Image::Type::Filled;
    online->image_TimerSlider->fillMethod = Image::FillMethod::Horizontal;
    online->text_Time = MakeText("Time", online->Obj_Timer->transform(), Stretch(), Label("", 16));
    online->btn_AD = PanelButton("Btn_AD", online->Obj_Timer->transform(),
                                 {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {0, 0.5f}, .size = {90, 36}},
                                 "Btn_AD", "LanguageTable", "1039");
    online->Obj_Timer->SetActive(false);
    online->Obj_Tip = MakeImage("Tip", row->transform(), {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .size = {22, 22}},
                                "ExclamationPoint")
                          ->gameObject();
    online->Obj_Tip->SetActive(false);
    shop.onLineRewardsManager = online;
    return online;
}

// The manager receives the tip as an object, to show or hide it; its text is bound to the
// localization table here.
PackagePanelManager* BuildFirstPackage(GameObject* hud) {
    GameObject* panel = HiddenPanel("PackagePanel", hud->transform(),
                                    {.anchorMin = {0.15f, 0.3f}, .anchorMax = {0.85f, 0.7f}, .size = {0, 0}});
    GameObject* holder = UIObject("PackagePanelManager", hud->transform(), Stretch());
    auto* first = holder->AddComponent<PackagePanelManager>();
    first->packagePanel = panel;
    Text* tip =
        MakeText("Tip", panel->transform(),
                 {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, -20}, .size = {0, 40}},
                 Label(""));
    Localize(tip, "ShopTable", "1025");
    first->text_Tip = tip->gameObject();
    first->btn_Buy = PanelButton(
        "Btn_Buy", panel->transform(),
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 16}, .size = {180, 56}},
        "Btn_Get", "LanguageTable", "1038");
    first->btn_Close =
        PanelButton("Btn_Close", panel->transform(),
                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                    "Btn_UpgradeClose", "", "");
    return first;
}

SignInManager* BuildSignIn(GameObject* hud) {
    GameObject* panel = HiddenPanel("SignInPanel", hud->transform(),
                                    {.anchorMin = {0.05f, 0.25f}, .anchorMax = {0.95f, 0.75f}, .size = {0, 0}});
    GameObject* holder = UIObject("SignInManager", hud->transform(), Stretch());
    auto* board = holder->AddComponent<SignInManager>();
    board->signInItemPanel = panel;
    // Seven gifts in four columns give rows of four and three. The last, index 6, is at col 2, row
    // 1, so x is 60 and y is -140.
    for (int i = 0; i < kSignInGifts; ++i) {
        GameObject* giftObj =
            MakeImage("SignInItem" + std::to_string(i), panel->transform(), Grid(i, 4, 120, -20), "Reward_Cell")
                ->gameObject();
        auto* gift = giftObj->AddComponent<SignInItem>();
        // Indexes count from zero: 2 is the third gift and 6 the seventh.
        gift->isSpecial = i == 2 || i == kSignInGifts - 1;
        gift->signInManager = board;
        // One 60-wide cell in the middle serves a single reward, and two 40-wide cells at x -30
        // and 30 serve a pair. The middle one overlaps both others, so all three start hidden
        // until a layout is chosen.
        gift->rewardItem = RewardCell("RewardItem", giftObj->transform(), {.position = {0, 10}, .size = {60, 60}});
        gift->rewardItem02 =
            RewardCell("RewardItem02", giftObj->transform(), {.position = {-30, 10}, .size = {40, 40}});
        gift->rewardItem03 = RewardCell("RewardItem03", giftObj->transform(), {.position = {30, 10}, .size = {40, 40}});
        for (RewordItem* cell : {gift->rewardItem.Get(), gift->rewardItem02.Get(), gift->rewardItem03.Get()})
            cell->gameObject()->SetActive(false);
        Text* name =
            MakeText("Name", giftObj->transform(),
                     {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 20}}, Label("", 14));
        // The table entry here is only a starting value shared by all the gifts; the returned
        // component is kept so that the name can be changed per gift.
        gift->multilingualConfig = Localize(name, "GoodsTable", "40001");
        gift->isCanGetImage = MakeImage("Mark", giftObj->transform(),
                                        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .size = {30, 30}}, "SignIn_Ready");
        // The check is a child of the mark, so it can be seen only while the mark is active too.
        // Each has its own switch, and both start off.
        MakeImage("Check", gift->isCanGetImage->transform(), Stretch(), "Checkmark")->gameObject()->SetActive(false);
        gift->isCanGetImage->gameObject()->SetActive(false);
        // The button goes on the gift cell itself, so the whole cell is the click target.
        gift->getButton = giftObj->AddComponent<Button>();
        board->signInItemList.push_back(gift);
    }
    Button* close =
        PanelButton("Btn_Close", panel->transform(),
                    {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                    "Btn_UpgradeClose", "", "");
    close->onClick.AddListener([board] { board->ClosePanel(); });
    return board;
}

}  // namespace

// `shop` must already have its close button, because BuildShop looks it up. The panels become
// siblings under `hud` in call order, so changing the order changes which one covers another.
RewardPanels BuildRewardPanels(GameObject* hud, ShopManager& shop) {
    RewardPanels built;
    built.offline = BuildOffline(hud);
    built.online = BuildShop(hud, shop.gameObject(), shop);
    built.signIn = BuildSignIn(hud);
    built.firstPackage = BuildFirstPackage(hud);
    // Last, so it draws over the panels that open it.
    built.window = BuildWindow(hud);
    return built;
}

}  // namespace gg::scenes
