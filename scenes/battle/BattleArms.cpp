// The battle's arms: the deployment field (seven gun objects, one per kind, and three character slots), the range
// markers, the layer that carries a dragged gun's proxy, the slots' status entries on the screen, and the bullet,
// muzzle-effect, explosion and merge-effect pools under the pools' root.
//
// The field sits across the screen below the defence line; a kind's range line is an absolute world height, so
// `directionY` is chosen for this camera (10 world units tall): the ranges of the table (320 to 700) fall between
// y = 1.6 and y = 3.5, above the field, where the zombies walk down.
#include <array>
#include <memory>
#include <string>

#include "battle/BattleItem.h"
#include "battle/EquipmentDeployment.h"
#include "battle/GunBullet.h"
#include "battle/GunBulletExplosion.h"
#include "battle/GunKinds.h"
#include "core/PoolTool.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BoneFollower.h"
#include "engine/anim/SkeletonData.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "equipment/RealAttributeConfig.h"
#include "equipment/SmallItem.h"
#include "equipment/SynthesisEquipmentPools.h"
#include "scenes/UIKit.h"
#include "scenes/battle/BattleParts.h"
#include "scenes/prefabs/PrefabKit.h"

namespace gg::scenes {

using namespace engine;

namespace {

constexpr float kDirectionY = 1.5f;
/// Below the defence line (y -1), where the zombies stop.
constexpr float kFieldY = -1.9f;
constexpr std::array<float, 3> kSlotX{-1.6f, 0.0f, 1.6f};
/// Bullets and explosions meet zombie bodies and hit areas (layers 12 and 13), never each other.
constexpr int kShotLayer = 14;
/// Range markers wait below the view until a mounted gun places its own.
constexpr float kParkedMarkerY = -20;
constexpr int kBands = 3;
constexpr const char* kSkeletonName = "BattleGunner";

struct KindDef {
    int type;
    const char* name;
    const char* bullet;  // look of its bullets
};
constexpr std::array<KindDef, 7> kKinds{{{kPistolType, "Pistol", "Bullet_Pistol"},
                                         {kRifleType, "Rifle", "Bullet_Rifle"},
                                         {kShotgunType, "Shotgun", "Bullet_Shotgun"},
                                         {kBazookaType, "Bazooka", "Bullet_Bazooka"},
                                         {kSniperRifleType, "SniperRifle", "Bullet_SniperRifle"},
                                         {kSubMachineType, "SubMachine", "Bullet_SubMachine"},
                                         {kMachineGunType, "MachineGun", "Bullet_MachineGun"}}};

std::string BulletTemplate(const KindDef& kind, int band) {
    return std::string("GunBullet_") + kind.name + "_" + std::to_string(band);
}
std::string MuzzleTemplate(bool bazooka, int band) {
    return std::string(bazooka ? "BazookaShooting_" : "NormalShooting_") + std::to_string(band);
}
std::string ExplosionTemplate(int band) {
    return "BazookaExplosion_" + std::to_string(band);
}

SpriteRenderer* EffectLook(GameObject& go, const std::string& sprite, int order) {
    return prefab::Look(go, sprite, prefab::Layer::Effects, order);
}

void BuildBullet(GameObject& root, const KindDef& kind, int band) {
    root.layer = kShotLayer;
    // The body lets the bullet hear the contacts of its hit collider, which lives on a child it switches off.
    root.AddComponent<Rigidbody2D>()->bodyType = RigidbodyType2D::Kinematic;
    auto* bullet = root.AddComponent<GunBullet>();
    GameObject* look = prefab::Child(root, "Look");
    // The look points along the bullet's local y: a bullet turned angle - 90 flies along its nose.
    EffectLook(*look, kind.bullet, 2 + band)->transform()->SetLocalScale({1.0f + 0.15f * band, 1.0f + 0.15f * band, 1});
    GameObject* hit = prefab::Child(root, "Hit");
    hit->layer = kShotLayer;
    auto* circle = hit->AddComponent<CircleCollider2D>();
    circle->isTrigger = true;
    circle->radius = kind.type == kBazookaType ? 0.14f : 0.08f;
    bullet->coll = circle;
}

void BuildMuzzle(GameObject& root, bool bazooka, int band) {
    GameObject* look = prefab::Child(root, "Look");
    EffectLook(*look, bazooka ? "Muzzle_Bazooka" : "Muzzle_Normal", 4)
        ->transform()
        ->SetLocalScale({1.0f + 0.2f * band, 1.0f + 0.2f * band, 1});
}

void BuildExplosion(GameObject& root, int band) {
    root.layer = kShotLayer;
    auto* explosion = root.AddComponent<GunBulletExplosion>();
    auto* circle = root.AddComponent<CircleCollider2D>();
    circle->isTrigger = true;
    circle->radius = 0.75f + 0.1f * band;
    auto* sound = root.AddComponent<AudioSource>();
    sound->clip = AudioClips::Get("explosion");
    sound->playOnAwake = false;
    explosion->audioSource = sound;
    GameObject* look = prefab::Child(root, "Look");
    EffectLook(*look, "Explosion", 5)->transform()->SetLocalScale({1.0f + 0.13f * band, 1.0f + 0.13f * band, 1});
}

void RegisterTemplates() {
    for (const KindDef& kind : kKinds)
        for (int band = 0; band < kBands; ++band)
            PrefabRegistry::Register(BulletTemplate(kind, band),
                                     [kind, band](GameObject& root) { BuildBullet(root, kind, band); });
    for (int band = 0; band < kBands; ++band) {
        PrefabRegistry::Register(MuzzleTemplate(false, band),
                                 [band](GameObject& root) { BuildMuzzle(root, false, band); });
        PrefabRegistry::Register(MuzzleTemplate(true, band),
                                 [band](GameObject& root) { BuildMuzzle(root, true, band); });
        PrefabRegistry::Register(ExplosionTemplate(band), [band](GameObject& root) { BuildExplosion(root, band); });
    }
    PrefabRegistry::Register("SynthesisEquipmentEffect",
                             [](GameObject& root) { EffectLook(root, "Synthesis_Effect", 6); });
}

void RegisterSkeleton() {
    SkeletonDataAsset::Register(SkeletonData::FromJson(kSkeletonName, R"({
      "bones": [ {"name": "root"}, {"name": "bone10", "parent": "root", "x": 0.2, "y": 0.35} ],
      "slots": [ {"name": "body", "bone": "root", "attachment": "body"} ],
      "animations": {"idle": 1.0, "attack": 0.3} })"));
}

PoolTool* Pool(GameObject& group, const std::string& templateName, int preFill) {
    GameObject* go = GameObject::Create("Pool_" + templateName, group.transform());
    auto* pool = go->AddComponent<PoolTool>();
    pool->objTemplate = Prefab{templateName};
    pool->preFillCount = preFill;
    return pool;
}

/// A pool group of one pool per band, named `name`, under the pools' root.
SynthesisEquipmentPools* PoolGroup(GameObject& pools, const std::string& name,
                                   const std::function<std::string(int)>& templateOf, int preFill) {
    GameObject* go = GameObject::Create(name, pools.transform());
    auto* group = go->AddComponent<SynthesisEquipmentPools>();
    for (int band = 0; band < kBands; ++band) group->poolTools.emplace_back(Pool(*go, templateOf(band), preFill));
    return group;
}

/// A world-space canvas; `unit` world units per canvas unit (a hundredth by default, as the sprites' UI sizes are).
GameObject* WorldCanvas(const std::string& name, Transform* parent, Vector2 size, int sortingOrder,
                        float unit = 0.01f) {
    GameObject* go = GameObject::Create(name, parent, std::make_unique<RectTransform>());
    go->transform()->SetLocalScale({unit, unit, 1});
    auto* canvas = go->AddComponent<Canvas>();
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->sortingOrder = sortingOrder;
    static_cast<RectTransform*>(go->transform())->SetSizeDelta(size);
    return go;
}

AudioSource* Sound(GameObject& owner, const std::string& name, const char* clip) {
    GameObject* go = prefab::Child(owner, name);
    auto* source = go->AddComponent<AudioSource>();
    source->clip = AudioClips::Get(clip);
    source->playOnAwake = false;
    return source;
}

Gun* AddKind(GameObject& go, int type) {
    switch (type) {
        case kPistolType:
            return go.AddComponent<Pistol>();
        case kRifleType:
            return go.AddComponent<Rifle>();
        case kShotgunType:
            return go.AddComponent<Shotgun>();
        case kBazookaType:
            return go.AddComponent<Bazooka>();
        case kSniperRifleType:
            return go.AddComponent<SniperRifle>();
        case kSubMachineType:
            return go.AddComponent<SubMachine>();
        default:
            return go.AddComponent<MachineGun>();
    }
}

/// The drag proxy: a grid item of the gun's own, hidden until a drag begins on the gun.
BattleItem* BuildProxy(GameObject& gun) {
    GameObject* go = GameObject::Create("EquipmentBattleItem", gun.transform(), std::make_unique<RectTransform>());
    static_cast<RectTransform*>(go->transform())->SetSizeDelta({90, 90});
    auto* item = go->AddComponent<BattleItem>();
    item->canvasGroup = go->AddComponent<CanvasGroup>();
    MakeImage("Back", go->transform(), Stretch(), "Battle_ItemBack");
    item->equipmentQualityIcon = MakeImage("Quality", go->transform(), Stretch(), "Equip_Quality");
    item->equipmentIcon = MakeImage("Icon", go->transform(), {.size = {80, 80}}, "Gun_Pistol");
    item->text_Level = MakeText("Level", go->transform(),
                                {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .pivot = {1, 0}, .size = {40, 30}},
                                {.text = "1", .fontSize = 22});
    go->SetActive(false);
    return item;
}

Gun* BuildGun(GameObject& holder, Transform& canvas4, const KindDef& kind, SkeletonRenderer* rack) {
    GameObject* go = GameObject::Create("Gun_" + std::string(kind.name), holder.transform());
    Gun* gun = AddKind(*go, kind.type);
    gun->equipmentTypeId = kind.type;
    gun->canvas4 = &canvas4;
    auto* follower = go->AddComponent<BoneFollower>();
    follower->skeletonRenderer = rack;
    follower->followBoneRotation = false;

    // The icon is drawn at its native size times 0.3; a canvas unit of 0.04 world units gives it about its own size.
    GameObject* face = WorldCanvas("GunCanvas", go->transform(), {30, 30}, 3, 0.04f);
    // What the pointer finds on the gun, loaded or not: drags begin here and grid items are dropped here.
    GameObject* hitArea = MakeImage("EquipmentGun", face->transform(), Stretch(), "", Color{1, 1, 1, 0})->gameObject();
    hitArea->tag = "EquipmentGun";
    auto* icon = MakeImage("GunIcon", face->transform(), {.size = {18, 9}}, "Gun_" + std::string(kind.name));
    icon->raycastTarget = false;
    gun->gunIcon = icon;
    auto* loadedPoint = MakeImage("EquipmentLoadedPoint", face->transform(), {.size = {18, 18}}, "Gun_Empty");
    loadedPoint->raycastTarget = false;
    loadedPoint->gameObject()->SetActive(false);
    gun->equipmentLoadedPoint = loadedPoint->gameObject();

    gun->equipmentBattleItem = BuildProxy(*go);
    gun->shootingTran = prefab::Child(*go, "ShootingPoint", {0, 0.3f, 0})->transform();
    gun->bulletTran = prefab::Child(*go, "BulletPoint", {0, 0.25f, 0})->transform();
    gun->bulletShootingAudioSource = Sound(*go, "ShotSound", "gun_shot");
    gun->bulletSupplyAudioSource = Sound(*go, "ReloadSound", "gun_reload");
    go->SetActive(false);
    return gun;
}

EquipmentDeploymentItem* BuildSlot(GameObject& holder, int index) {
    GameObject* go = prefab::Child(holder, "DeploymentItem_" + std::to_string(index), {kSlotX[index], kFieldY, 0});
    auto* slot = go->AddComponent<EquipmentDeploymentItem>();
    slot->index = index;
    // The stand is the skeleton's parent: a mounted gun hangs from it and mirrors with it to face left.
    GameObject* stand = prefab::Child(*go, "Stand");
    GameObject* body = prefab::Child(*stand, "Skeleton");
    prefab::Look(*body, "Battle_Gunner", prefab::Layer::Characters, 0);
    auto* skeleton = body->AddComponent<SkeletonAnimation>();
    skeleton->skeletonDataAsset = SkeletonDataAsset::Get(kSkeletonName);
    body->AddComponent<Animator>();
    slot->skeletonRenderer = skeleton;

    GameObject* upCanvas = WorldCanvas("UpCanvas", go->transform(), {120, 40}, 4);
    upCanvas->transform()->SetLocalPosition({0, 0.9f, 0});
    slot->textUp = MakeText("TextUp", upCanvas->transform(), Stretch(),
                            {.text = "UP", .fontSize = 28, .color = Color{1, 0.85f, 0.2f, 1}});
    slot->textUp->gameObject()->SetActive(false);
    GameObject* particle = prefab::Child(*go, "UpParticle", {0, 0.3f, 0}, false);
    EffectLook(*particle, "Slot_UpParticle", 3);
    slot->upParticle = particle;
    return slot;
}

SmallItem* BuildSmallItem(Transform& content, int index) {
    // Under each slot: its screen position for the battle camera (10 units over 960 px).
    const float x = 270 + kSlotX[index] * 96;
    GameObject* go = UIObject("SmallItem", &content,
                              {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {x, 210}, .size = {150, 56}});
    auto* item = go->AddComponent<SmallItem>();
    item->index = index;
    AddImage(go, "SmallItem_Back");
    item->img_Icon = MakeImage(
        "Icon", go->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {4, 0}, .size = {48, 48}},
        "Gun_Pistol");
    item->img_Icon->raycastTarget = false;
    item->text_MagazineCapacity = MakeText(
        "Magazine", go->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {56, 8}, .size = {90, 26}},
        {.text = "0/0", .fontSize = 20});
    item->text_LevelAmount = MakeText(
        "Level", go->transform(),
        {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {56, -14}, .size = {90, 22}},
        {.text = "1", .fontSize = 18, .color = Color{1, 0.85f, 0.2f, 1}});
    auto* bar =
        MakeImage("Slider", go->transform(),
                  {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .pivot = {0.5f, 0}, .size = {0, 6}}, "SmallItem_Bar");
    bar->type = Image::Type::Filled;
    bar->fillMethod = Image::FillMethod::Horizontal;
    bar->raycastTarget = false;
    bar->gameObject()->SetActive(false);
    item->img_Slider = bar;
    return item;
}

