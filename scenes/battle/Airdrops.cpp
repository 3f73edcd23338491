/*
 * Assembles the airdrop interface under one stretched root that carries the AirdropManager, and
 * hands the manager pointers to the parts it drives. The crate is built first, then the panel with
 * a row per entry of kEffects, and last the button that opens the panel, which hangs outside the
 * root. The code here only creates and wires objects; the panel and the rows' time parts start
 * switched off.
 */
#include "scenes/battle/Airdrops.h"

#include <array>
#include <string>

#include "battle/AirdropItem.h"
#include "battle/AirdropManager.h"
#include "battle/BattleMainManager.h"
#include "battle/MoveAirDropItem.h"
#include "core/TimerTool.h"
#include "data/MultilingualConfig.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "scenes/UIKit.h"
#include "scenes/battle/BattleParts.h"

namespace gg::scenes {

using namespace engine;

namespace {

constexpr const char* kTable = "BattleNormalTable";
// Distance between row centres; a row is 12 less in height, so 108 px rows sit with 12 px gaps.
constexpr float kRowHeight = 120;

// Both anchors share one point, so `size` is the real size and `position` is the offset of the
// rect's centre from that point.
RectDef At(Vector2 anchor, Vector2 position, Vector2 size) {
    return {.anchorMin = anchor, .anchorMax = anchor, .pivot = {0.5f, 0.5f}, .position = position, .size = size};
}

// Fills the parent, so the parent's rect decides where the label sits; the text is empty until the
// localizing components supply it.
Text* LocalizedLabel(Transform* parent, const std::string& key, int fontSize, Color color = Color::white()) {
    Text* text = MakeText("Text", parent, Stretch(), {.text = "", .fontSize = fontSize, .color = color});
    text->raycastTarget = false;
    Localize(text, kTable, key);
    return text;
}

struct EffectLook {
    AirdropType type;
    const char* on;
    const char* off;
};

// The order here is the order of the rows from top to bottom and of the manager's item and timer
// lists.
constexpr std::array<EffectLook, 3> kEffects{{
    {AirdropType::BattlefieldCritical, "Airdrop_Critical", "Airdrop_CriticalOff"},
    {AirdropType::BattlefieldCriticalDamage, "Airdrop_CriticalDamage", "Airdrop_CriticalDamageOff"},
    {AirdropType::BattlefieldArmor, "Airdrop_Armor", "Airdrop_ArmorOff"},
}};

// `y` is the row's centre measured from the box's top edge, negative downwards. The item's
// timerTool is not set here; BuildPanel assigns it after this returns.
AirdropItem* BuildItem(const EffectLook& look, Transform* box, float y) {
    GameObject* row = MakeImage(std::string("Airdrop_") + std::to_string(static_cast<int>(look.type)), box,
                                At({0.5f, 1}, {0, y}, {420, kRowHeight - 12}), "Airdrop_Item")
                          ->gameObject();
    auto* item = row->AddComponent<AirdropItem>();
    item->type = look.type;
    // The lit picture is at index 0 and the unlit one at index 1; the row starts out showing the
    // unlit one.
    item->airdropShowSprite = {look.on, look.off};
    item->airdropShowImage = MakeImage("Show", row->transform(), At({0, 0.5f}, {56, 0}, {84, 84}), look.off);
    // Between the picture (to x 98) and the advert button (from x 303).
    item->detailText = MakeText("Detail", row->transform(), At({0, 0.5f}, {202, 18}, {196, 34}),
                                {.text = "", .fontSize = 17, .alignment = TextAnchor::MiddleLeft});
    item->durationText = MakeText("Duration", row->transform(), At({0, 0.5f}, {202, -18}, {196, 30}),
                                  {.text = "", .fontSize = 17, .alignment = TextAnchor::MiddleLeft});
    // A text-less lookup of the table's entries; it never writes a text of its own.
    item->multilingualConfig = GameObject::Create("Lookup", row->transform())->AddComponent<MultilingualConfig>();

    Button* ad = MakeButton("Btn_Ad", row->transform(), At({1, 0.5f}, {-62, 0}, {110, 56}), "Airdrop_Ad",
                            {.text = "", .fontSize = 20});
    LocalizedLabel(ad->transform(), "1149", 20);
    item->adButton = ad;

    // Takes exactly the advert button's rect, so the two are alternatives for one place; this one
    // starts hidden and leaves the button visible.
    GameObject* timePart = UIObject("TimePart", row->transform(), At({1, 0.5f}, {-62, 0}, {110, 56}));
    MakeImage("BarBack", timePart->transform(), At({0.5f, 0}, {0, 10}, {104, 12}), "Airdrop_BarBack");
    // Same rect as the track and created after it, so the track shows wherever the fill is less
    // than full.
    Image* bar = MakeImage("Bar", timePart->transform(), At({0.5f, 0}, {0, 10}, {104, 12}), "Airdrop_Bar");
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    item->timeSlider = bar;
    item->timeText =
        MakeText("Time", timePart->transform(), At({0.5f, 1}, {0, -16}, {110, 28}), {.text = "", .fontSize = 18});
    timePart->SetActive(false);
    item->timePart = timePart;
    return item;
}

void BuildPanel(AirdropManager& manager, GameObject& root) {
    // The dim covers the screen, so nothing under the open panel (the crate among them) takes a tap.
    GameObject* panel =
        MakeImage("AirdropPanel", root.transform(), Stretch(), "Square", Color{0, 0, 0, 0.55f})->gameObject();
    manager.panel = panel;
    Transform* box =
        MakeImage("Box", panel->transform(), At({0.5f, 0.5f}, {0, 40}, {460, 560}), "Airdrop_Panel")->transform();
    LocalizedLabel(UIObject("Title", box, At({0.5f, 1}, {0, -36}, {300, 44}))->transform(), "1147", 30);
    Button* close =
        MakeButton("Btn_Close", box, At({1, 1}, {-30, -30}, {48, 48}), "Airdrop_Close", {.text = "", .fontSize = 20});
    manager.closeButton = close;

    // Rows centre at -130, -250 and -370, so the last one ends at -424. In the 560 px box the
    // diamond area begins at -464; a fourth row, from -436 to -544, would run into it.
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        AirdropItem* item = BuildItem(kEffects[i], box, -130 - static_cast<float>(i) * kRowHeight);
        // The timers live on the root, not in the rows, because switching the panel off would also
        // deactivate components beneath it.
        item->timerTool = root.AddComponent<TimerTool>();
        // Both lists grow together, so one index means the same effect in each.
        manager.airdropItemList.emplace_back(item);
        manager.timerToolList.emplace_back(item->timerTool.Get());
    }

