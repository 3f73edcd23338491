/*
 * Builds the objects behind the random props and wires their references by hand. FillProps is the
 * shared recipe: the prefab registry runs it for the "Props" template, and BuildRandomProps runs
 * it directly on the hand-placed object. BuildRandomProps also puts the spawner and the panel
 * manager on one registry object, gives both the same sprite list, and lets BuildPanel fill the
 * manager's UI fields. The spawner has to exist before the free props is finished, because that
 * props keeps a pointer to it.
 */
#include "scenes/prefabs/PropsPrefabs.h"

#include <memory>
#include <string>
#include <vector>

#include "core/TimerTool.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "restaurant/Props.h"
#include "restaurant/PropsSpawner.h"
#include "restaurant/RandomPropsManager.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/PrefabKit.h"

namespace gg {

namespace {

using engine::GameObject;
using namespace scenes;

const engine::Color kInk{0.16f, 0.12f, 0.10f, 1};
// The title and description holders show only their texts.
const engine::Color kClear{1, 1, 1, 0};

// Icons by props kind: duck, wheel, glove, then the three money sums.
const std::vector<std::string> kPropsSprites = {"Props_Duck",  "Props_Wheel", "Props_Glove",
                                                "Props_Money", "Props_Money", "Props_Money"};

// The four floor areas that open for props in turn, from the door upwards: bottom, top, left, right.
struct AreaBounds {
    float top, bottom, left, right;
};
constexpr AreaBounds kAreas[4] = {
    {-2.8f, -4.6f, -6.2f, 6.2f}, {-0.4f, -2.2f, -6.2f, 6.2f}, {2.0f, 0.2f, -6.2f, 6.2f}, {4.4f, 2.6f, -6.2f, 6.2f}};

// Adds the Props component and its parts to an existing object, so the root's position, its place
// in the hierarchy and its active state stay with the caller. The icon and the text are handed to
// Props as references.
void FillProps(GameObject& root) {
    auto* props = root.AddComponent<Props>();
    GameObject* look = prefab::Child(root, "Icon");
    props->icon = prefab::Look(*look, "Props_Money", prefab::Layer::Instance, 5);
    // A small world canvas under the icon (canvas units are hundredths of a world unit).
    GameObject* canvasGo = GameObject::Create("Detail", root.transform(), std::make_unique<engine::RectTransform>());
    canvasGo->transform()->SetLocalPosition({0, -0.45f, 0});
    canvasGo->transform()->SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingOrder = 6;
    // The cast holds because the object was created with a RectTransform as its transform. At the
    // scale of 0.01, 120 by 36 canvas units make a text area of 1.2 by 0.36 world units.
    static_cast<engine::RectTransform*>(canvasGo->transform())->SetSizeDelta({120, 36});
    auto* text = canvasGo->AddComponent<engine::Text>();
    text->fontSize = 26;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::white();
    props->text_Detail = text;
    prefab::Trigger(root, {0.8f, 0.8f});
}

// Answers one marker for the middle of each side, in the order top, bottom, left, right. For area
// 1, midX is 0 and midY is -3.7, so the markers get (0, -2.8), (0, -4.6), (-6.2, -3.7) and (6.2,
// -3.7).
std::vector<engine::Ref<GameObject>> AreaMarkers(GameObject& parent, int area, const AreaBounds& b) {
    GameObject* root = prefab::Child(parent, "PropsArea" + std::to_string(area));
    const float midX = (b.left + b.right) / 2, midY = (b.top + b.bottom) / 2;
    std::vector<engine::Ref<GameObject>> markers;
    markers.emplace_back(prefab::Child(*root, "Top", {midX, b.top, 0}));
    markers.emplace_back(prefab::Child(*root, "Bottom", {midX, b.bottom, 0}));
    markers.emplace_back(prefab::Child(*root, "Left", {b.left, midY, 0}));
    markers.emplace_back(prefab::Child(*root, "Right", {b.right, midY, 0}));
    return markers;
}

engine::Text* Label(GameObject* parent, const std::string& text, int size) {
    return MakeText("Text", parent->transform(), Stretch(), {.text = text, .fontSize = size, .color = kInk});
}

void BuildPanel(RandomPropsManager& manager) {
    GameObject* canvas = OverlayCanvas("PropsCanvas", nullptr, 5);
    // The countdown buttons of the effects in use, down the left edge.
    auto countdown = [&](const char* name, const char* sprite, float y, engine::Ref<engine::Text>& text) {
        // Anchored to the middle of the left edge, so y counts up from the screen's middle. The
        // calls below use 250, 160 and 70: steps of 90, which leave 18 between buttons 72 high.
        GameObject* button = MakeImage(name, canvas->transform(),
                                       {.anchorMin = {0, 0.5f},
                                        .anchorMax = {0, 0.5f},
                                        .pivot = {0, 0.5f},
                                        .position = {12, y},
                                        .size = {72, 72}},
                                       sprite)
                                 ->gameObject();
        // The text parameter is a reference to the manager's own field, so this assignment wires
        // it. The top pivot on the button's bottom edge makes the time hang below the icon.
        text = MakeText("Time", button->transform(),
                        {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 1}, .size = {40, 24}},
                        {.text = "", .fontSize = 16, .color = engine::Color::white()});
        button->SetActive(false);
        return button;
    };
    manager.btn_Props_Duck = countdown("Btn_Props_Duck", "Props_Duck", 250, manager.text_Props_Duck);
    manager.btn_Props_Wheel = countdown("Btn_Props_Wheel", "Props_Wheel", 160, manager.text_Props_Wheel);
    manager.btn_Props_Glove = countdown("Btn_Props_Glove", "Props_Glove", 70, manager.text_Props_Glove);

