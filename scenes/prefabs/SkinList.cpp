/*
 * Turns a fixed table of skins into skeleton assets and into a complete skin window. The skin
 * number ties everything together: it picks the table row, the look name, the name id, and the
 * place in the panel's preview and card lists, so those lists must be filled in skin order.
 * BuildSkinWindow first finds or adds the SkinPanel, then fills its references while it creates
 * the front view and the cards, and at the end adds the carousel controller that it returns.
 * RegisterSkinSkeletons works apart from the window and shares only the look names with it.
 */
#include "scenes/prefabs/SkinList.h"

#include <array>
#include <cstdio>
#include <string>

#include "data/MultilingualConfig.h"
#include "engine/anim/SkeletonData.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "flow/ScrollViewController.h"
#include "rewards/SkinManager.h"
#include "rewards/SkinsManager.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/CloseButton.h"

namespace gg::scenes {

namespace {

using engine::Color;
using engine::GameObject;

// Card sizes in canvas units. The width and gap feed both the card positions and the content
// width, so one card step is 150 + 20 = 170 in both places.
constexpr float kCardWidth = 150;
constexpr float kCardHeight = 220;
constexpr float kCardGap = 20;
const Color kInk{0.16f, 0.12f, 0.10f, 1};
constexpr const char* kSkinTable = "SkinTable";

// Pads with a zero, so 3 gives "03" and 13 gives "13". The look names depend on this fixed form.
std::string TwoDigits(int i) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", i);
    return text;
}

/// The player's look of skin `i`.
std::string PlayerLook(int i) {
    // Skin 3 gives "PlayerSkin03". The same string serves as skeleton name, skeleton look, preview
    // sprite and card picture, so a change here moves all four together.
    return "PlayerSkin" + TwoDigits(i);
}

/// Prices and bonuses by skin. Skins 0 to 2, 4 and 5 are had elsewhere (their lines show what comes with them);
/// the rest are sold for money or diamonds.
struct SkinRow {
    const char* illustrate;
    int money, diamond, playerSpeed, customerSpeed, playerCapacity, customerCapacity, burgerPrice, packagePrice,
        customerCount;
};
// The position in the table is the skin number, so rows can't be reordered freely. A row too many
// fails to compile, but a missing one is filled with zeros and a null text pointer, which Details
// must not copy into a string; keep one full row per skin. An empty text, unlike null, is a proper
// value and marks a skin sold for money or diamonds.
constexpr std::array<SkinRow, kSkinCount> kSkinRows{{
    // Unlock text, money, diamonds; then player speed, staff speed, player carry, staff carry, burger price,
    // box price, staff count.
    {"Skin_Unlock0", 0, 0, 0, 30, 0, 2, 0, 0, 1},
    {"Skin_Unlock1", 0, 0, 20, 10, 0, 0, 0, 0, 0},
    {"Skin_Unlock2", 0, 0, 0, 0, 1, 0, 1, 0, 0},
    {"", 3000, 30, 0, 0, 0, 0, 0, 0, 1},
    {"Skin_Unlock4", 0, 0, 10, 0, 0, 0, 0, 0, 0},
    {"Skin_Unlock5", 0, 0, 0, 10, 0, 0, 0, 0, 0},
    {"", 8000, 60, 20, 0, 0, 0, 0, 0, 0},
    {"", 15000, 90, 0, 20, 0, 1, 0, 0, 0},
    {"", 25000, 120, 0, 0, 1, 0, 0, 0, 0},
    {"", 40000, 150, 0, 0, 0, 0, 1, 0, 0},
    {"", 60000, 200, 0, 0, 0, 0, 0, 2, 0},
    {"", 90000, 260, 30, 20, 0, 0, 0, 0, 0},
    {"", 130000, 320, 0, 0, 0, 1, 0, 0, 1},
    {"", 200000, 400, 40, 30, 2, 2, 2, 2, 1},
}};

// Copies one table row into the form that a card item holds. The index isn't checked, so it must
// lie from 0 to kSkinCount - 1.
SkinItemDetails Details(int i) {
    const SkinRow& row = kSkinRows[static_cast<std::size_t>(i)];
    SkinItemDetails d;
    // Name ids run on from 1001 without a gap: skin 0 gets 1001 and skin 13 gets 1014. A new skin
    // needs the next id in the skin table.
    d.nameID = 1001 + i;
    d.illustrate = row.illustrate;
    d.money = row.money;
    d.diamond = row.diamond;
    d.playerSpeed = row.playerSpeed;
    d.customerSpeed = row.customerSpeed;
    d.playerCapacity = row.playerCapacity;
    d.customerCapacity = row.customerCapacity;
    d.burgerPrice = row.burgerPrice;
    d.packagePrice = row.packagePrice;
    d.customerCount = row.customerCount;
    return d;
}

// Registers a minimal skeleton of two bones and one slot, and returns the shared asset.
std::shared_ptr<engine::SkeletonDataAsset> Character(const std::string& name, const std::string& look) {
    engine::SkeletonData data;
    data.name = name;
    // The bones are linked by their place in this list: the body's parent 0 is the root, and the
    // slot below hangs on bone 1, the body. Inserting a bone before them means changing both
    // numbers.
    data.bones = {{.name = "root"}, {.name = "body", .parent = 0, .y = 0.45f}};
    data.slots = {{.name = "body", .bone = 1, .attachmentName = "body"}};
    data.look = look;
    return engine::SkeletonDataAsset::Register(std::move(data));
}

TextDef Label(const std::string& text, int size = 20) {
    return {.text = text, .fontSize = size, .color = kInk};
}

/// One bonus line of the details: its label and its value.
void BonusLine(GameObject& parent, int row, const char* key, engine::Ref<GameObject>& line,
               engine::Ref<engine::Text>& value) {
    // Rows are 38 apart and 34 high, which leaves 4 between them: row 0 starts 8 below the top and
    // row 6 starts 236 below it.
    GameObject* go = MakeImage(std::string("Line_") + key, parent.transform(),
                               {.anchorMin = {0, 1},
                                .anchorMax = {1, 1},
                                .pivot = {0.5f, 1},
                                .position = {0, -8 - 38.0f * static_cast<float>(row)},
                                .size = {-12, 34}},
                               "Skin_Bonus")
                         ->gameObject();
    // The label is tied to its table key once, here; only the value text is handed out for later
    // changes.
    Localize(MakeText("Label", go->transform(), {.anchorMin = {0, 0}, .anchorMax = {0.65f, 1}, .size = {-8, 0}},
                      {.text = "", .fontSize = 18, .alignment = engine::TextAnchor::MiddleLeft, .color = kInk}),
             kSkinTable, key);
    value = MakeText("Value", go->transform(), {.anchorMin = {0.65f, 0}, .anchorMax = {1, 1}, .size = {-8, 0}},
                     {.text = "", .fontSize = 18, .alignment = engine::TextAnchor::MiddleRight, .color = kInk});
    // The caller's reference gets the whole row, so switching that one object shows or hides the
    // label and value together. Rows keep their fixed places, so a hidden one leaves its space
    // empty.
    line = go;
    go->SetActive(false);
}

// Builds one price button and returns it, while its label goes out through `price`. The text
// starts empty, and the sprite starts as the grey one.
engine::Button* BuyButton(GameObject& parent, const char* name, float x, const char* icon,
                          engine::Ref<engine::Text>& price) {
    engine::Button* button =
        MakeButton(name, parent.transform(),
                   {.anchorMin = {0.5f, 0.5f}, .anchorMax = {0.5f, 0.5f}, .position = {x, 0}, .size = {70, 40}},
                   "Skin_BtnGrey", Label(""));
    MakeImage(
        "Icon", button->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {2, 0}, .size = {20, 20}},
        icon);
    // `price` is set only when the button has a label; otherwise the caller's reference stays as
    // it was.
    if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) {
        label->fontSize = 14;
        label->alignment = engine::TextAnchor::MiddleRight;  // clear of the icon on the left
        price = label;
    }
    return button;
}

