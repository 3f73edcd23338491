/*
 * Update runs two timers that end in CreateZombie and CreateZombieBoss. Both take an object from a
 * pool, reset it in Prepare, which has ZombieDeploymentManager compute its values, and append it
 * to totalZombiesList. Targeting, pausing, resuming and leaving the battle work from that list.
 * EnterBattle has to run before the first spawn, because Prepare reads the spawn height and
 * walking distance it works out. Giving an object back to its pool does not take it off the list;
 * RemoveZombie and ExitBattle do that.
 */
#include "battle/ZombieSpawner.h"

#include <cmath>
#include <limits>

#include "battle/BattleMainManager.h"
#include "battle/EquipmentDeployment.h"
#include "battle/LevelManager.h"
#include "battle/ZombieFSM.h"
#include "core/AudioManager.h"
#include "data/config/LevelConifg.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterDifficultyCoefficientConfig.h"
#include "data/config/MonsterGrowthConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider2D.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "equipment/SynthesisEquipmentPools.h"

namespace gg {

namespace {

// Without an AudioManager the answer is false, so the boss warning stays silent.
bool SoundEffectsOn() {
    AudioManager* audio = AudioManager::Instance();
    return audio && audio->isOpenSoundEffects;
}

/// Float to int toward zero, clamped so that a huge table value cannot overflow.
int Truncate(float value) {
    // NaN and both infinities become 0 here, before the comparisons; only finite values are
    // clamped, and 10.9 becomes 10, -10.9 becomes -10.
    if (!std::isfinite(value)) return 0;
    // A float cannot hold 2147483647, so kMax rounds up to 2147483648. The test below uses >=
    // because that value itself no longer fits an int.
    constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max());
    constexpr float kMin = static_cast<float>(std::numeric_limits<int>::min());
    if (value >= kMax) return std::numeric_limits<int>::max();
    if (value <= kMin) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

// The results are positions in zombiePools, so these cases and the order of the pools must change
// together. Positions from 5 on belong to the effects, which is why an unknown kind gives -1
// rather than a default pool.
int ZombieSpawner::PoolIndexOf(int typeId) {
    switch (typeId) {
        case 110001:
            return 0;
        case 110002:
            return 1;
        case 110003:
            return 2;
        case 111001:
            return 3;
        case 111002:
            return 4;
        default:
            return -1;
    }
}

void ZombieSpawner::Awake() {
    if (SynthesisEquipmentPools* pools = zombiePools.Get()) pools->Init();
}

void ZombieSpawner::Update() {
    const float dt = engine::Time::deltaTime();
    if (isCreateBoss) {
        if (bossTimeCounter <= createBossTime) bossTimeCounter += dt;
        if (bossTimeCounter > createBossTime) {
            // The counter and the flag are cleared before the spawn, so one countdown makes one
            // boss, and the next countdown starts from 0.
            bossTimeCounter = 0;
            isCreateBoss = false;
            CreateZombieBoss();
        }
    }
    // With createTime 2 and steps of 0.5 s the fourth step spawns. The counter restarts from 0 and
    // drops any overshoot. If CreateZombie finds no object the count stays as it was, so the same
    // zombie is tried again after another full interval.
    if (isCreateZombie && needCreateZombieCount > 0 && timeCounter < createTime) {
        timeCounter += dt;
        if (timeCounter >= createTime) {
            timeCounter = 0;
            CreateZombie();
        }
    }
}

// Positions come first because Prepare uses createPosition and directionY. The list is only
// emptied here; handing the objects back to the pools is the work of ExitBattle.
void ZombieSpawner::EnterBattle() {
    GetInitPositionData();
    HideBanner();
    ResourceData* data = ResourceData::Instance();
    currentLevelID = data ? data->currentZombieLevelID : ResourceData::kFirstLevelId;
    totalZombiesList.clear();
}

void ZombieSpawner::ExitBattle() {
    HideBanner();
    isCreateZombie = false;
    timeCounter = 0;
    // A boss still counting down would otherwise spawn after the battle, outside the living list.
    isCreateBoss = false;
    bossTimeCounter = 0;
    if (LevelManager* levels = LevelManager::Instance()) levels->levelTimeCounter = 0;
    // The loop walks a copy, so it stays valid even if returning a zombie changes
    // totalZombiesList.
    const std::vector<engine::Ref<Zombie>> living = totalZombiesList;
    for (const auto& ref : living)
        if (Zombie* zombie = ref.Get()) ReturnObjectToPool(zombie->gameObject());
    totalZombiesList.clear();
}

// Works out the spawn line from the top middle of the screen, so it follows the camera and the
// screen size. With the top at y 5 and targetPosition.y at -3, directionY is 8. Without a main
// camera the top is 0 and the distance becomes -targetPosition.y. The same distance is passed on
// to EquipmentDeploymentManager.
void ZombieSpawner::GetInitPositionData() {
    if (engine::GameObject* trigger = zombieTrigger.Get())
        if (engine::Transform* line = targetTran.Get()) trigger->transform()->SetPosition(line->position());
    engine::Vector3 top{0, 0, 0};
    if (engine::Camera* camera = engine::Camera::main())
        top = camera->ScreenToWorldPoint(
            {static_cast<float>(engine::Screen::width() / 2), static_cast<float>(engine::Screen::height()), 0});
    else
        engine::Log::Error("ZombieSpawner: no main camera; zombies spawn at the origin");
    createPosition = {top.x, top.y, 0};
    directionY = top.y - targetPosition.y;
    if (EquipmentDeploymentManager* deployment = EquipmentDeploymentManager::Instance())
        deployment->directionY = directionY;
}

// Logs and returns null for an unknown kind or when the pools are absent; both callers then leave
// without adding anything to the living list.
engine::GameObject* ZombieSpawner::SwitchZombiePool(int typeId) {
    const int index = PoolIndexOf(typeId);
    SynthesisEquipmentPools* pools = zombiePools.Get();
    if (index < 0 || !pools) {
        engine::Log::Error("ZombieSpawner: monster {} has no pool", typeId);
        return nullptr;
    }
    return pools->GetObjectFromPoolWithIndex(index);
}

void ZombieSpawner::ReturnObjectToPool(engine::GameObject* obj) {
    if (SynthesisEquipmentPools* pools = zombiePools.Get()) pools->ReturnObjectToPool(obj);
}

void ZombieSpawner::Prepare(Zombie& zombie, float x) {
    zombie.transform()->SetPosition({x, createPosition.y, 0});
    // The state change comes before the assignments below, so anything it writes to these fields
    // is replaced by the values of the new life.
    if (ZombieFSM* machine = zombie.zombieFSM.Get()) machine->ChangeFSMStatus(ZombieStatus::Waiting);
    zombie.moderatePercent = 1;
    zombie.zombieSpawner = this;
    zombie.direction.y = directionY;
    // Reads monsterID and isBoss from the pooled object and fills in the monster rows, the
    // attributes and currentHp. It replaces the hit points left from the previous life, without
    // which IsAlive would still be false.
    if (ZombieDeploymentManager* manager = ZombieDeploymentManager::Instance()) manager->SetZombieAttributes(zombie);
    zombie.isHurt = false;
    // The list is copied, so a later change to the spawner's own drop list does not alter what a
    // zombie already on the field drops.
    zombie.killDropList = killDropList;
    zombie.isCanMove = true;
    if (engine::Collider2D* coll = zombie.coll.Get()) coll->SetEnabled(true);
    // Clears a tint that a hurt flash may have left on the reused skeleton.
    if (engine::SkeletonRenderer* skeleton = zombie.skeletonRenderer.Get())
        skeleton->SetTweenColor(zombie.originalColor);
}

void ZombieSpawner::CreateZombie() {
    ResourceData* data = ResourceData::Instance();
    // Keeps the remainder as the short level number, for example 12 for id 30012.
    level = (data ? data->currentZombieLevelID : 0) % 30000;
    if (needCreateZombieCount <= 0 || needCreateZombieTypeList.empty()) return;
    // The integer Range leaves out its upper bound, so the index stays inside the list; the check
    // above has ruled out an empty list.
    const int type = needCreateZombieTypeList[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(needCreateZombieTypeList.size())))];
    engine::GameObject* obj = SwitchZombiePool(type);
    Zombie* zombie = obj ? obj->GetComponent<Zombie>() : nullptr;
    if (!zombie) return;
    const float x = engine::Random::Range(0, 2) == 0 ? engine::Random::Range(kLeftMinX, kLeftMaxX)
                                                     : engine::Random::Range(kRightMinX, kRightMaxX);
    Prepare(*zombie, x);
    zombie->isAttack = false;
    // The old count is compared and then lowered: at 1 this is the last ordinary zombie, the count
    // becomes 0 and spawning stops. The count is touched only once an object was obtained, so a
    // failed attempt uses up no zombie.
    if (needCreateZombieCount-- == 1) {
        zombie->isFinalZombie = true;
        isCreateZombie = false;
    }
    zombie->currentLevel = currentLevelID;
    totalZombiesList.emplace_back(zombie);
    if (LevelManager* levels = LevelManager::Instance()) levels->AddZombieInScheme(zombie->currentLevel, 1);
}