    GameObject* panel = MakeImage("RandomPropsPanel", canvas->transform(),
                                  {.anchorMin = {0.1f, 0.3f}, .anchorMax = {0.9f, 0.7f}, .size = {0, 0}}, "Panel")
                            ->gameObject();
    manager.randomPropsPanel = panel;
    manager.randomPropsImage =
        MakeImage("PropsImage", panel->transform(),
                  {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -110}}, "Props_Money");
    manager.randomPropsNameImage = MakeImage(
        "NameImage", panel->transform(),
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, -30}, .size = {300, 40}}, "", kClear);
    manager.randomPropsDetailsImage =
        MakeImage("DetailsImage", panel->transform(), {.position = {0, -20}, .size = {300, 60}}, "", kClear);
    // Titles and descriptions: vehicle, glove, money.
    const char* const kinds[] = {"Vehicle", "Glove", "Money"};
    // Titles and details are appended in step, so one index serves both lists: 0 vehicle, 1 glove,
    // 2 money. They have three entries against six in kPropsSprites, so a props kind can't be used
    // here as an index unchanged.
    const char* const titles[] = {"Vehicle", "Glove", "Money"};
    const char* const details[] = {"Ride faster", "Carry more", "Money now"};
    for (int i = 0; i < 3; ++i) {
        GameObject* title =
            UIObject(std::string("Name_") + kinds[i], manager.randomPropsNameImage->transform(), Stretch());
        Label(title, titles[i], 26);
        manager.randomPropsNameList.emplace_back(title);
        GameObject* detail =
            UIObject(std::string("Details_") + kinds[i], manager.randomPropsDetailsImage->transform(), Stretch());
        Label(detail, details[i], 18);
        manager.randomPropsDetailsList.emplace_back(detail);
    }
    manager.randomPropsDetailsText =
        MakeText("DetailsText", panel->transform(), {.position = {0, -60}, .size = {200, 36}},
                 {.text = "", .fontSize = 26, .color = kInk});
    GameObject* minute =
        MakeImage("MinuteItem", panel->transform(),
                  {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .position = {-50, -110}, .size = {64, 32}}, "Props_Minute")
            ->gameObject();
    Label(minute, "3 min", 16);
    manager.minuteItem = minute;
    auto button = [&](const char* name, const char* sprite, float x, const char* text) {
        return MakeButton(name, panel->transform(),
                          {.anchorMin = {0.5f, 0},
                           .anchorMax = {0.5f, 0},
                           .pivot = {0.5f, 0},
                           .position = {x, 20},
                           .size = {130, 48}},
                          sprite, {.text = text, .fontSize = 18, .color = engine::Color::white()});
    };
    manager.btn_Dia = button("Btn_Dia", "Btn_UpgradeDiamond", -75, "");
    manager.btn_AD = button("Btn_AD", "Btn_UpgradeVideo", 75, "");
    // Centred on the panel, it spans x -65 to 65 and overlaps both other buttons, which cover -140
    // to -10 and 10 to 140. It can only be shown cleanly in their place.
    manager.btn_Free = button("Btn_Free", "Btn_Start", 0, "Free");
    manager.btn_Close =
        MakeButton("Btn_Close", panel->transform(),
                   {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                   "Btn_UpgradeClose", {.text = "", .fontSize = 18});
    panel->SetActive(false);
}

}  // namespace

// Has to run before AddRestaurantPoolTools adds the "Props" pool, because a pool takes its
// template only if the kind is already registered by then.
void RegisterPropsPrefabs() {
    engine::PrefabRegistry::Register("Props", FillProps);
}

void BuildRandomProps(GameObject& registry, GameObject& freeProps) {
    auto* spawner = registry.AddComponent<PropsSpawner>();
    spawner->propsSpritesList = kPropsSprites;
    GameObject* areas = prefab::Child(registry, "PropsAreas");
    spawner->firstAreaPoint = AreaMarkers(*areas, 1, kAreas[0]);
    spawner->secondAreaPoint = AreaMarkers(*areas, 2, kAreas[1]);
    spawner->thirdAreaPoint = AreaMarkers(*areas, 3, kAreas[2]);
    spawner->fourthAreaPoint = AreaMarkers(*areas, 4, kAreas[3]);

    auto* manager = registry.AddComponent<RandomPropsManager>();
    manager->randomPropsSpriteList = kPropsSprites;
    // The timers are listed in the order duck, wheel, glove, the same order as the first three
    // sprites, so a new timer must not be put in between.
    for (const char* name : {"DuckTimer", "WheelTimer", "GloveTimer"})
        manager->timerToolList.emplace_back(prefab::Child(registry, name)->AddComponent<TimerTool>());
    BuildPanel(*manager);

    // The free props waits beside the door until the guided start shows it.
    freeProps.transform()->SetPosition({4.5f, -4.2f, 0});
    // Must come before the lookup below, since this call is what adds the Props component.
    FillProps(freeProps);
    auto* free = freeProps.GetComponent<Props>();
    free->isManual = true;
    free->propsSpawner = spawner;
}

}  // namespace gg
