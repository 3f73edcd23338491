/*
 * Registers four build-panel templates and tells the pack loader how to configure the panels it
 * creates. Each template passes a PanelLook to one shared builder, which puts a CreatePanelManager
 * on the root and hands it the children it works with: money face, fill bar, price text, advert
 * face, coin point and arrow. Prices and build targets come later, when the loader's hook copies a
 * layout entry into the manager. Registration has to run before a template is asked for by name,
 * as neither the templates nor the hook exist until then.
 */
#include "scenes/prefabs/PanelPrefabs.h"

#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/AAPackLoader.h"
#include "progression/CreatePanelCollider.h"
#include "progression/CreatePanelManager.h"
#include "progression/StartAction.h"
#include "scenes/prefabs/PrefabKit.h"

namespace gg {

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using prefab::Child;

// What differs between the templates. The defaults describe the ordinary paid square, so the
// horizontal and vertical panels give only a size. The fill bar, price text, trigger, arrow height
// and barrier are all derived from `size`.
struct PanelLook {
    Vector2 size;
    bool trigger = true;
    bool isNeedCollision = false;
    bool isNeedTip = true;
    const char* frame = "Panel_Frame";
};

// Puts a sprite on the Floor layer, where `order` stacks a panel's parts: barrier -1, faces 0,
// fill bar 1, arrow 2.
engine::SpriteRenderer* Sprite(GameObject& go, const char* sprite, Vector2 size, int order) {
    auto* renderer = go.AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->drawMode = engine::SpriteDrawMode::Sliced;
    renderer->size = size;
    renderer->SetSortingLayerName("Floor");
    renderer->sortingOrder = order;
    return renderer;
}

/// The price text: a small world canvas on the panel (canvas units are hundredths of a world unit).
engine::Text* PriceText(GameObject& face, Vector2 panelSize) {
    // Created with a RectTransform in place of the plain transform, which the static_cast below
    // depends on. As a child of the face, the price hides together with it.
    GameObject* canvasGo = GameObject::Create("MoneyText", face.transform(), std::make_unique<engine::RectTransform>());
    canvasGo->transform()->SetLocalPosition({0, -panelSize.y * 0.25f, 0});
    canvasGo->transform()->SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    canvas->sortingOrder = 5;
    // The width undoes the 0.01 scale: a panel 1.6 wide gives 160 canvas units, which is 1.6 world
    // units again. The height of 40 becomes 0.4.
    static_cast<engine::RectTransform*>(canvasGo->transform())->SetSizeDelta({panelSize.x * 100, 40});
    auto* text = canvasGo->AddComponent<engine::Text>();
    text->fontSize = 30;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::white();
    text->text = "200";
    return text;
}

void BuildPanel(GameObject& root, const PanelLook& look) {
    root.tag = "Panel";
    auto* panel = root.AddComponent<CreatePanelManager>();
    root.AddComponent<StartAction>();
    panel->isNeedCollision = look.isNeedCollision;
    panel->isNeedTip = look.isNeedTip;

    GameObject* face = Child(root, "Money");
    Sprite(*face, look.frame, look.size, 0);
    GameObject* line = Child(*face, "Line");
    // The bar covers 90% of the face, so a 1.6 by 1.0 panel gets one of 1.44 by 0.9 with the frame
    // showing around it.
    auto* bar = Sprite(*line, "Panel_Line", {look.size.x * 0.9f, look.size.y * 0.9f}, 1);
    bar->drawMode = engine::SpriteDrawMode::Tiled;
    panel->panelLine = bar;
    panel->moneyText = PriceText(*face, look.size);
    panel->obj_Money = face;

    GameObject* ad = Child(root, "AD", {}, false);
    Sprite(*ad, "Panel_AD", look.size, 0);
    panel->obj_AD = ad;

    // This child is created even when the look wants no trigger, so that the children after it
    // keep their indices. Without it, GiveMoneyPoint would move from 3 to 2.
    GameObject* trigger = Child(root, "Trigger");
    if (look.trigger) {
        auto* box = trigger->AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = look.size;
        auto* pacing = trigger->AddComponent<CreatePanelCollider>();
        pacing->createPanel = panel;
        auto* sound = trigger->AddComponent<engine::AudioSource>();
        sound->clip = engine::AudioClips::Get("money");
        // Keeps the coin sound from playing as soon as the panel appears.
        sound->playOnAwake = false;
        pacing->audioSource = sound;
    }

    panel->giveMoneyPoint = Child(root, "GiveMoneyPoint")->transform();

    GameObject* arrow = Child(root, "Arrow", {0, look.size.y * 0.5f + 0.4f, 0});
    // The arrow's look points up; it hangs above the panel pointing down at it.
    arrow->transform()->SetLocalEulerAngles({0, 0, 180});
    Sprite(*arrow, "Panel_Arrow", {0.5f, 0.5f}, 2);
    // Hidden until the guidance points at this panel (the first panel's, once the starting money is collected).
    arrow->SetActive(false);
    panel->arrow = arrow;

    // Reaches 0.3 past the panel on each side and sits behind the face at order -1.
    GameObject* barrier = Child(root, "Barrier", {}, false);
    Sprite(*barrier, "Panel_Barrier", {look.size.x + 0.6f, look.size.y + 0.6f}, -1);
}

}  // namespace

void RegisterPanelPrefabs() {
    engine::PrefabRegistry::Register("Panel-Horizontal", [](GameObject& root) {
        BuildPanel(root, {.size = {1.6f, 1.0f}});
    });
    engine::PrefabRegistry::Register("Panel-Vertical", [](GameObject& root) {
        BuildPanel(root, {.size = {1.0f, 1.6f}});
    });
    engine::PrefabRegistry::Register("Panel-NewZone", [](GameObject& root) {
        BuildPanel(root, {.size = {2.0f, 2.0f}, .isNeedCollision = true, .isNeedTip = false});
    });
    engine::PrefabRegistry::Register("Panel-UnLock", [](GameObject& root) {
        BuildPanel(root, {.size = {1.4f, 1.0f}, .trigger = false, .isNeedTip = false, .frame = "Panel_Lock"});
    });
    // The loader hands every panel it creates its layout entry; the entry's object to build is also the first object
    // its step reveals.
    AAPackLoader::configurePanel = [](GameObject& obj, const AAPackLoader::Entry& entry, engine::Transform* parent) {
        CreatePanelManager* panel = obj.GetComponent<CreatePanelManager>();
        // An object without a CreatePanelManager is left as it is, so the hook can be called for
        // entries that create something other than a panel.
        if (!panel) return;
        panel->SetCreatePanelDetails(entry.ID, entry.InstantiateType, entry.ConstMoney, entry.StartMoney,
                                     entry.NeedCreateObjName, parent, entry.IsAddStartCount, entry.AddStartCount,
                                     entry.IsLookAt, entry.LookAtStatus, entry.LookAtObjName, entry.NeedCreateObjName,
                                     entry.UpgradeType, entry.UpgradeTypeIndex);
    };
}

}  // namespace gg