    GameObject* diamondPart = UIObject("DiamondPart", box, At({0.5f, 0}, {0, 56}, {420, 80}));
    Button* buy = MakeButton("Btn_Buy", diamondPart->transform(), At({0.5f, 0.5f}, {0, 0}, {240, 64}),
                             "Airdrop_BuyGrey", {.text = "", .fontSize = 20});
    // The button's own label stays empty; caption, diamond and price are separate children
    // spanning about x 15 to 165, 161 to 187 and 190 to 234 of its 240 px.
    Text* caption =
        MakeText("Caption", buy->transform(), At({0.5f, 0.5f}, {-30, 0}, {150, 40}), {.text = "", .fontSize = 22});
    caption->raycastTarget = false;
    Localize(caption, kTable, "1148");
    MakeImage("Diamond", buy->transform(), At({1, 0.5f}, {-66, 0}, {26, 26}), "Icon_Diamond")->raycastTarget = false;
    manager.buyDiamondText = MakeText("Price", buy->transform(), At({1, 0.5f}, {-28, 0}, {44, 40}),
                                      {.text = "", .fontSize = 22, .alignment = TextAnchor::MiddleLeft});
    manager.buyDiamondText->raycastTarget = false;
    manager.buyButton = buy;
    // Grey comes first and is also the sprite the button was built with, so the initial look
    // matches index 0.
    manager.diamondButtonSpriteList = {"Airdrop_BuyGrey", "Airdrop_Buy"};
    manager.diamondPart = diamondPart;
    panel->SetActive(false);
}

// The part, MinPoint and MaxPoint share the holder as parent and the same top-right anchor, so
// their anchored positions can be compared directly.
MoveAirDropItem* BuildCrate(GameObject& root) {
    GameObject* holder = UIObject("MoveAirDrop", root.transform(), Stretch());
    auto* crate = holder->AddComponent<MoveAirDropItem>();
    crate->movingAirDropTimerTool = holder->AddComponent<TimerTool>();
    // Parked above the top edge; it lands between the two points, over the right of the field.
    GameObject* part = UIObject("MovingAirDropPart", holder->transform(), At({1, 1}, {-60, 90}, {84, 84}));
    crate->shine =
        MakeImage("Shine", part->transform(), At({0.5f, 0.5f}, {0, 0}, {124, 124}), "Airdrop_Shine")->gameObject();
    // The shine reaches 20 px beyond the crate on each side; without this, taps on that rim would
    // land on it.
    crate->shine->GetComponent<Image>()->raycastTarget = false;
    Button* button =
        MakeButton("Btn_Crate", part->transform(), Stretch(), "Airdrop_Crate", {.text = "", .fontSize = 18});
    MakeImage("AdMark", button->transform(), At({1, 1}, {-10, -10}, {30, 22}), "Airdrop_AdMark")->raycastTarget = false;
    crate->movingAirDropPart = part;
    crate->movingAirDropButton = button;
    crate->popupRect = part->transform();
    // Min is the lower point on the screen: 420 px below the top edge against 300 for Max, a
    // landing band 120 px high.
    crate->movingAirDropPartMinPoint = UIObject("MinPoint", holder->transform(), At({1, 1}, {-60, -420}, {10, 10}));
    crate->movingAirDropPartMaxPoint = UIObject("MaxPoint", holder->transform(), At({1, 1}, {-60, -300}, {10, 10}));
    auto* sound = holder->AddComponent<AudioSource>();
    sound->clip = AudioClips::Get("upgrade");
    sound->playOnAwake = false;
    crate->audioSource = sound;
    return crate;
}

}  // namespace

