/*
 * Builds the HUD buttons, phone order panels, customer signs and collision triggers that the
 * special events use, and stores the references in the components that drive them.
 * BuildSpecialEvents puts SpecialEvents and PhoneManager on one holder object, while their buttons
 * and panels become children of the HUD. The prefab functions work on single actors: customers get
 * signs and a trigger, the player gets a sensor, and a pair of physics layers lets the two meet.
 * Buttons, panels and signs start hidden, so nothing appears until other code switches it on.
 */
#include "scenes/prefabs/SpecialEventsPrefabs.h"

#include <memory>
#include <string>

#include "actors/CustomerCollider.h"
#include "actors/CustomerSign.h"
#include "actors/PhoneManager.h"
#include "actors/SpecialEvents.h"
#include "actors/customer/Customer.h"
#include "core/PlayerClickSound.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "restaurant/furniture/ColliderComp.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/PrefabKit.h"

namespace gg {

namespace {

using engine::GameObject;
using namespace scenes;

const engine::Color kInk{0.16f, 0.12f, 0.10f, 1};

// Physics layers of the player's customer sensor and of the customers' triggers: they meet only each other.
constexpr int kPlayerCustomerSensorLayer = 16;
constexpr int kCustomerColliderLayer = 17;

/// A button down the left edge, `slot` places below the middle (negative: above).
RectDef LeftColumn(int slot) {
    // Slots are 90 apart and buttons 72 high, which leaves 18 between them. Slot 0 lies at -20,
    // slot 3 at -290 and slot -4 at +340, so a larger number is lower on the screen.
    return {.anchorMin = {0, 0.5f},
            .anchorMax = {0, 0.5f},
            .pivot = {0, 0.5f},
            .position = {12, -20 - 90.0f * static_cast<float>(slot)},
            .size = {72, 72}};
}

// The button starts inactive as a whole, so children added later, such as a time text, are hidden
// and shown with it.
engine::Button* HudButton(GameObject& hud, const char* name, const char* sprite, int slot) {
    engine::Button* button = MakeButton(name, hud.transform(), LeftColumn(slot), sprite, {.text = "", .fontSize = 16});
    button->gameObject()->AddComponent<PlayerClickSound>();
    button->gameObject()->SetActive(false);
    return button;
}

/// The remaining time under a boost button.
engine::Text* TimeText(engine::Button& button) {
    // Anchored to the button's bottom edge by its own top edge, so the text hangs below the button
    // instead of covering it.
    return MakeText("Time", button.transform(),
                    {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 1}, .size = {40, 24}},
                    {.text = "", .fontSize = 16, .color = engine::Color::white()});
}

// Lays out one phone order panel and fills its fields. Any type used as `Panel` must be a
// component with the field names assigned below; the two callers differ only in type, object name
// and title key.
template <class Panel>
Panel* BuildPanel(GameObject& hud, const char* name, const char* titleKey) {
    GameObject* go = MakeImage(name, hud.transform(),
                               {.anchorMin = {0.08f, 0.3f}, .anchorMax = {0.92f, 0.7f}, .size = {0, 0}}, "Panel")
                         ->gameObject();
    auto* panel = go->AddComponent<Panel>();
    Localize(MakeText("Title", go->transform(),
                      {.anchorMin = {0.5f, 1},
                       .anchorMax = {0.5f, 1},
                       .pivot = {0.5f, 1},
                       .position = {0, -16},
                       .size = {360, 40}},
                      {.text = "", .fontSize = 26, .color = kInk}),
             "LanguageTable", titleKey);
    panel->text_Time = MakeText(
        "Text_Time", go->transform(),
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -60}, .size = {200, 30}},
        {.text = "", .fontSize = 20, .color = kInk});
    panel->img_Food = MakeImage("Img_Food", go->transform(), {.position = {-110, 40}, .size = {80, 80}}, "Hamburger");
    MakeImage("SliderBack", go->transform(), {.position = {40, 40}, .size = {220, 26}}, "PhoneOrder_Bar");
    engine::Image* fill =
        MakeImage("Slider_Show", go->transform(), {.position = {40, 40}, .size = {220, 26}}, "PhoneOrder_BarFill");
    // A filled image is drawn in proportion to fillAmount, from 0 for an empty bar to 1 for a full
    // one. It has the same position and size as the bar behind it, so progress covers that bar
    // exactly.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillAmount = 0;
    panel->slider_Show = fill;
    // The two counts are 60 wide and 60 apart, so they touch. With this one aligned right and the
    // next aligned left they read as one text, "0/0" at the start; the slash belongs to the second
    // text, so whoever sets the total must write it too.
    panel->text_currentCount =
        MakeText("Text_CurrentCount", go->transform(), {.position = {10, 40}, .size = {60, 26}},
                 {.text = "0", .fontSize = 18, .alignment = engine::TextAnchor::MiddleRight, .color = kInk});
    panel->text_AllCount =
        MakeText("Text_AllCount", go->transform(), {.position = {70, 40}, .size = {60, 26}},
                 {.text = "/0", .fontSize = 18, .alignment = engine::TextAnchor::MiddleLeft, .color = kInk});
    GameObject* get = MakeImage("Img_Get", go->transform(), {.position = {170, 40}, .size = {50, 50}}, "PhoneOrder_Get")
                          ->gameObject();
    // The mark starts hidden, while the panel keeps a reference for showing it.
    get->SetActive(false);
    panel->img_Get = get;
    // The rewards: material and money.
    panel->img_Material =
        MakeImage("Img_Material", go->transform(), {.position = {-80, -30}, .size = {48, 48}}, "Goods_40003");
    panel->text_MaterialCount =
        MakeText("Text_MaterialCount", go->transform(), {.position = {-30, -30}, .size = {50, 30}},
                 {.text = "", .fontSize = 20, .color = kInk});
    MakeImage("Img_Money", go->transform(), {.position = {30, -30}, .size = {40, 40}}, "Icon_Money");
    panel->text_Money = MakeText("Text_Money", go->transform(), {.position = {90, -30}, .size = {90, 30}},
                                 {.text = "", .fontSize = 20, .color = kInk});
    // Both reward buttons share this layout and differ in sprite, side and text key. At -85 and 85
    // with a width of 150, they leave 20 between them.
    auto rewardButton = [&](const char* buttonName, const char* sprite, float x, const char* key) {
        engine::Button* b = MakeButton(buttonName, go->transform(),
                                       {.anchorMin = {0.5f, 0},
                                        .anchorMax = {0.5f, 0},
                                        .pivot = {0.5f, 0},
                                        .position = {x, 20},
                                        .size = {150, 48}},
                                       sprite, {.text = "", .fontSize = 18, .color = engine::Color::white()});
        Localize(b->gameObject()->GetComponentInChildren<engine::Text>(), "LanguageTable", key);
        return b;
    };
    // Both buttons start with their "Off" sprites, which are entries 1 and 3 of the sprite list
    // below.
    panel->btn_AD = rewardButton("Btn_AD", "Btn_AD_Off", -85, "1039");
    panel->btn_Get = rewardButton("Btn_Get", "Btn_Get_Off", 85, "1038");
    panel->btn_Close =
        MakeButton("Btn_Close", go->transform(),
                   {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-8, -8}, .size = {56, 56}},
                   "Btn_UpgradeClose", {.text = "", .fontSize = 18});
    // The sprites come in pairs, normal before "Off": entries 0 and 1 for the ad button, 2 and 3
    // for the get button. Keep the order, as the list has no other key.
    panel->btnSpriteList = {"Btn_AD", "Btn_AD_Off", "Btn_Get", "Btn_Get_Off"};
    panel->foodList = {"Hamburger", "Hamburger", "Hamburger"};
    // The first entry is the sprite that the material image already starts with.
    panel->materialList = {"Goods_40003", "Goods_40004", "Goods_40005"};
    // The whole panel is switched off after its children are in place, so one switch on this
    // object opens it.
    go->SetActive(false);
    return panel;
}

