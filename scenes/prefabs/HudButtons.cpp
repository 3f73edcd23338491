/*
 * Builds the HUD's main buttons, the share and shop panels, and the canvas parts that sit around
 * them. BuildHudButtons creates one BtnManager object stretched over the HUD, hangs the buttons
 * under it and stores each in the manager's fields, so later code reaches them through the manager
 * and not by name. RowButton and Panel return their objects already hidden, and whoever shows them
 * works on those objects directly. BuildUICanvas is a separate step that links two existing panels
 * and adds the dimming background.
 */
#include "scenes/prefabs/HudButtons.h"

#include <string>

#include "core/PlayerClickSound.h"
#include "core/PopupAnimation.h"
#include "core/UICanvas.h"
#include "engine/ui/Text.h"
#include "flow/BtnManager.h"
#include "rewards/ShopManager.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/CloseButton.h"

namespace gg::scenes {

namespace {

using namespace engine;

// The button's own object is hidden, not the shared row, so each button can be revealed without
// affecting the others.
Button* RowButton(GameObject* row, const std::string& name, const std::string& sprite, RectDef rect) {
    Button* button = MakeButton(name, row->transform(), rect, sprite, {.text = "", .fontSize = 18});
    button->gameObject()->AddComponent<PlayerClickSound>();
    button->gameObject()->SetActive(false);
    return button;
}

// A button down the right edge, `slot` places below the star-pass button.
RectDef RightColumn(int slot) {
    // Anchored to the top right corner, so y runs negative downwards: slot 0 starts at -260 and
    // slot 4 at -580. With a height of 64 and a step of 80, a gap of 16 stays between neighbours.
    return {.anchorMin = {1, 1},
            .anchorMax = {1, 1},
            .pivot = {1, 1},
            .position = {-16, -260 - 80.0f * static_cast<float>(slot)},
            .size = {64, 64}};
}

// A button along the bottom edge, `slot` places from the left.
RectDef BottomRow(int slot) {
    // Slot 0 starts 16 from the left edge and slot 3 at 256, with the same gap of 16 between
    // buttons as in the right column.
    return {.anchorMin = {0, 0},
            .anchorMax = {0, 0},
            .pivot = {0, 0},
            .position = {16 + 80.0f * static_cast<float>(slot), 24},
            .size = {64, 64}};
}

GameObject* Panel(GameObject* hud, const char* name) {
    // The anchors alone set the size, since the size added to them is zero: the panel covers the
    // middle 80% of the HUD's width and 40% of its height.
    GameObject* panel = MakeImage(name, hud->transform(),
                                  {.anchorMin = {0.1f, 0.3f}, .anchorMax = {0.9f, 0.7f}, .size = {0, 0}}, "Panel")
                            ->gameObject();
    panel->AddComponent<PopupAnimation>();
    AddCloseButton(*panel);
    panel->SetActive(false);
    return panel;
}

}  // namespace

HudButtons BuildHudButtons(GameObject* hud) {
    HudButtons built;
    GameObject* row = UIObject("BtnManager", hud->transform(), Stretch());
    auto* buttons = row->AddComponent<BtnManager>();
    built.buttons = buttons;

    buttons->btn_Setting = RowButton(row, "Btn_Setting", "Btn_Setting", RightColumn(0));
    buttons->btn_Shop = RowButton(row, "Btn_Shop", "Btn_Shop", RightColumn(1));
    buttons->btn_Map = RowButton(row, "Btn_Map", "Btn_Map", RightColumn(2));
    buttons->btn_Share = RowButton(row, "Btn_Share", "Btn_Share", RightColumn(3));
    buttons->btn_Tip = RowButton(row, "Btn_Tip", "Btn_Tip", BottomRow(0));
    buttons->btn_Skin = RowButton(row, "Btn_Skin", "Btn_Skin", BottomRow(1));
    buttons->btn_Treasure = RowButton(row, "Btn_Treasure", "Btn_Treasure", BottomRow(2));
    buttons->btn_SignIn = RowButton(row, "Btn_SignIn", "Btn_SignIn", BottomRow(3));
    buttons->btn_FirstGitPackage = RowButton(row, "Btn_FirstGitPackage", "Btn_FirstGitPackage", RightColumn(4));

    // The battle button stands in a group with its marker before it and its call-out after it; entering the battle
    // hides those two.
    GameObject* battle =
        UIObject("MapBattle", row->transform(),
                 {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .position = {-16, 24}, .size = {150, 64}});
    MakeImage("RedPoint", battle->transform(),
              {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-6, -6}, .size = {22, 22}}, "ExclamationPoint");
    // This button skips RowButton and stays active itself; its group is what gets hidden below.
    // Revealing it therefore means activating the group, the button's parent.
    Button* battleButton =
        MakeButton("Btn_MapBattle", battle->transform(), Stretch(), "Btn_Battle", {.text = "", .fontSize = 24});
    battleButton->gameObject()->AddComponent<PlayerClickSound>();
    Localize(battleButton->gameObject()->GetComponentInChildren<Text>(), "MainMenuTable", "1003");
    MakeImage(
        "BattleTip", battle->transform(),
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 0}, .position = {0, 4}, .size = {90, 30}},
        "BattleTip");
    battle->SetActive(false);
    buttons->btn_MapBattle = battleButton;

    buttons->panel_Share = Panel(hud, "SharePanel");
    GameObject* shop = Panel(hud, "ShopPanel");
    buttons->panel_Shop = shop;
    built.shop = shop->AddComponent<ShopManager>();
    return built;
}

void BuildUICanvas(GameObject& uiCanvas, GameObject& normalPanel, GameObject& starPanel) {
    auto* holder = uiCanvas.AddComponent<UICanvas>();
    holder->obj_NormalPanel = &normalPanel;
    holder->obj_StarPanel = &starPanel;
    GameObject* bgObj = UIObject("BgCanvas", uiCanvas.transform(), Stretch());
    auto* bg = bgObj->AddComponent<BgCanvas>();
    // First under the HUD canvas's other children, so the upgrade panel draws over it.
    bgObj->transform()->SetSiblingIndex(0);
    GameObject* back =
        MakeImage("UpgradePaneBg", bgObj->transform(), Stretch(), "", Color{0, 0, 0, 0.6f})->gameObject();
    // Starts hidden, but the BgCanvas object above it stays active.
    back->SetActive(false);
    bg->obj_UpgradePaneBg = back;
    holder->bgCanvas = bg;
}

}  // namespace gg::scenes