// Unlike CreateZombie, this leaves needCreateZombieCount alone, so a boss is not one of the
// ordinary zombies still to come. It shares Prepare and the living list with them, so targeting
// and pausing treat it the same way.
void ZombieSpawner::CreateZombieBoss() {
    isHadBoss = false;
    if (engine::GameObject* banner = bossBanner.Get()) banner->SetActive(true);
    if (engine::AudioSource* warning = audioSource.Get(); warning && SoundEffectsOn()) warning->Play();
    engine::GameObject* obj = SwitchZombiePool(bossType);
    Zombie* boss = obj ? obj->GetComponent<Zombie>() : nullptr;
    if (!boss) return;
    const float x = engine::Random::Range(0, 2) == 0 ? engine::Random::Range(kBossLeftMinX, kBossLeftMaxX)
                                                     : engine::Random::Range(kBossRightMinX, kBossRightMaxX);
    Prepare(*boss, x);
    // A pooled boss may carry the flag from an earlier life; clearing it lets coming into view
    // count again.
    boss->isAddInSpawnerList = false;
    ResourceData* data = ResourceData::Instance();
    boss->currentLevel = data ? data->currentZombieLevelID : currentLevelID;
    totalZombiesList.emplace_back(boss);
    if (LevelManager* levels = LevelManager::Instance()) levels->AddZombieInScheme(boss->currentLevel, 1);
    // Both fills go back to full, since a reused boss keeps the bar from its last fight.
    if (engine::Image* red = boss->hpSlider_Red.Get()) red->fillAmount = 1;
    if (engine::Image* trail = boss->hpSlider_DelayRed.Get()) trail->fillAmount = 1;
    engine::ActionKit::Delay(kBannerSeconds, [this] { HideBanner(); }).Start(this);
}