EquipmentDeploymentManager::Points Column(float x, float y) {
    // One entry per quality; better guns reach a little further forward.
    EquipmentDeploymentManager::Points points;
    for (int q = 0; q < 6; ++q) points.push_back({x, y + 0.02f * q, 0});
    return points;
}

}  // namespace

void BuildBattleArms(const BattleRoots& roots) {
    RegisterTemplates();
    RegisterSkeleton();
    Physics2D::IgnoreLayerCollision(kShotLayer, kShotLayer, true);
    GameObject& world = *roots.world;
    GameObject& pools = *roots.pools;

    // On an object of its own: a second instance of a singleton takes its object with it. The equipment pictures
    // (EquipmentSpriteConfig) come with the equipment panels.
    GameObject::Create("RealAttributeConfig", world.transform())->AddComponent<RealAttributeConfig>();

    GameObject* canvas4 = WorldCanvas("Canvas4", world.transform(), {540, 960}, 20);

    GameObject* fieldObj = GameObject::Create("EquipmentDeployment", world.transform());
    auto* field = fieldObj->AddComponent<EquipmentDeployment>();
    // The slots sit inside the guns' holder, so switching it off and on re-activates the mounted guns as well.
    GameObject* holder = GameObject::Create("EquipmentObj", fieldObj->transform());
    field->equipmentObj = holder;
    GameObject* rackObj = prefab::Child(*holder, "GunRack", {0, kFieldY - 2.5f, 0});
    auto* rack = rackObj->AddComponent<SkeletonRenderer>();
    rack->skeletonDataAsset = SkeletonDataAsset::Get(kSkeletonName);
    field->skeletonRenderer = rack;
    for (int i = 0; i < 3; ++i) field->equipmentDeploymentItems.emplace_back(BuildSlot(*holder, i));
    for (const KindDef& kind : kKinds)
        field->gunItems.emplace_back(BuildGun(*holder, *canvas4->transform(), kind, rack));

    GameObject* content = UIObject("SmallItemContent", roots.canvas, Stretch());
    auto* smallItems = content->AddComponent<SmallItemContent>();
    for (int i = 0; i < 3; ++i) smallItems->smallItemList.emplace_back(BuildSmallItem(*content->transform(), i));
    field->smallItemContent = smallItems;

    GameObject* managerObj = GameObject::Create("EquipmentDeploymentManager", world.transform());
    auto* manager = managerObj->AddComponent<EquipmentDeploymentManager>();
    manager->equipmentDeployment = field;
    manager->directionY = kDirectionY;
    // Markers by the kinds' indices: bazooka, machine gun, pistol, rifle, sniper rifle, shotgun, sub-machine gun.
    for (const char* name : {"Bazooka", "MachineGun", "Pistol", "Rifle", "SniperRifle", "Shotgun", "SubMachine"}) {
        GameObject* marker = GameObject::Create("GunAreaTrigger_" + std::string(name), world.transform());
        marker->transform()->SetPosition({0, kParkedMarkerY, 0});
        auto* line = prefab::Look(*marker, "Gun_RangeLine", prefab::Layer::Floor, 1);
        line->drawMode = SpriteDrawMode::Sliced;
        line->size = {5.2f, 0.04f};
        manager->gunAreaTriggerList.emplace_back(marker);
    }
    manager->pistolShootingPoints = Column(0, 0.34f);
    manager->pistolBulletPoints = Column(0, 0.3f);
    manager->rifleShootingPoints = Column(0, 0.42f);
    manager->rifleBulletPoints = Column(0, 0.38f);
    manager->shotGunShootingPoints = Column(0, 0.4f);
    manager->shotGunBulletPoints = Column(0, 0.36f);
    manager->bazookaShootingPoints = Column(0, 0.46f);
    manager->bazookaBulletPoints = Column(0, 0.42f);
    manager->sniperRifleShootingPoints = Column(0, 0.5f);
    manager->sniperRifleBulletPoints = Column(0, 0.46f);
    manager->subMachineShootingPoints = Column(0, 0.38f);
    manager->subMachineBulletPoints = Column(0, 0.34f);
    manager->machineGunShootingPoints = Column(0, 0.44f);
    manager->machineGunBulletPoints = Column(0, 0.4f);

    // Pools in the manager's order; the bullets' are prefilled so a full magazine costs no building mid-battle.
    auto bullets = [&](int k) {
        const KindDef& kind = kKinds[static_cast<std::size_t>(k)];
        return PoolGroup(
            pools, std::string(kind.name) + "BulletPools", [&kind](int band) { return BulletTemplate(kind, band); }, 4);
    };
    manager->bazookaBulletShootingExplosionPools =
        PoolGroup(pools, "BazookaBulletShootingExplosionPools", ExplosionTemplate, 1);
    manager->normalShootingPools = PoolGroup(
        pools, "NormalShootingPools", [](int band) { return MuzzleTemplate(false, band); }, 1);
    manager->bazookaBulletShootingPools = PoolGroup(
        pools, "BazookaBulletShootingPools", [](int band) { return MuzzleTemplate(true, band); }, 1);
    manager->pistolBulletPools = bullets(0);
    manager->rifleBulletPools = bullets(1);
    manager->shotgunBulletPools = bullets(2);
    manager->bazookaBulletPools = bullets(3);
    manager->sniperRifleBulletPools = bullets(4);
    manager->machineGunBulletPools = bullets(6);
    manager->subMachineBulletPools = bullets(5);
    GameObject* effectObj = GameObject::Create("SynthesisEquipmentPool", pools.transform());
    auto* effect = effectObj->AddComponent<PoolTool>();
    effect->objTemplate = Prefab{"SynthesisEquipmentEffect"};
    effect->preFillCount = 1;
    manager->synthesisEquipmentPool = effect;
}

}  // namespace gg::scenes
