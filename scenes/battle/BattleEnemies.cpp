// The enemy side of the battle scene: the level flow with its level name and refuge-grade bar, the spawner with its
// pools, the defence line and its trigger, the boss banner, and the five zombie templates.
#include <memory>
#include <string>
#include <vector>

#include "battle/HurtTextShow.h"
#include "battle/LevelManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieFSM.h"
#include "battle/ZombieSpawner.h"
#include "battle/ZombieTrigger.h"
#include "core/PoolTool.h"
#include "engine/anim/Animator.h"
#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "equipment/SynthesisEquipmentPools.h"
#include "scenes/UIKit.h"
#include "scenes/battle/BattleParts.h"
#include "scenes/prefabs/PrefabKit.h"

namespace gg::scenes {

using namespace engine;
using prefab::Child;
using prefab::Layer;
using prefab::Look;
using prefab::Trigger;

namespace {

/// Zombie bodies and hit areas sit on layers that do not meet each other, so 60 walkers make no pairs among
/// themselves; bullets, explosions and the defence line stay on the default layer and see both.
constexpr int kZombieBodyLayer = 12;
constexpr int kZombieHitLayer = 13;

/// The field: zombies appear at the top of the view and walk down to the defence line.
constexpr Vector3 kDefenceLine{0, -1.0f, 0};
// Sizes only the trigger that zombies run into; the visible line takes its look from its own
// sprite.
constexpr Vector2 kDefenceLineSize{5.4f, 0.3f};
constexpr float kCreateTime = 2;

// The boss flag decides the body size, whether an HP bar is built and how many copies the pool
// makes in advance.
struct ZombieKind {
    int monsterId;
    bool isBoss;
};
// Each entry yields both a registered prefab and a pool, so a new zombie kind starts with a line
// here.
constexpr ZombieKind kKinds[] = {{110001, false}, {110002, false}, {110003, false}, {111001, true}, {111002, true}};

// For 110001 this gives Zombie_110001. The same string registers the prefab, fills the pool's
// template and names the look of the skeleton, so all three have to come from here to keep
// matching.
std::string TemplateName(int monsterId) {
    return "Zombie_" + std::to_string(monsterId);
}

// Three calls are enough for two layers: body with body, body with hit area, hit area with hit
// area. Calling it again only sets the same rule once more.
void SeparateZombieLayers() {
    Physics2D::IgnoreLayerCollision(kZombieBodyLayer, kZombieBodyLayer);
    Physics2D::IgnoreLayerCollision(kZombieBodyLayer, kZombieHitLayer);
    Physics2D::IgnoreLayerCollision(kZombieHitLayer, kZombieHitLayer);
}

/// The skeleton every zombie stands on: a root and a body bone, walking and attacking.
std::shared_ptr<SkeletonDataAsset> ZombieSkeleton() {
    SkeletonData data;
    data.name = "Zombie";
    // Parent and bone numbers are positions in these lists, so reordering the bones means
    // renumbering. The body bone is raised by 0.35, half the height of an ordinary zombie.
    data.bones = {{.name = "root"}, {.name = "body", .parent = 0, .y = 0.35f}};
    data.slots = {{.name = "body", .bone = 1, .attachmentName = "body"}};
    // BuildZombie starts the skeleton by the name walk, so renaming that animation means changing
    // both places.
    data.animations = {{"walk", 1.0f}, {"attack", 0.5f}};
    return SkeletonDataAsset::Register(std::move(data));
}

// The state lengths of 1 and 0.5 repeat the durations of the walk and attack animations in
// ZombieSkeleton; keep them equal. Like the skeleton, the controller is registered each time
// BuildZombie runs, with the same content.
std::shared_ptr<RuntimeAnimatorController> ZombieController() {
    RuntimeAnimatorController controller;
    controller.name = "ZombieController";
    controller.parameters = {{.name = "Attack", .type = AnimatorControllerParameterType::Trigger}};
    controller.layers = {{.name = "Base Layer", .defaultWeight = 1, .defaultState = "Walk"}};
    controller.states = {{.name = "Walk", .layer = 0, .length = 1}, {.name = "Attack", .layer = 0, .length = 0.5f}};
    return AnimatorControllers::Register(std::move(controller));
}

/// Placeholder sounds until the game ships its own: silent clips under the names the sources play.
std::shared_ptr<AudioClip> Sound(const std::string& name, float seconds) {
    auto clip = AudioClip::CreateSilent(name, seconds);
    AudioClips::Register(clip);
    return clip;
}

// The name only labels the pool's object, while templ has to be a name known to PrefabRegistry.
// The pool becomes a child of parent and so moves with it.
PoolTool* MakePool(GameObject& parent, const std::string& name, const std::string& templ, int preFill) {
    GameObject* go = Child(parent, name);
    auto* tool = go->AddComponent<PoolTool>();
    tool->objTemplate = Prefab{templ};
    tool->preFillCount = preFill;
    return tool;
}

void BuildHurtText(GameObject& root) {
    auto* show = root.AddComponent<HurtTextShow>();
    // A world canvas a quarter of a unit per canvas unit: a font size of 1.2 is 0.3 world units, about a third of
    // a zombie's height.
    GameObject* canvasObj = UIObject("Canvas", root.transform(), {.size = {8, 4}});
    // The 8 by 4 canvas comes out as 2 by 1 world units.
    canvasObj->transform()->SetLocalScale({0.25f, 0.25f, 1});
    auto* canvas = canvasObj->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    // Above the 10 of the boss HP bar, so damage numbers are drawn over it.
    canvas->sortingOrder = 20;
    Text* text = AddText(UIObject("Text", canvasObj->transform(), Stretch()), {.text = "", .fontSize = 1});
    // Replaces the 1 passed to AddText, which is only a starting value.
    text->fontSize = HurtTextShow::kNormalSize;
    show->hurtText = text;
    show->normalColor = Color::white();
    show->criticalColor = {1, 0.85f, 0.1f, 1};
    show->rangeRadius = 0.4f;
}

void BuildBlood(GameObject& root) {
    // The 5 lies between the 4 of ZombieDead and the 6 of ZombieDropItem, which keeps the three
    // apart on the shared Effects layer.
    Look(root, "ZombieBlood", Layer::Effects, 5);
}

// Fills an empty root with one complete zombie. The root's origin is at the feet, so body,
// skeleton, hit area, pools and bar are all placed upwards from it by parts of size.y; changing
// the size moves them all along.
void BuildZombie(GameObject& root, const ZombieKind& kind) {
    // Repeated here so that the layer rule also holds when a zombie is built from its prefab
    // before BuildBattleEnemies has run.
    SeparateZombieLayers();
    root.tag = "Zombie";
    root.layer = kZombieBodyLayer;
    auto* zombie = root.AddComponent<Zombie>();
    zombie->monsterID = kind.monsterId;
    zombie->isBoss = kind.isBoss;
    zombie->hurtColor = {1, 0.35f, 0.35f, 1};
    zombie->originalColor = Color::white();
    root.AddComponent<ZombieFSM>();
    const Vector2 size = kind.isBoss ? Vector2{0.9f, 1.4f} : Vector2{0.5f, 0.7f};
    // The body meets the defence line and explosions.
    Trigger(root, size)->offset = {0, size.y / 2};

    GameObject* skeleton = Child(root, "Skeleton");
    auto* skin = skeleton->AddComponent<SkeletonAnimation>();
    skin->skeletonDataAsset = ZombieSkeleton();
    skin->startingAnimation = "walk";
    skin->startingLoop = true;
    Look(*skeleton, TemplateName(kind.monsterId), Layer::Characters)->transform()->SetLocalPosition({0, size.y / 2, 0});
    auto* anim = skeleton->AddComponent<Animator>();
    anim->SetRuntimeAnimatorController(ZombieController());
    zombie->skeletonRenderer = skin;
    zombie->anim = anim;

    // The hit area the bullets look for.
    GameObject* hit = Child(root, "HitArea", {0, size.y / 2, 0});
    hit->tag = "ZombieBulletTarget";
    hit->layer = kZombieHitLayer;
    // Covers the same rectangle as the body trigger: here the child itself is raised by half the
    // height, while the body uses a collider offset. Both exist because they differ in tag and
    // layer.
    zombie->coll = Trigger(*hit, size);

    // These two pools belong to the single zombie and travel with it: numbers rise from the top of
    // the head, blood from the middle of the body. Their prefabs, ZombieHurtText and ZombieBlood,
    // need to be registered as well.
    zombie->hurtEffectPoolTool = MakePool(root, "HurtTextPool", "ZombieHurtText", 2);
    zombie->hurtEffectPoolTool->transform()->SetLocalPosition({0, size.y, 0});
    zombie->bloodPoolTool = MakePool(root, "BloodPool", "ZombieBlood", 1);
    zombie->bloodPoolTool->transform()->SetLocalPosition({0, size.y / 2, 0});

    auto* talk = root.AddComponent<AudioSource>();
    talk->playOnAwake = false;
    zombie->talkAudioSource = talk;
    for (int i = 1; i <= 3; ++i) zombie->talkAudioClipList.push_back(Sound("zombie_growl_" + std::to_string(i), 0.8f));

    // Only bosses get a bar, so for the other kinds this function leaves both hpSlider fields
    // unassigned. At a boss height of 1.4 the bar sits at 1.65.
    if (kind.isBoss) {
        GameObject* bar = UIObject("HpBar", root.transform(), {.size = {1.2f, 0.14f}});
        bar->transform()->SetLocalPosition({0, size.y + 0.25f, 0});
        auto* canvas = bar->AddComponent<Canvas>();
        canvas->renderMode = RenderMode::WorldSpace;
        canvas->sortingOrder = 10;
        MakeImage("Back", bar->transform(), Stretch(), "Bar_BossHpBack");
        // Later siblings are drawn on top: the trail covers the back and the red covers the trail,
        // so the trail shows only where it is longer than the red.
        Image* trail = MakeImage("DelayRed", bar->transform(), Stretch(), "Bar_BossHpTrail");
        Image* red = MakeImage("Red", bar->transform(), Stretch(), "Bar_BossHp");
        for (Image* fill : {trail, red}) {
            fill->type = Image::Type::Filled;
            fill->fillMethod = Image::FillMethod::Horizontal;
        }
        zombie->hpSlider_DelayRed = trail;
        zombie->hpSlider_Red = red;
    }
}

// Has to run before any pool creates its objects, since pools refer to these prefabs by name. Each
// zombie builder captures its kind by value and so carries its own id and boss flag.
void RegisterEnemyPrefabs() {
    for (const ZombieKind& kind : kKinds)
        PrefabRegistry::Register(TemplateName(kind.monsterId), [kind](GameObject& root) { BuildZombie(root, kind); });
    PrefabRegistry::Register("ZombieHurtText", BuildHurtText);
    PrefabRegistry::Register("ZombieBlood", BuildBlood);
    PrefabRegistry::Register("ZombieDead", [](GameObject& root) { Look(root, "ZombieDead", Layer::Effects, 4); });
    PrefabRegistry::Register("ZombieDropItem",
                             [](GameObject& root) { Look(root, "ZombieDropItem", Layer::Effects, 6); });
}

void BuildLevelHud(LevelManager& levels, Transform* canvas) {
    // Mind the case: text_levelName is the level's name at the top centre, while text_LevelName
    // further down is the fixed LV: prefix in the grade bar.
    levels.text_levelName = MakeText(
        "Text_LevelName", canvas,
        {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .pivot = {0.5f, 1}, .position = {0, -20}, .size = {200, 44}},
        {.text = "", .fontSize = 30});
    GameObject* grade = UIObject(
        "RefugeGrade", canvas,
        {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 1}, .position = {-16, -20}, .size = {170, 44}});
    MakeImage("Back", grade->transform(), Stretch(), "Bar_XPBack");
    Image* bar = MakeImage("Slider_XP", grade->transform(), Stretch(), "Bar_XP");
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    // The bar starts empty; its visible length then follows fillAmount, from 0 to 1.
    bar->fillAmount = 0;
    levels.slider_XP = bar;
    levels.text_LevelName =
        MakeText("Text_LV", grade->transform(),
                 {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {30, 0}, .size = {60, 40}},
                 {.text = "LV:", .fontSize = 22});
    // Kept apart from the prefix, so the number can change without rebuilding the whole string.
    levels.text_Level =
        MakeText("Text_Level", grade->transform(),
                 {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {76, 0}, .size = {40, 40}},
                 {.text = "1", .fontSize = 22});
}

}  // namespace