void ZombieSpawner::HideBanner() {
    if (engine::GameObject* banner = bossBanner.Get()) banner->SetActive(false);
}

Zombie* ZombieSpawner::ObtainTheNearestZombie() const {
    Zombie* best = nullptr;
    for (const auto& ref : totalZombiesList) {
        // A reference may have gone null, and a dead zombie can stay listed until RemoveZombie
        // runs, so both are skipped.
        Zombie* z = ref.Get();
        if (!z || !z->IsAlive()) continue;
        // The strict comparison keeps the earlier entry on a tie: for y values 1.2, 0.4 and 0.4
        // the second zombie is chosen.
        if (!best || z->transform()->position().y < best->transform()->position().y) best = z;
    }
    return best;
}

void ZombieSpawner::RemoveZombie(const Zombie& zombie) {
    // Also drops references that no longer point to an object, so the list is tidied with each
    // removal.
    std::erase_if(totalZombiesList, [&](const engine::Ref<Zombie>& ref) { return ref.Get() == &zombie || !ref; });
}

void ZombieSpawner::PauseZombie() {
    isCreateZombie = false;
    for (const auto& ref : totalZombiesList) {
        Zombie* z = ref.Get();
        if (!z) continue;
        z->isCanMove = false;
        // Only a running attack is marked for resuming. A second pause finds isAttack already
        // false and leaves the mark in place, so pausing twice loses nothing.
        if (z->isAttack) {
            z->isAttack = false;
            z->isPauseAttack = true;
        }
    }
}

