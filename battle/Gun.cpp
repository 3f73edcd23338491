/*
 * Runs one mounted gun: it derives its figures from the config tables, then each frame either
 * reloads or looks for the nearest zombie and fires, and it lets the player drag its equipment
 * onto the grid. Init needs equipmentId set beforehand and leaves a full magazine; Update then
 * works from the four records, the level and the timers. A shot turns the icon first and releases
 * the bullet when the turn ends. Dropping the gun on an empty cell hands its equipment over until
 * EquipmentLoaded brings it back, while dropping it on a higher-level item of the same equipment
 * swaps levels and calls Refresh.
 */
#include "battle/Gun.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "battle/BattleItem.h"
#include "battle/CellGroup.h"
#include "battle/EquipmentDeployment.h"
#include "battle/GunBullet.h"
#include "battle/LevelManager.h"
#include "battle/Zombie.h"
#include "battle/ZombieSpawner.h"
#include "core/AudioManager.h"
#include "core/PoolTool.h"
#include "data/config/EquipmentAttributeConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentGrowthConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/anim/Animator.h"
#include "engine/anim/BoneFollower.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {
namespace {

constexpr int kRangeBonus = 1010;
constexpr int kMagazineBonus = 1012;
constexpr int kReloadBonus = 1013;
constexpr float kIconRestAngle = 90;
constexpr float kMarkerAbove = 0.6f;
constexpr float kAimRaise = 0.4f;
constexpr float kBossAimRaise = 0.7f;
constexpr float kAimLeftShift = 0.1f;
constexpr float kRecoilDegrees = 7;
constexpr float kTurnSeconds = 0.1f;
constexpr float kMuzzleSeconds = 0.5f;
constexpr float kRadToDeg = 57.29578f;

// No resource data means no bonus. Range and reload add the result as a plain amount, while the
// magazine uses it as a fraction on top of 1.
float InstituteBonus(int id) {
    const ResourceData* resources = ResourceData::Instance();
    return resources ? resources->totalInstituteAttributeList.GetAddAttribute(id) : 0.0f;
}

bool SoundEffectsOn() {
    const AudioManager* audio = AudioManager::Instance();
    return !audio || audio->isOpenSoundEffects;
}

/// Half to even, clamped to the int range (a float beyond it would be undefined to convert).
int RoundHalfEven(double value) {
    // nearbyint follows the current rounding mode, half to even by default: 14.5 gives 14 and 15.5
    // gives 16. The negated comparisons also catch NaN, which comes back as the int minimum.
    const double r = std::nearbyint(value);
    if (!(r > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (!(r < std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

void Show(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}

std::string EquipmentSprite(int equipmentId) {
    const EquipmentConfig* table = EquipmentConfig::Instance();
    const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance();
    const auto row = table ? table->GetEquipment(equipmentId) : nullptr;
    return row && sprites ? sprites->GetEquipmentSprite(*row) : std::string();
}

void ShowSprite(engine::Image* image, const std::string& sprite) {
    if (!image) return;
    image->sprite = sprite;
    if (!sprite.empty()) image->SetNativeSize();
}

engine::Component* ActionOwner(engine::Component* fallback) {
    // Effects outlive a gun that is unmounted, so their returns are bound to the manager, which lives as long as
    // the battle.
    if (EquipmentDeploymentManager* manager = EquipmentDeploymentManager::Instance()) return manager;
    return fallback;
}

}  // namespace

int Gun::Attack() {
    static const int hash = engine::Animator::StringToHash("Attack");
    return hash;
}

// Shows the slot's marks and hides them after `seconds`. The callback holds a reference instead of
// `this`, so a slot that is gone by then is skipped.
void EquipmentDeploymentItem::ShowGradeUp(float seconds) {
    if (engine::GameObject* particle = upParticle.Get()) particle->SetActive(true);
    if (engine::Text* text = textUp.Get()) {
        text->color = engine::Color::white();
        text->gameObject()->SetActive(true);
    }
    engine::ActionKit::Delay(seconds, [slot = engine::Ref<EquipmentDeploymentItem>(this)] {
        EquipmentDeploymentItem* s = slot.Get();
        if (!s) return;
        if (engine::GameObject* particle = s->upParticle.Get()) particle->SetActive(false);
        if (engine::Text* text = s->textUp.Get()) text->gameObject()->SetActive(false);
    }).Start(this);
}

void Gun::Awake() {
    self = transform();
    boneFollower = gameObject()->GetComponentInChildren<engine::BoneFollower>(true);
}

void Gun::OnEnable() {
    ChoosePools();
}

void Gun::OnDisable() {
    if (engine::Image* icon = gunIcon.Get()) {
        icon->transform()->SetRotation(engine::Quaternion::Euler(0, 0, kIconRestAngle));
        icon->transform()->SetLocalScale(originScale);
    }
}

// The four rows are gathered in locals, so the members change together or not at all. True means
// the gun holds a full set, possibly the previous one, and not that equipmentId was found. The
// Compute methods dereference these records unchecked and must run only after a true result.
bool Gun::LookUpRecords() {
    const EquipmentConfig* equipments = EquipmentConfig::Instance();
    const EquipmentAttributeConfig* attributes = EquipmentAttributeConfig::Instance();
    const EquipmentGrowthConfig* growths = EquipmentGrowthConfig::Instance();
    const EquipmentQualityConfig* qualities = EquipmentQualityConfig::Instance();
    auto row = equipments ? equipments->GetEquipment(equipmentId) : nullptr;
    auto attribute = row && attributes ? attributes->GetEquipmentAttribute(row->Type) : nullptr;
    auto growth = row && growths ? growths->GetEquipmentGrowth(row->Type) : nullptr;
    auto quality = row && qualities ? qualities->GetEquipmentQuality(row->Quality) : nullptr;
    if (!row || !attribute || !growth || !quality) {
        // The gun keeps the records it had: an unknown id is a data fault, and firing on stale numbers beats a null.
        engine::Log::Error("Gun {}: no equipment, attribute, growth or quality row for equipment {}", name(),
                           equipmentId);
        return equipment && equipmentAttribute && equipmentGrowth && equipmentQuality;
    }
    equipment = row;
    equipmentAttribute = attribute;
    equipmentGrowth = growth;
    equipmentQuality = quality;
    return true;
}

void Gun::ComputeSupplyTime() {
    bulletSupplyTime = (2 - equipmentQuality->EquipmentQualityCoefficient) * equipmentAttribute->SpeedReload +
                       InstituteBonus(kReloadBonus);
}

// For capacity 10, growth 0.5 and level 4 the base is 12; coefficient 1.2 makes it 14.4 and a
// bonus of 0.1 makes it 15.84, rounded to 16. Only the magazine size changes here; the rounds left
// in bulletCount are untouched.
void Gun::ComputeBulletCount() {
    const float qc = equipmentQuality->EquipmentQualityCoefficient;
    const float perLevel = equipmentGrowth->MagazineCapacityGrowth * static_cast<float>(level) +
                           static_cast<float>(equipmentAttribute->MagazineCapacity);
    realBulletCount = RoundHalfEven((InstituteBonus(kMagazineBonus) + 1) * (qc * perLevel));
}

// The bonus is added before scaling: 280 + 20 becomes 300, or 6 world units at directionY = 6,
// with the marker at y = 6.6. Without a manager the range is 0.
void Gun::ComputeShootingDistance() {
    const EquipmentDeploymentManager* manager = EquipmentDeploymentManager::Instance();
    const float distance = InstituteBonus(kRangeBonus) + static_cast<float>(equipmentAttribute->AttackDistance);
    realShootingDistance = manager ? manager->GetEquipmentAttackDistance(distance) : 0.0f;
    if (engine::GameObject* marker = areaTrigger.Get())
        marker->transform()->SetPosition({0, realShootingDistance + kMarkerAbove, 0});
}

// `currentLevel` is stored even when the lookup fails. A gun that then has no records returns
// early with its proxy hidden, and Update skips it.
void Gun::Init(int currentLevel) {
    gameObject()->SetActive(true);
    BattleItem* proxy = equipmentBattleItem.Get();
    if (proxy) proxy->equipmentId = equipmentId;
    level = currentLevel;
    if (proxy) {
        proxy->level = currentLevel + 1;
        proxy->gameObject()->SetActive(false);
    }
    if (!LookUpRecords()) return;

    // Coefficient 1.2 turns an AttackSpeed of 0.5 into 0.4 seconds between shots. The coefficient
    // has to stay below 2, or the interval drops to 0 or less and the gun fires every frame.
    shootingInterval = equipmentAttribute->AttackSpeed * (2 - equipmentQuality->EquipmentQualityCoefficient);
    ComputeSupplyTime();
    ComputeBulletCount();
    // Filled only after ComputeBulletCount has set the size; Refresh leaves this out, so a grade
    // change in battle gives no free reload.
    bulletCount = realBulletCount;
    isEquipmentLoaded = true;
    Show(equipmentLoadedPoint.Get(), false);

    const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance();
    const std::string sprite = sprites ? sprites->GetEquipmentSprite(*equipment) : std::string();
    ShowSprite(gunIcon.Get(), sprite);
    if (proxy) {
        ShowSprite(proxy->equipmentIcon.Get(), sprite);
        ShowSprite(proxy->equipmentQualityIcon.Get(),
                   sprites ? sprites->GetEquipmentQualitySmallSprite(*equipment) : std::string());
    }

    if (SmallItem* hud = smallItem.Get()) {
        hud->InitSmallItem(equipment->ID, sprite, bulletCount, level);
        if (engine::Image* bar = hud->img_Slider.Get()) {
            bar->gameObject()->SetActive(false);
            bar->fillAmount = 1;
        }
    }

    poolIndex = QualityBand(equipment->Quality);
    if (const EquipmentDeploymentManager* manager = EquipmentDeploymentManager::Instance()) {
        if (engine::Transform* t = shootingTran.Get())
            t->SetLocalPosition(manager->GetShootingPoints(equipment->Type, equipment->Quality));
        if (engine::Transform* t = bulletTran.Get())
            t->SetLocalPosition(manager->GetBulletPoints(equipment->Type, equipment->Quality));
    }

    nearestZombie.Reset();
    // 0.225 belongs to a kind id no gun object carries; every kind here takes 0.3.
    const float s = equipmentTypeId == 2001 ? 0.225f : 0.3f;
    if (engine::Image* icon = gunIcon.Get()) {
        icon->transform()->SetRotation(engine::Quaternion::Euler(0, 0, kIconRestAngle));
        icon->transform()->SetLocalScale({s, s, s});
    }
    gunIconScale = originScale = {s, s, s};
}

// Derives the figures again after a level change without the setup Init does: bulletCount stays as
// it is, and a larger magazine is filled at the next reload.
void Gun::Refresh() {
    if (BattleItem* proxy = equipmentBattleItem.Get()) proxy->level = level + 1;
    if (!LookUpRecords()) return;
    shootingInterval = equipmentAttribute->AttackSpeed * (2 - equipmentQuality->EquipmentQualityCoefficient);
    ComputeSupplyTime();
    ComputeBulletCount();
    ComputeShootingDistance();
}

void Gun::Update() {
    const LevelManager* levels = LevelManager::Instance();
    const SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance();
    // The guns stop on defeat and whenever battle time is not running; the timers keep their
    // values and go on from there.
    if ((levels && levels->isDefeat) || !run || !run->isAccumulateBattleTime) return;
    if (!equipment || !equipmentAttribute || !equipmentGrowth || !equipmentQuality) return;
    const float dt = engine::Time::deltaTime();

    // An empty gun neither aims nor fires. bulletSupplyTime is not recomputed in this branch, so
    // the reload keeps the length worked out on the last loaded frame unless Refresh changes it.
    if (bulletCount < 1) {
        if (bulletSupplyTimer < bulletSupplyTime) {
            bulletSupplyTimer += dt;
            // The HUD gets this frame's share of the reload, not the total: 0.02 s of 1.6 s is
            // 0.0125.
            if (SmallItem* hud = smallItem.Get())
                hud->SetSupplement(bulletSupplyTime > 0 ? std::clamp(dt / bulletSupplyTime, 0.0f, 1.0f) : 1.0f);
        } else {
            if (engine::AudioSource* sound = bulletSupplyAudioSource.Get()) sound->Stop();
            bulletSupplyTimer = 0;
            bulletCount = realBulletCount;
            if (SmallItem* hud = smallItem.Get()) {
                hud->SetMagazineCapacity(realBulletCount, realBulletCount);
                if (engine::Image* bar = hud->img_Slider.Get()) {
                    bar->gameObject()->SetActive(false);
                    bar->fillAmount = 1;
                }
            }
        }
        return;
    }

    // Supply time and range are worked out again on each loaded frame, so a changed institute
    // bonus counts at once; the magazine size waits for Init or Refresh.
    ComputeSupplyTime();
    const ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance();
    const ZombieSpawner* spawner = zombies ? zombies->zombieSpawner.Get() : nullptr;
    Zombie* target = spawner ? spawner->ObtainTheNearestZombie() : nullptr;
    nearestZombie = target;
    ComputeShootingDistance();
    // Range is a height test: the target's world y against the reach, with x ignored. If the
    // nearest zombie is out of reach, no other one is tried.
    if (target && target->transform()->position().y <= realShootingDistance) {
        // The wait runs only while a target is in reach and starts over when none is, so a
        // newcomer is not shot at once. At an interval of 0.5 and frames of 0.25, two frames add
        // up and the third fires.
        if (shootingTimer < shootingInterval) {
            shootingTimer += dt;
            return;
        }
        shootingTimer = 0;
        Shot(target);
        bulletCount -= 1;
        if (bulletCount <= 0 && SoundEffectsOn())
            if (engine::AudioSource* sound = bulletSupplyAudioSource.Get(); sound && !sound->isPlaying()) sound->Play();
        if (SmallItem* hud = smallItem.Get()) hud->SetMagazineCapacity(bulletCount, realBulletCount);
    } else {
        shootingTimer = 0;
    }
}

// Degrees from the positive x axis, with 90 straight up. For a gun at (0, 0) and an ordinary
// zombie at (0.1, 2) the offset is (0, 2.4), so the angle is 90; a boss is aimed at 0.3 higher.
float Gun::AimAngle(const Zombie& target) const {
    const engine::Vector3 from = transform()->position();
    const engine::Vector3 to = target.transform()->position();
    const float raise = target.isBoss ? kBossAimRaise : kAimRaise;
    return std::atan2((to.y + raise) - from.y, (to.x - kAimLeftShift) - from.x) * kRadToDeg;
}

// Facing left flips the icon on x and y but the follower's parent on x alone. Scales are set
// outright instead of multiplied, so repeated calls do not flip back.
void Gun::FaceTarget(bool right) {
    if (engine::Image* icon = gunIcon.Get())
        icon->transform()->SetLocalScale(right ? gunIconScale
                                               : engine::Vector3{-gunIconScale.x, -gunIconScale.y, gunIconScale.z});
    engine::BoneFollower* follower = boneFollower.Get();
    if (engine::Transform* parent = follower ? follower->transform()->parent() : nullptr)
        parent->SetLocalScale(right ? engine::Vector3{1, 1, 1} : engine::Vector3{-1, 1, 1});
}

void Gun::Shot(Zombie* shootingZombie) {
    if (!isEquipmentLoaded || !shootingZombie) return;
    if (SoundEffectsOn())
        if (engine::AudioSource* sound = bulletShootingAudioSource.Get()) sound->Play();
    // Fixed before the turn begins: the bullet leaves along this angle even if the zombie moves
    // during it.
    const float angle = AimAngle(*shootingZombie);

    FaceTarget(shootingZombie->transform()->position().x > transform()->position().x);
    engine::BoneFollower* follower = boneFollower.Get();
    if (engine::SkeletonRenderer* skeleton = follower ? follower->skeletonRenderer.Get() : nullptr)
        if (auto* animator = skeleton->gameObject()->GetComponent<engine::Animator>()) animator->SetTrigger(Attack());

    engine::Image* icon = gunIcon.Get();
    if (!icon) {
        FireMuzzleAndBullet(angle);
        return;
    }
    engine::Ref<Gun> gun(this);
    engine::Ref<engine::Transform> iconTran(icon->transform());
    // The icon turns to 7 degrees short of the angle, fires, then swings on to it: 83, then 90 for
    // a shot straight up. Gun and icon are held as references because either may be gone when the
    // 0.1 seconds are over.
    engine::DORotate(icon->transform(), {0, 0, angle - kRecoilDegrees}, kTurnSeconds)
        .OnComplete([gun, iconTran, angle] {
            Gun* g = gun.Get();
            // A gun unmounted during its turn fires nothing after the battle.
            if (!g || !g->gameObject()->activeInHierarchy()) return;
            g->FireMuzzleAndBullet(angle);
            if (engine::Transform* t = iconTran.Get()) engine::DORotate(t, {0, 0, angle}, kTurnSeconds);
        });
}

void Gun::FireMuzzleAndBullet(float angle) {
    if (PoolTool* muzzles = bulletShootingPool.Get()) {
        if (engine::GameObject* effect = muzzles->GetObjectFromPool()) {
            if (engine::Transform* at = shootingTran.Get()) effect->transform()->SetPosition(at->position());
            effect->transform()->SetRotation(engine::Quaternion::Euler(0, 0, angle - 90));
            engine::Ref<PoolTool> pool(muzzles);
            engine::Ref<engine::GameObject> obj(effect);
            engine::ActionKit::Delay(kMuzzleSeconds, [pool, obj] {
                if (PoolTool* p = pool.Get()) p->ReturnObjectToPool(obj.Get());
            }).Start(ActionOwner(this));
        }
    }
    PoolTool* bullets = bulletPool.Get();
    engine::GameObject* obj = bullets ? bullets->GetObjectFromPool() : nullptr;
    GunBullet* bullet = obj ? obj->GetComponent<GunBullet>() : nullptr;
    if (!bullet) {
        if (obj) {
            engine::Log::Error("Gun {}: the bullet pool's object '{}' has no bullet", name(), obj->name());
            bullets->ReturnObjectToPool(obj);
        }
        return;
    }
    const engine::Vector3 at = bulletTran ? bulletTran->position() : transform()->position();
    bullet->Arm(*this, angle, at);
    // Bullets that have finished are dropped as each new one joins, which keeps the list from
    // growing through a battle.
    std::erase_if(liveBullets, [](const engine::Ref<GunBullet>& b) { return !b || !b->isActive; });
    liveBullets.emplace_back(bullet);
}

// The list is emptied first, so nothing StopDelayReturnPool does to liveBullets can disturb the
// loop. A pooled bullet may by now belong to another gun, so only active ones that still name this
// gun are stopped.
void Gun::ReturnLiveBullets() {
    std::vector<engine::Ref<GunBullet>> flying;
    flying.swap(liveBullets);
    for (const auto& ref : flying)
        if (GunBullet* b = ref.Get(); b && b->isActive && b->gun.Get() == this) b->StopDelayReturnPool();
}

// Undoes the handover in DropOn: the icon returns, firing and dragging are allowed again and the
// item's level is taken over. The figures are not recomputed here; Refresh does that from `level`.
void Gun::EquipmentLoaded(BattleItem& battleItem) {
    isEquipmentLoaded = true;
    if (engine::Image* icon = gunIcon.Get()) icon->gameObject()->SetActive(true);
    if (BattleItem* proxy = equipmentBattleItem.Get()) {
        proxy->level = battleItem.level;
        proxy->equipmentId = battleItem.equipmentId;
        proxy->gameObject()->SetActive(false);
        if (engine::CanvasGroup* group = proxy->canvasGroup.Get()) group->blocksRaycasts = true;
    }
    level = battleItem.level;
    Show(equipmentLoadedPoint.Get(), false);
}

// Ends a drag from any state, so later drag events are ignored even when there is no proxy to
// bring home.
void Gun::ReSet() {
    dragging_ = false;
    BattleItem* proxy = equipmentBattleItem.Get();
    if (!proxy) return;
    proxy->gameObject()->SetActive(false);
    proxy->transform()->SetParent(transform(), true);
    proxy->transform()->SetLocalPosition({0, 0, 0});
}

namespace {
engine::Vector3 PointerWorld(const engine::PointerEventData& eventData) {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return {eventData.position.x, eventData.position.y, 0};
    engine::Vector3 p = camera->ScreenToWorldPoint({eventData.position.x, eventData.position.y, 0});
    p.z = 0;
    return p;
}
}  // namespace

void Gun::OnBeginDrag(engine::PointerEventData& eventData) {
    // An empty gun has nothing to hand over: dragging it would make a second grid item of its equipment.
    if (!isEquipmentLoaded) return;
    BattleItem* proxy = equipmentBattleItem.Get();
    if (!proxy) return;
    dragging_ = true;
    proxy->gameObject()->SetActive(true);
    if (engine::Transform* layer = canvas4.Get()) proxy->transform()->SetParent(layer, true);
    proxy->transform()->SetPosition(PointerWorld(eventData));
    // The proxy sits under the pointer, so it must let raycasts through, or the drop would hit the
    // proxy instead of the cell or item beneath.
    if (engine::CanvasGroup* group = proxy->canvasGroup.Get()) group->blocksRaycasts = false;
    ShowSprite(proxy->equipmentIcon.Get(), EquipmentSprite(proxy->equipmentId));
    proxy->level = level;
    proxy->SetLevelText();
    proxy->transform()->SetLocalScale({1, 1, 1});
}

void Gun::OnDrag(engine::PointerEventData& eventData) {
    if (!dragging_) return;
    BattleItem* proxy = equipmentBattleItem.Get();
    if (!proxy) return;
    proxy->gameObject()->SetActive(true);
    proxy->transform()->SetPosition(PointerWorld(eventData));
}

void Gun::OnEndDrag(engine::PointerEventData& eventData) {
    if (!dragging_) return;
    DropOn(eventData.pointerCurrentRaycast.gameObject.Get());
}

// Every path ends in ReSet, so the proxy goes home whatever was hit, including nothing or an
// object with another tag.
void Gun::DropOn(engine::GameObject* target) {
    if (!target) {
        ReSet();
        return;
    }
    SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance();
    CellGroup* grid = run ? run->cellGroup.Get() : nullptr;
    if (target->CompareTag("Cell")) {
        BattleCell* cell = target->GetComponentInParent<BattleCell>();
        // An occupied cell would lose the item it holds; the proxy goes back instead.
        SynthesisEquipmentPools* pools = run ? run->battlePools.Get() : nullptr;
        engine::GameObject* obj = cell && !cell->item && pools ? pools->GetObjectFromPoolWithIndex(0) : nullptr;
        BattleItem* item = obj ? obj->GetComponent<BattleItem>() : nullptr;
        if (item) {
            obj->transform()->SetParent(cell->transform(), true);
            obj->transform()->SetLocalPosition({0, 0, 0});
            obj->SetName(std::to_string(equipmentId));
            obj->SetActive(true);
            item->battleCell = cell;
            item->equipmentId = equipmentId;
            item->equipmentTypeId = equipmentTypeId;
            cell->item = item;
            cell->SetID(equipmentId);
            if (engine::CanvasGroup* group = item->canvasGroup.Get()) group->blocksRaycasts = true;
            ShowSprite(item->equipmentIcon.Get(), EquipmentSprite(equipmentId));
            item->level = level;
            item->SetLevelText();
            if (grid) grid->isCheckingCells = false;

            if (BattleItem* proxy = equipmentBattleItem.Get()) proxy->gameObject()->SetActive(false);
            Show(equipmentLoadedPoint.Get(), true);
            if (engine::Image* icon = gunIcon.Get()) icon->gameObject()->SetActive(false);
            // From here Shot fires nothing and OnBeginDrag is refused until EquipmentLoaded or
            // Init sets the flag again.
            isEquipmentLoaded = false;
        } else if (obj) {
            engine::Log::Error("Gun {}: the grid's item pool handed out '{}' without an item", name(), obj->name());
            pools->ReturnObjectToPool(obj);
        }
    } else if (target->CompareTag("BattleItem")) {
        BattleItem* item = target->GetComponentInParent<BattleItem>();
        // Only a higher level of the same equipment is swapped: a gun at 2 dropped on an item at 5
        // becomes 5 and the item 2. Equal or lower levels change nothing.
        if (item && item->equipmentId == equipmentId && level < item->level) {
            const int old = level;
            level = item->level;
            item->level = old;
            item->SetLevelText();
            if (SmallItem* hud = smallItem.Get()) hud->SetLevelAmount(level);
            Refresh();
            if (grid) grid->isCheckingCells = false;
        }
    }
    ReSet();
}

}  // namespace gg
