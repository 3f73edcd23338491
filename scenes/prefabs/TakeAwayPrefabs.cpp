/*
 * Builds the take-away customer in code, and the spawner that sends customers along a route.
 * RegisterTakeAwayPrefabs ties the builder to a prefab name, so it has to run before a customer is
 * requested by that name. The builder adds the helper components and child objects and stores
 * pointers to them in TakeAwayCustomer. BuildTakeAwaySpawner is separate from this and turns a
 * TakeAwayRoute into point objects and timer values.
 */
#include "scenes/prefabs/TakeAwayPrefabs.h"

#include <memory>

#include "actors/TakeAwayCustomer.h"
#include "actors/TakeAwayCustomerSpawner.h"
#include "actors/customer/CustomerResource.h"
#include "core/WaitTimeCounter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "restaurant/transfer/PutDownBurgerToTakeAwayCustomerCollider.h"
#include "scenes/prefabs/PrefabKit.h"

namespace gg {

namespace {

using engine::GameObject;
using engine::Vector3;
using prefab::Child;
using prefab::Layer;
using prefab::Look;

/// The hand-over area around the customer: the player walks up to it from any side.
constexpr engine::Vector2 kHandOverSize{1.2f, 1.0f};

// Declares the three parameter names and nothing else; code that sets one of these flags has to
// use exactly this spelling.
std::shared_ptr<engine::RuntimeAnimatorController> TakeAwayController() {
    engine::RuntimeAnimatorController controller;
    controller.name = "TakeAwayCustomerController";
    for (const char* flag : {"run", "hold", "holdRun"}) controller.parameters.push_back({.name = flag});
    return engine::AnimatorControllers::Register(std::move(controller));
}

/// The "handed/ordered" text: a small world canvas (canvas units are hundredths of a world unit).
engine::Text* CountText(GameObject& panel) {
    // The RectTransform is passed in at creation because the cast further down relies on it; with
    // a plain transform that cast would be undefined behaviour.
    GameObject* canvasGo =
        GameObject::Create("Text_Count", panel.transform(), std::make_unique<engine::RectTransform>());
    canvasGo->transform()->SetLocalPosition({0.12f, 0, 0});
    // At a scale of 0.01 the 60 by 30 rectangle covers 0.6 by 0.3 world units.
    canvasGo->transform()->SetLocalScale({0.01f, 0.01f, 1});
    auto* canvas = canvasGo->AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::WorldSpace;
    // The drawing orders run panel 20, burger 21, text 22, effects 23; a change to one has to keep
    // this sequence.
    canvas->sortingOrder = 22;
    static_cast<engine::RectTransform*>(canvasGo->transform())->SetSizeDelta({60, 30});
    auto* text = canvasGo->AddComponent<engine::Text>();
    text->fontSize = 20;
    text->alignment = engine::TextAnchor::MiddleCenter;
    text->color = engine::Color::black();
    return text;
}

void BuildTakeAwayCustomerTemplate(GameObject& root) {
    auto* agent = root.AddComponent<engine::NavMeshAgent>();
    agent->speed = 3;
    root.AddComponent<engine::Animator>()->SetRuntimeAnimatorController(TakeAwayController());
    Look(*Child(root, "Body"), "CustomerTakeAway", Layer::Characters, 5);
    prefab::DoorSensor(root);
    auto* clock = root.AddComponent<WaitTimeCounter>();
    auto* sound = root.AddComponent<engine::AudioSource>();
    // Otherwise the order sound would start as soon as the customer became active.
    sound->playOnAwake = false;
    sound->clip = engine::AudioClips::Get("takeaway_order");
    auto* customer = root.AddComponent<TakeAwayCustomer>();
    customer->agent = agent;
    customer->waitTimeCounter = clock;
    customer->audioSource = sound;
    customer->customerResource = Child(root, "CustomerResource", {0, 0.5f, 0})->AddComponent<CustomerResource>();

    // The collider and the hand-over component sit on a child of their own, so the area can be
    // switched on and off without touching the rest of the customer.
    GameObject* handOver = Child(root, "HandOverTrigger", {}, false);
    customer->coll = prefab::Trigger(*handOver, kHandOverSize);
    handOver->AddComponent<PutDownBurgerToTakeAwayCustomerCollider>()->takeAwayCustomer = customer;

    GameObject* panel = Child(root, "ShowPanel", {0, 1.3f, 0}, false);
    Look(*panel, "TakeAwayOrderPanel", Layer::Effects, 20);
    Look(*Child(*panel, "Burger", {-0.2f, 0, 0}), "Hamburger", Layer::Effects, 21);
    customer->obj_ShowPanel = panel;
    customer->text_Count = CountText(*panel);

    // The order of the names fixes the indexes in `particle`: 0 is the angry effect, 1 and 2 are
    // the happy ones. Each name serves both as the object's name and as its look.
    for (const char* effect : {"TakeAwayAngry", "TakeAwayHappy1", "TakeAwayHappy2"}) {
        GameObject* go = Child(root, effect, {0, 1.0f, 0}, false);
        Look(*go, effect, Layer::Effects, 23);
        customer->particle.emplace_back(go);
    }
}

}  // namespace

void RegisterTakeAwayPrefabs() {
    engine::PrefabRegistry::Register("CustomerTakeAway", BuildTakeAwayCustomerTemplate);
}

TakeAwayCustomerSpawner* BuildTakeAwaySpawner(const TakeAwayRoute& route) {
    GameObject* go = GameObject::Create("TakeAwayCustomerSpawner");
    auto* spawner = go->AddComponent<TakeAwayCustomerSpawner>();
    auto point = [go](const char* name, Vector3 at) {
        GameObject* p = GameObject::Create(name, go->transform());
        // Sets the world position, so the route's coordinates are map coordinates and not offsets
        // from the spawner.
        p->transform()->SetPosition(at);
        return p->transform();
    };
    spawner->createTran = point("TakeAwayCreatePoint", route.create);
    spawner->targetTran = point("TakeAwayCounterSpot", route.counter);
    spawner->leaveToDoorTran = point("TakeAwayDoorPoint", route.door);
    spawner->doorLeaveToDestroyTran = point("TakeAwayDisappearPoint", route.disappear);
    // With the route's defaults, `time` starts at 30 and `delayTime` at 90.
    spawner->time = route.firstSeconds;
    spawner->delayTime = route.delaySeconds;
    return spawner;
}

}  // namespace gg