void ZombieSpawner::ResumeZombie() {
    isCreateZombie = true;
    for (const auto& ref : totalZombiesList) {
        Zombie* z = ref.Get();
        if (!z) continue;
        z->isCanMove = true;
        // Restarts only the attacks that PauseZombie suspended; a zombie that was still walking
        // does not begin to attack. Clearing the mark keeps a later resume from starting an attack
        // again.
        if (z->isPauseAttack) {
            z->isAttack = true;
            z->isPauseAttack = false;
        }
    }
}

// Draws separately for each entry, so one zombie can give several drops or none. The reward is
// booked before an icon is requested, so a missing pool or icon costs only the display.
void ZombieSpawner::CreateDropItem(Zombie& zombie) {
    const engine::Vector3 at = zombie.transform()->position();
    for (const DataCollection::KillDrop& drop : zombie.killDropList) {
        // A draw of 0..999 thousandths, so a chance of 1.0 always drops and 0 never does.
        const float r = static_cast<float>(engine::Random::Range(0, 1000)) / 1000.0f;
        // A chance of 0.25 succeeds for the draws 0 to 249, which is 250 of 1000.
        if (!Drops(drop.dropPercent, r)) continue;
        if (SynthesisEquipmentManager* battle = SynthesisEquipmentManager::Instance())
            battle->AddInTotalReward(drop.Id, drop.count);
        SwitchAddDropItem(drop.Id, drop.count);
        SynthesisEquipmentPools* pools = zombiePools.Get();
        engine::GameObject* icon = pools ? pools->GetObjectFromPoolWithIndex(kDropIconPool) : nullptr;
        if (!icon) continue;
        icon->SetActive(true);
        icon->transform()->SetPosition({at.x, at.y + 0.35f, at.z});
        if (showDropItem) {
            showDropItem(icon, drop.Id);
        } else {
            // The delayed callback keeps a Ref instead of the raw pointer and resolves it only
            // when the delay has ended.
            engine::Ref<engine::GameObject> held(icon);
            engine::ActionKit::Delay(kDropIconSeconds, [this, held] { ReturnObjectToPool(held.Get()); }).Start(this);
        }
    }
}

// Routes a drop by goods id to the counter that owns it: the battle screen, the stored rewards or
// the experience. An id without a case changes nothing here, though CreateDropItem has already
// offered it to the battle's total reward.
void ZombieSpawner::SwitchAddDropItem(int id, int count) {
    switch (id) {
        case 40001:
            if (BattleMainManager* screen = BattleMainManager::Instance()) screen->UpdateEndMoney(count);
            break;
        case 40002:
            if (BattleMainManager* screen = BattleMainManager::Instance()) screen->UpdateDiamondText(count);
            break;
        case 40003:
        case 40004:
        case 40005:
        case 40007:
            if (ResourceData* data = ResourceData::Instance())
                data->AddRewardData(std::make_shared<RewardData>(RewardData{id, count}));
            break;
        case LevelManager::kXpGoodsId:
            // AddXP keeps the stored experience equal to the shown one, so the drop is not added a second time.
            if (LevelManager* levels = LevelManager::Instance()) levels->AddXP(count);
            break;
        default:
            break;
    }
}