// Builds the enemy side in order of dependence: prefabs, managers and HUD, pools, defence line,
// spawner, and last the links back to the spawner. The world, canvas and pools of roots must
// already exist.
void BuildBattleEnemies(const BattleRoots& roots) {
    RegisterEnemyPrefabs();
    SeparateZombieLayers();

    GameObject* managers = GameObject::Create("EnemyManagers", roots.world->transform());
    auto* levels = managers->AddComponent<LevelManager>();
    auto* deployment = managers->AddComponent<ZombieDeploymentManager>();
    BuildLevelHud(*levels, roots.canvas);

    // The pools first: the spawner builds them when it wakes.
    GameObject* poolRoot = GameObject::Create("ZombiePools", roots.pools->transform());
    auto* pools = poolRoot->AddComponent<SynthesisEquipmentPools>();
    // Ordinary kinds get 4 copies each and bosses none, so the three ordinary kinds account for 12
    // zombies made in advance; a boss is created only when it is first needed.
    for (const ZombieKind& kind : kKinds)
        pools->poolTools.emplace_back(MakePool(*poolRoot, "Pool_" + TemplateName(kind.monsterId),
                                               TemplateName(kind.monsterId), kind.isBoss ? 0 : 4));
    pools->poolTools.emplace_back(MakePool(*poolRoot, "Pool_ZombieDead", "ZombieDead", 2));
    pools->poolTools.emplace_back(MakePool(*poolRoot, "Pool_ZombieDropItem", "ZombieDropItem", 2));

    // The drawn line and the trigger are two objects at the same point, so the look and the
    // collision area can be changed separately.
    GameObject* line = Child(*roots.world, "DefenceLine", kDefenceLine);
    Look(*line, "DefenceLine", Layer::Floor, 2);
    GameObject* trigger = Child(*roots.world, "ZombieTrigger", kDefenceLine);
    Trigger(*trigger, kDefenceLineSize);
    trigger->AddComponent<ZombieTrigger>();

    GameObject* spawnerObj = Child(*roots.world, "ZombieSpawner");
    auto* spawner = spawnerObj->AddComponent<ZombieSpawner>();
    spawner->zombiePools = pools;
    // The transform and the fixed position describe the same place; both go back to kDefenceLine,
    // so move the line by changing that constant.
    spawner->targetTran = line->transform();
    spawner->targetPosition = kDefenceLine;
    spawner->createTime = kCreateTime;
    spawner->zombieTrigger = trigger;
    auto* warning = spawnerObj->AddComponent<AudioSource>();
    warning->playOnAwake = false;
    warning->clip = Sound("boss_warning", 1.0f);
    spawner->audioSource = warning;
    // A second source on its own child keeps the death sound's clip apart from the boss warning's.
    GameObject* deadSound = Child(*spawnerObj, "DeadSound");
    auto* dead = deadSound->AddComponent<AudioSource>();
    dead->playOnAwake = false;
    dead->clip = Sound("zombie_dead", 0.4f);
    spawner->deadAudioSource = dead;

    GameObject* banner = UIObject("BossBanner", roots.canvas, {.position = {0, 180}, .size = {420, 110}});
    AddImage(banner, "BossBanner");
    // Stays hidden until it is activated through the reference the spawner receives on the next
    // line.
    banner->SetActive(false);
    spawner->bossBanner = banner;

    // The managers were added before the spawner existed, so neither can rely on this field while
    // its component is being added.
    levels->zombieSpawner = spawner;
    deployment->zombieSpawner = spawner;
}

}  // namespace gg::scenes