/// One skin's card: its picture, lock, selected mark, wear toggle, unlock text and buy buttons.
void BuildCard(SkinItem& item, engine::ToggleGroup& group) {
    // Needs the item's index and details to be filled in already, since the picture and the unlock
    // text are taken from them.
    GameObject& card = *item.gameObject();
    AddImage(&card, "Skin_Card");
    MakeImage(
        "Picture", card.transform(),
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -12}, .size = {72, 108}},
        PlayerLook(item.index));
    // The lock starts visible, unlike the selected mark, the third button and the wear toggle,
    // which are switched off as they are built.
    item.img_Lock = MakeImage("Lock", card.transform(),
                              {.anchorMin = {0.5f, 1},
                               .anchorMax = {0.5f, 1},
                               .pivot = {0.5f, 1},
                               .position = {0, -40},
                               .size = {56, 56}},
                              "Skin_Lock")
                        ->gameObject();
    item.img_Selected =
        MakeImage("Selected", card.transform(),
                  {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-6, -6}, .size = {36, 36}},
                  "Skin_Selected")
            ->gameObject();
    item.img_Selected->SetActive(false);

    GameObject* illustrate =
        MakeText("Illustrate", card.transform(),
                 {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .position = {0, 6}, .size = {-10, 70}},
                 {.text = "", .fontSize = 13, .color = kInk})
            ->gameObject();
    // A sold skin has no unlock text, so its label is left blank instead of being tied to an empty
    // key.
    if (!item.skinItemDetails.illustrate.empty())
        Localize(illustrate->GetComponent<engine::Text>(), kSkinTable, item.skinItemDetails.illustrate);
    // The item keeps the text's object rather than the text itself, so the whole line can be
    // switched on and off.
    item.text_illustrate = illustrate;

    GameObject* buttons = UIObject(
        "Buttons", card.transform(),
        {.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 0}, .pivot = {0.5f, 0}, .position = {0, 10}, .size = {144, 44}});
    item.obj_Buttons = buttons;
    // The money and diamond buttons stand 72 apart and are 70 wide, so they fit side by side in
    // the 144-wide row with 2 between them.
    item.btn_Money = BuyButton(*buttons, "Btn_Money", -36, "Icon_Money", item.text_money);
    item.btn_Diamond = BuyButton(*buttons, "Btn_Diamond", 36, "Icon_Diamond", item.text_diamond);
    // This button sits in the middle of the same row, across both price buttons, so it starts
    // hidden and shouldn't be shown together with them.
    item.btn_AD = BuyButton(*buttons, "Btn_AD", 0, "Btn_Skin", item.text_adver);
    item.btn_AD->gameObject()->SetActive(false);

    GameObject* wear = MakeImage("Toggle_Buy", card.transform(),
                                 {.anchorMin = {0.5f, 0},
                                  .anchorMax = {0.5f, 0},
                                  .pivot = {0.5f, 0},
                                  .position = {0, 12},
                                  .size = {120, 40}},
                                 "Skin_BtnMoney")
                           ->gameObject();
    auto* toggle = wear->AddComponent<engine::Toggle>();
    toggle->graphic = MakeImage("Check", wear->transform(), {.size = {30, 30}}, "Skin_Selected");
    // One group is shared by the toggles of the whole list, which links this card's toggle to
    // those of the other cards.
    toggle->SetGroup(&group);
    item.toggle_Buy = toggle;
    // The toggle takes up the same bottom strip of the card as the buy buttons, so it starts
    // hidden.
    wear->SetActive(false);
}

}  // namespace