void ZombieDeploymentManager::SetZombieAttributes(Zombie& zombie) {
    ResourceData* data = ResourceData::Instance();
    LevelConifg* levels = LevelConifg::Instance();
    // The level comes from the stored progress, not from zombie.currentLevel, which both spawn
    // methods set only after Prepare has called this.
    const auto record =
        levels ? levels->GetLevelData(data ? data->currentZombieLevelID : ResourceData::kFirstLevelId) : nullptr;
    MonsterConfig* monsters = MonsterConfig::Instance();
    MonsterGrowthConfig* growths = MonsterGrowthConfig::Instance();
    MonsterDifficultyCoefficientConfig* degrees = MonsterDifficultyCoefficientConfig::Instance();
    zombie.monster = monsters ? monsters->GetMonster(zombie.monsterID) : nullptr;
    zombie.monsterGrowth = growths ? growths->GetMonsterGrowth(zombie.monsterID) : nullptr;
    const int degreeId = record ? (zombie.isBoss ? record->BossDegree : record->MonsterDegree) : 0;
    const auto degree = degrees ? degrees->GetMonsterDifficultyCoefficientData(degreeId) : nullptr;
    // The formulas below need all four rows. If one is missing, the zombie gets default attributes
    // with 1 hit point, so it still counts as alive and a hit can kill it.
    if (!record || !zombie.monster || !zombie.monsterGrowth || !degree) {
        engine::Log::Error("ZombieDeploymentManager: missing rows for monster {} (level {}, degree {})",
                           zombie.monsterID, record ? record->Id : 0, degreeId);
        zombie.zombieAttribute = ZombieAttribute{};
        zombie.zombieAttribute.health = 1;
        zombie.currentHp = 1;
        return;
    }
    const Monster& m = *zombie.monster;
    const MonsterGrowth& g = *zombie.monsterGrowth;
    const MonsterDifficultyCoefficientData& d = *degree;
    const auto l = static_cast<float>(record->Level);
    ZombieAttribute& a = zombie.zombieAttribute;
    a.level = record->Level;
    // Attack, health and defence follow difficulty * (growth * level + base). With growth 10,
    // level 5, base 100 and difficulty 1.5 the result is 225.
    a.attack = Truncate(d.AttackDifficulty * (g.AttackGrowth * l + static_cast<float>(m.Attack)));
    a.health = Truncate(d.HealthDifficulty * (g.HealthGrowth * l + static_cast<float>(m.Health)));
    a.defence = Truncate(d.DefenseDifficulty * (g.DefenseGrowth * l + static_cast<float>(m.Defense)));
    a.crit = d.CritDifficulty * (m.Crit + g.CritGrowth * l);
    a.critDamage = d.CritDamageDifficulty * (m.CritDamage + g.CritDamageGrowth * l);
    a.immune = d.ImmuneDifficulty * (m.Immune + g.ImmuneGrowth * l);
    // Must follow attack and critDamage, because it multiplies the already truncated attack: 7
    // with critDamage 1.5 gives 10.5, stored as 10.
    a.critAttack = Truncate(static_cast<float>(a.attack) * a.critDamage);
    // Set from the truncated health, so the hit points start at a whole number.
    zombie.currentHp = static_cast<float>(a.health);
}

int ZombieDeploymentManager::GetZombieAttack(const Zombie& zombie) const {
    const float r = engine::Random::Range(0.0f, 1.0f);
    // With crit 0.2 about one attack in five is critical. With 0 none is, since the draw is never
    // below 0.
    return r < zombie.zombieAttribute.crit ? zombie.zombieAttribute.critAttack : zombie.zombieAttribute.attack;
}

}  // namespace gg