// Run this once the pause panel, the equipment panel and the BattleMainManager exist, since each
// is looked up a single time. Taking the pause panel's sibling index pushes that panel up by one:
// with pause at 4, the root becomes 4 and pause 5.
void BuildBattleAirdrops(const BattleRoots& roots) {
    Transform* canvas = roots.canvas;
    GameObject* root = UIObject("AirdropManager", canvas, Stretch());
    auto* manager = root->AddComponent<AirdropManager>();
    // Built before the panel, so the panel is the later sibling and its dim lies over the crate.
    manager->moveAirDropItem = BuildCrate(*root);
    BuildPanel(*manager, *root);
    // Under the pause and result panels and the institute, so that neither the crate nor this panel is reached
    // through them.
    if (Transform* pause = canvas->Find("BattlePausePanel"))
        root->transform()->SetSiblingIndex(pause->GetSiblingIndex());

    auto* run = FindObjectOfType<SynthesisEquipmentManager>(true);
    GameObject* upper = run ? run->synthesisEquipmentUpPanel.Get() : nullptr;
    // Without the equipment manager or its upper panel the button goes on the canvas itself, so
    // the panel can still be opened.
    if (!upper) upper = canvas->gameObject();
    Button* open = MakeButton("Btn_Airdrop", upper->transform(), At({0, 0.5f}, {110, 0}, {60, 56}), "Btn_Airdrop",
                              {.text = "", .fontSize = 18});
    manager->openButton = open;

    if (auto* screen = canvas->gameObject()->GetComponent<BattleMainManager>()) screen->airdropManager = manager;
}

}  // namespace gg::scenes