// Clears or replaces each list before filling it, so a repeated call doesn't leave doubled
// entries. The order of the entries is the skin number.
void RegisterSkinSkeletons(SkinsManager& registry) {
    registry.playerSkins.clear();
    for (int i = 0; i < kSkinCount; ++i) registry.playerSkins.push_back(Character(PlayerLook(i), PlayerLook(i)));
    // The customers keep their own figures until their skins get looks of their own.
    registry.customerSkins.clear();
    // The empty look is what leaves a customer's own figure in place; the name is still distinct
    // for each entry.
    for (int i = 0; i < 7; ++i) registry.customerSkins.push_back(Character("CustomerSkin" + TwoDigits(i), ""));
    registry.casherSkins = {Character("CasherSecondSkin", "CasherSecondSkin")};
}

// Wires the panel, the manager and the carousel to each other. It adds children and list entries
// without removing old ones, so it should run once for a given panel.
ScrollViewController* BuildSkinWindow(GameObject& skinPanel, SkinManager& skins) {
    auto* panel = skinPanel.GetComponent<SkinPanel>();
    // A panel component that is already on the object is reused, so there aren't two of them
    // holding separate references.
    if (!panel) panel = skinPanel.AddComponent<SkinPanel>();
    skins.skinPanel = panel;
    skins.btnSpriteList = {"Skin_BtnGrey", "Skin_BtnMoney", "Skin_BtnAdvert", "Skin_BtnDiamond"};
    AddCloseButton(skinPanel);

    // The skin in front: its preview and name on the left, its bonus lines on the right.
    GameObject* front =
        UIObject("Front", skinPanel.transform(), {.anchorMin = {0, 0.6f}, .anchorMax = {1, 1}, .size = {-24, -24}});
    GameObject* previews =
        UIObject("Previews", front->transform(), {.anchorMin = {0, 0.18f}, .anchorMax = {0.38f, 1}, .size = {0, 0}});
    for (int i = 0; i < kSkinCount; ++i) {
        // The previews share one spot and start hidden. They are appended in skin order, so entry
        // `i` of the list is the preview of skin `i`.
        GameObject* preview =
            MakeImage("Preview" + std::to_string(i), previews->transform(), {.size = {96, 144}}, PlayerLook(i))
                ->gameObject();
        preview->SetActive(false);
        panel->skinList.emplace_back(preview);
    }
    engine::Text* name = MakeText("Name", front->transform(),
                                  {.anchorMin = {0, 0}, .anchorMax = {0.38f, 0.18f}, .size = {0, 0}}, Label("", 24));
    // Starts on the name of skin 0, the same id that Details gives it.
    panel->text_Name = Localize(name, kSkinTable, "1001");
    GameObject* lines =
        UIObject("Bonuses", front->transform(), {.anchorMin = {0.4f, 0}, .anchorMax = {0.88f, 1}, .size = {0, 0}});
    // The second argument is the line's fixed place, 0 to 6 from the top. Each call must pass the
    // object and the text of the same bonus, because nothing else ties the two together.
    BonusLine(*lines, 0, "Skin_PlayerSpeed", panel->obj_Speed_Player, panel->text_Speed_Player);
    BonusLine(*lines, 1, "Skin_StaffSpeed", panel->obj_Speed_Staff, panel->text_Speed_Staff);
    BonusLine(*lines, 2, "Skin_PlayerCapacity", panel->obj_Capacity_Player, panel->text_Capacity_Player);
    BonusLine(*lines, 3, "Skin_StaffCapacity", panel->obj_Capacity_Staff, panel->text_Capacity_Staff);
    BonusLine(*lines, 4, "Skin_BurgerPrice", panel->obj_Price, panel->text_Price);
    BonusLine(*lines, 5, "Skin_PackagePrice", panel->obj_PackagePrice, panel->text_PackagePrice);
    BonusLine(*lines, 6, "Skin_StaffCount", panel->obj_Count_Staff, panel->text_Count);
    GameObject* fire =
        MakeImage("Particle_Fire", previews->transform(), {.size = {220, 220}}, "Skin_Fire")->gameObject();
    fire->SetActive(false);
    panel->particle_Fire = fire;

    // The list of cards. Its toggles may all be off for a moment (the worn skin's may be hidden); the items keep
    // exactly one on themselves.
    GameObject* view = UIObject("SkinList", skinPanel.transform(),
                                {.anchorMin = {0, 0.03f}, .anchorMax = {1, 0.58f}, .size = {-24, 0}});
    // The mask takes its shape from the image on the same object, so the image has to be there;
    // its low alpha also gives the list a faint background.
    AddImage(view, "UIMask", engine::Color{1, 1, 1, 0.2f});
    view->AddComponent<engine::Mask>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    panel->scrollRect = scroll;
    // One gap before the first card and one after each card: 14 * 170 + 20 = 2400.
    const float width = static_cast<float>(kSkinCount) * (kCardWidth + kCardGap) + kCardGap;
    GameObject* content = UIObject(
        "Content", view->transform(),
        {.anchorMin = {0, 0}, .anchorMax = {0, 1}, .pivot = {0, 0.5f}, .position = {0, 0}, .size = {width, 0}});
    scroll->content = static_cast<engine::RectTransform*>(content->transform());
    auto* group = content->AddComponent<engine::ToggleGroup>();
    group->allowSwitchOff = true;
    for (int i = 0; i < kSkinCount; ++i) {
        // Card 0 starts at 20 and card 13 at 20 + 13 * 170 = 2230. The last one ends at 2380, one
        // gap short of the content's right edge.
        GameObject* card = UIObject("SkinItem" + std::to_string(i), content->transform(),
                                    {.anchorMin = {0, 0.5f},
                                     .anchorMax = {0, 0.5f},
                                     .pivot = {0, 0.5f},
                                     .position = {kCardGap + static_cast<float>(i) * (kCardWidth + kCardGap), 0},
                                     .size = {kCardWidth, kCardHeight}});
        auto* item = card->AddComponent<SkinItem>();
        item->index = i;
        // The index and details must be set before BuildCard below, which reads both.
        item->skinItemDetails = Details(i);
        // Skin 0 is what a new player wears; the skins sold here are available from the start, the others wait
        // for what unlocks them.
        item->isBuy = i == 0;
        item->isLock = item->skinItemDetails.illustrate.empty();
        item->skinPanel = panel;
        BuildCard(*item, *group);
        // Appended in the same order as the previews, so one index serves both lists.
        panel->skinItemList.emplace_back(item);
    }
    // The carousel sits on the same object as the scroll view and gets its manager here, before
    // the caller receives it.
    auto* controller = view->AddComponent<ScrollViewController>();
    controller->skinManager = &skins;
    return controller;
}

}  // namespace gg::scenes