/// A sign above the customer: the sign's object with its ring, a filled image, under it.
engine::Image* Sign(GameObject& canvas, const char* name, const char* sprite, float x) {
    GameObject* sign =
        MakeImage(name, canvas.transform(), {.position = {x, 0}, .size = {50, 50}}, sprite)->gameObject();
    engine::Image* ring = MakeImage("Ring", sign->transform(), {.size = {60, 60}}, "Sign_Ring");
    // The ring fills around its centre as fillAmount goes from 0 to 1, so it can show progress; it
    // starts empty.
    ring->type = engine::Image::Type::Filled;
    ring->fillMethod = engine::Image::FillMethod::Radial360;
    ring->fillAmount = 0;
    // The ring is larger than the sign, 60 against 50, and is kept from catching pointer input.
    ring->raycastTarget = false;
    sign->SetActive(false);
    // Returns the ring and not the sign. A caller that wants to show the sign has to go through
    // the ring's parent, which is the object hidden above.
    return ring;
}

}  // namespace

namespace scenes {

// The two components go on `holder`, the visible parts under `hud`. The result hands both
// components back, so the caller can reach them without a search.
SpecialEventsHud BuildSpecialEvents(GameObject& holder, GameObject& hud) {
    SpecialEventsHud built;
    auto* events = holder.AddComponent<SpecialEvents>();
    built.events = events;
    // Slot numbers are shared by all the buttons in this function: 0 to 3 run downwards from the
    // middle, -3 and -4 stand above it. A new button needs a free number, or it will cover
    // another.
    events->btn_Sleep = HudButton(hud, "Btn_Sleep", "Btn_Sleep", 2);
    events->btn_Phone = HudButton(hud, "Btn_Phone", "Btn_Phone", 3);
    engine::Button* vehicle = HudButton(hud, "Btn_Vehicle", "Btn_Vehicle", -3);
    events->btn_Vehicle = vehicle;
    events->text_VehicleTime = TimeText(*vehicle);
    engine::Button* eat = HudButton(hud, "Btn_EatFoodSpeed", "Btn_EatFoodSpeed", -4);
    events->Btn_EatFoodSpeed = eat;
    events->text_EatFoodSpeedTime = TimeText(*eat);

    auto* phones = holder.AddComponent<PhoneManager>();
    built.phones = phones;
    phones->btn_DaWeiWang = HudButton(hud, "Btn_DaWeiWang", "Btn_PhoneDaWeiWang", 0);
    phones->btn_TakeAway = HudButton(hud, "Btn_TakeAway", "Btn_PhoneTakeAway", 1);
    phones->phonePanel_DaWeiWang = BuildPanel<DaWeiWangPhonePanel>(hud, "DaWeiWangPhonePanel", "Phone_DaWeiWang");
    phones->phonePanel_TakeAway = BuildPanel<TakeAwayPhonePanel>(hud, "TakeAwayPhonePanel", "Phone_TakeAway");
    return built;
}

}  // namespace scenes

