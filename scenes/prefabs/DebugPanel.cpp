/*
 * Lays out the debug panel as a column of full-width rows on a canvas of its own and hands each
 * control to the GM component. The small helpers create one row each, placed by its distance from
 * the panel's top. GM and the frame-rate readout sit on the canvas, not on the panel, so both stay
 * active while the panel is hidden. The panel starts closed, and a separate button on the canvas
 * toggles it.
 */
#include "scenes/prefabs/DebugPanel.h"

#include <string>

#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "flow/FPSPanel.h"
#include "flow/GM.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/CloseButton.h"

namespace gg::scenes {

namespace {

using namespace engine;

const Color kInk{0.16f, 0.12f, 0.10f, 1};

// A row hung from the panel's top edge, 16 units in from either side. y is negative downwards:
// Line(-64) covers 64 to 104 below the top, and the next row at -112 leaves a gap of 8.
RectDef Line(float y, float height = 40) {
    return {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .position = {0, y}, .size = {-32, height}};
}

// The input field sits on the background image, with typed text and hint as two labels stretched
// over the same area. The hint is only a placeholder and never becomes the field's value.
InputField* Field(GameObject* panel, const std::string& name, float y, const std::string& hint) {
    Image* back = MakeImage(name, panel->transform(), Line(y), "InputFieldBackground");
    auto* field = back->gameObject()->AddComponent<InputField>();
    field->textComponent = MakeText("Text", back->transform(), Stretch(),
                                    {.text = "", .fontSize = 18, .alignment = TextAnchor::MiddleLeft, .color = kInk});
    field->placeholder = MakeText(
        "Placeholder", back->transform(), Stretch(),
        {.text = hint, .fontSize = 18, .alignment = TextAnchor::MiddleLeft, .color = Color{0.5f, 0.5f, 0.5f, 1}});
    return field;
}

Text* Details(GameObject* panel, const std::string& name, float y, float height) {
    return MakeText(name, panel->transform(), Line(y, height),
                    {.text = "", .fontSize = 16, .alignment = TextAnchor::UpperLeft, .color = kInk});
}

Button* Action(GameObject* panel, const std::string& name, float y, const std::string& label) {
    return MakeButton(name, panel->transform(), Line(y), "Btn_Start",
                      {.text = label, .fontSize = 18, .color = Color::white()});
}

}  // namespace

GM* BuildDebugPanel(Transform* canvasRoot) {
    GameObject* canvas = OverlayCanvas("GMCanvas", canvasRoot, 25);
    auto* fps = canvas->AddComponent<FPSPanel>();
    fps->fpsText =
        MakeText("FPSText", canvas->transform(),
                 {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0}, .position = {8, 100}, .size = {160, 24}},
                 {.text = "", .fontSize = 14, .alignment = TextAnchor::MiddleLeft});

    GameObject* panel = MakeImage("GMPanel", canvas->transform(),
                                  {.anchorMin = {0.05f, 0.15f}, .anchorMax = {0.95f, 0.85f}, .size = {0, 0}}, "Panel")
                            ->gameObject();
    auto* gm = canvas->AddComponent<GM>();
    gm->obj_GMPanel = panel;
    gm->itemIdInputField = Field(panel, "ItemIdInputField", -64, "ID");
    gm->itemAmountInputField = Field(panel, "ItemAmountInputField", -112, "0");
    gm->textDetails = Details(panel, "TextDetails", -160, 80);
    gm->buttonAdd = Action(panel, "ButtonAdd", -248, "+");

    Image* listBack = MakeImage("DropDown", panel->transform(), Line(-304), "InputFieldBackground");
    auto* list = listBack->gameObject()->AddComponent<Dropdown>();
    list->captionText = MakeText("Label", listBack->transform(), Stretch(),
                                 {.text = "", .fontSize = 18, .alignment = TextAnchor::MiddleLeft, .color = kInk});
    // An entry's position is the index the dropdown reports, starting at 0 with the first "-".
    // "载具-无" is 2 and the last entry is 10, so inserting or reordering entries shifts what a
    // selection means to its reader.
    list->options = {{"-"},
                     {"-"},
                     {"载具-无"},
                     {"载具-滑轮"},
                     {"载具-机器"},
                     {"载具-鸭子"},
                     {"开启地图按钮"},
                     {"重置战场等级"},
                     {"开启皮肤按钮"},
                     {"解锁汉堡店场景"},
                     {"解锁制氧厂场景"}};
    // Assigning options directly does not update the caption, so it is refreshed by hand to show
    // the first entry.
    list->RefreshShownValue();
    gm->dropDown = list;
    gm->buttonChange = Action(panel, "ButtonChange", -352, "OK");
    gm->dropDownTextDetails = Details(panel, "DropDownTextDetails", -400, 40);
    gm->buttonClearData = Action(panel, "ButtonClearData", -448, "Clear");
    gm->testEventInputField = Field(panel, "TestEventInputField", -496, "event");
    gm->buttonTestEvent = Action(panel, "ButtonTestEvent", -544, "Event");
    gm->testEventDetails = Details(panel, "TestEventDetails", -592, 40);
    AddCloseButton(*panel);
    panel->SetActive(false);

    // The debug button opens the panel; it stands at the screen's left edge, under the money.
    Button* open = MakeButton(
        "Btn_GM", canvas->transform(),
        {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .pivot = {0, 1}, .position = {12, -124}, .size = {64, 64}},
        "Btn_Debug", {.text = "", .fontSize = 18});
    // The listener holds a Ref instead of a raw pointer, so a tap after the panel is destroyed
    // finds null and does nothing. Otherwise each tap flips the panel, closing it if it is open.
    engine::Ref<GameObject> panelRef = panel;
    open->onClick.AddListener([panelRef] {
        if (GameObject* p = panelRef.Get()) p->SetActive(!p->activeSelf());
    });
    return gm;
}

}  // namespace gg::scenes