namespace prefab {

// Gives one customer its overhead signs and the trigger that the player's sensor meets, and links
// both back to that customer.
void CustomerSigns(GameObject& root, Customer& customer) {
    // A small world canvas over the head (canvas units are hundredths of a world unit).
    GameObject* canvasGo = GameObject::Create("Signs", root.transform(), std::make_unique<engine::RectTransform>());
    canvasGo->transform()->SetLocalPosition({0, 1.9f, 0});
    canvasGo->transform()->SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingOrder = 8;
    // The cast holds because the object was created with a RectTransform. At the scale of 0.01,
    // 160 by 60 canvas units come to 1.6 by 0.6 world units.
    static_cast<engine::RectTransform*>(canvasGo->transform())->SetSizeDelta({160, 60});
    auto* sign = root.AddComponent<CustomerSign>();
    sign->customer = &customer;
    // These fields receive the rings, as Sign returns them. The three signs share the same spot,
    // so two shown at once would overlap.
    sign->bluePhoneSign = Sign(*canvasGo, "PhoneSign", "Sign_Phone", 0);
    sign->blueSleepSign = Sign(*canvasGo, "SleepSign", "Sign_Sleep", 0);
    sign->blueUsingToilet = Sign(*canvasGo, "ToiletSign", "Sign_Toilet", 0);
    customer.customerSign = sign;
    // The canvas is hidden as well as each sign on it, so a sign is seen only when both are
    // active.
    canvasGo->SetActive(false);

    // CustomerSensor makes the same call, so the layers are paired whichever of the two is built
    // first.
    PairLayers(kPlayerCustomerSensorLayer, kCustomerColliderLayer);
    GameObject* trigger = Child(root, "CustomerCollider", {0, 0.4f, 0});
    trigger->layer = kCustomerColliderLayer;
    auto* collider = trigger->AddComponent<CustomerCollider>();
    // The box is 1.2 by 1.4 on a child placed 0.4 above the customer's origin.
    collider->coll = Trigger(*trigger, {1.2f, 1.4f});
    collider->customer = &customer;
}

void PackCustomerCollider(GameObject& root) {
    // Sets only the flag: this collider gets no trigger box, layer or customer here, unlike the
    // one made in CustomerSigns.
    Child(root, "CustomerCollider")->AddComponent<CustomerCollider>()->isPackCustomer = true;
}

// Builds the player's half of the pair; its layer must stay the partner of the one that
// CustomerSigns puts on its trigger.
GameObject* CustomerSensor(GameObject& player) {
    PairLayers(kPlayerCustomerSensorLayer, kCustomerColliderLayer);
    GameObject* sensor = Sensor(player, "CustomerSensor", "Player", kPlayerCustomerSensorLayer);
    // The Player action type marks this collider as the player's for code that reads the
    // ColliderComp.
    sensor->AddComponent<ColliderComp>()->mColliderActionType = ColliderActionType::Player;
    return sensor;
}

}  // namespace prefab

}  // namespace gg
