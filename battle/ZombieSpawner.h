#pragma once
// The zombie spawner: creates the current level's zombies one at a time at the top of the field, the level's boss
// after the last ordinary zombie came into view, keeps the living zombies in spawn order, tells the guns which one
// is nearest to the defence line, pauses and resumes them, and turns a dead zombie's drop table into rewards.
// ZombieDeploymentManager holds the scene's spawner and works out each zombie's values and attacks.
#include <functional>
#include <string>
#include <vector>

#include "battle/Zombie.h"
#include "core/Singleton.h"
#include "data/DataRows.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Transform;
}  // namespace engine

namespace gg {

class SynthesisEquipmentPools;

class ZombieSpawner : public engine::Behaviour {
public:
    /// Pool positions in `zombiePools` after the five zombie kinds.
    static constexpr int kDeathEffectPool = 5;
    static constexpr int kDropIconPool = 6;
    /// Spawn x ranges: the left or the right of the field, either side equally likely.
    static constexpr float kLeftMinX = -1.75f, kLeftMaxX = 0, kRightMinX = 0.3f, kRightMaxX = 1.75f;
    static constexpr float kBossLeftMinX = -0.1f, kBossLeftMaxX = 0, kBossRightMinX = 0.05f, kBossRightMaxX = 0.1f;
    static constexpr float kBannerSeconds = 4;

    /// Ordinary spawning runs.
    bool isCreateZombie = false;
    /// 0 to 4 the zombie kinds, 5 the death effect, 6 the drop icon.
    engine::Ref<SynthesisEquipmentPools> zombiePools;
    /// Ordinary zombies still to spawn in the current level.
    int needCreateZombieCount = 0;
    std::string needCreateZombieType;
    /// Monster ids drawn from; an id listed twice comes twice as often.
    std::vector<int> needCreateZombieTypeList;
    /// The current level still has a boss to come.
    bool isHadBoss = false;
    int bossType = 0;
    /// Level id given to each new ordinary zombie.
    int currentLevelID = 0;
    int level = 0;
    std::vector<DataCollection::KillDrop> killDropList;
    /// The living zombies in spawn order.
    std::vector<engine::Ref<Zombie>> totalZombiesList;
    engine::Vector3 createPosition;
    /// Marks the defence line; its trigger is moved there at each battle start.
    engine::Ref<engine::Transform> targetTran;
    engine::Vector3 targetPosition;
    /// Height from the spawn line down to `targetPosition`.
    float directionY = 0;
    /// Seconds between ordinary spawns.
    float createTime = 2;
    float timeCounter = 0;
    /// The boss countdown runs.
    bool isCreateBoss = false;
    float createBossTime = 3;
    float bossTimeCounter = 0;
    engine::Ref<engine::GameObject> bossBanner;
    engine::Ref<engine::GameObject> zombieTrigger;
    /// The boss warning.
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> deadAudioSource;

    /// Counts a kill for the kill streaks. The kill-tip manager installs it; with none a kill is counted nowhere.
    std::function<void()> killEnemy;
    /// Shows a drop icon for goods `id` and takes it back when done. The drop icons' own view installs it; with none
    /// the icon goes back to its pool after `kDropIconSeconds`.
    std::function<void(engine::GameObject* icon, int id)> showDropItem;
    static constexpr float kDropIconSeconds = 0.5f;

    void Awake() override;
    void Update() override;

    void EnterBattle();
    /// Stops spawning (the boss countdown too), puts every living zombie back and empties the list.
    void ExitBattle();
    void GetInitPositionData();
    void CreateZombie();
    void CreateZombieBoss();
    /// An active object of kind `typeId`'s pool; null for a kind without a pool.
    engine::GameObject* SwitchZombiePool(int typeId);
    /// Gives a zombie object (or an effect) back to the pools.
    void ReturnObjectToPool(engine::GameObject* obj);
    /// The living zombie with the smallest world y; the earliest spawned on a tie; null when none.
    Zombie* ObtainTheNearestZombie() const;
    void PauseZombie();
    void ResumeZombie();
    void CreateDropItem(Zombie& zombie);
    void SwitchAddDropItem(int id, int count);
    /// Takes a dead zombie off the living list.
    void RemoveZombie(const Zombie& zombie);

    /// Whether a drop of chance `dropPercent` happens for a draw `r` in [0, 1]: strictly above the draw, so 1.0
    /// always drops and 0 never.
    static bool Drops(float dropPercent, float r) { return dropPercent > r; }
    /// The pool position of a monster kind; -1 for a kind without a pool.
    static int PoolIndexOf(int typeId);

private:
    /// The reset both kinds of spawn share.
    void Prepare(Zombie& zombie, float x);
    void HideBanner();
};

class ZombieDeploymentManager : public Singleton<ZombieDeploymentManager> {
public:
    engine::Ref<ZombieSpawner> zombieSpawner;

    /// The zombie's monster rows and values from the level record of the stored progress level.
    void SetZombieAttributes(Zombie& zombie);
    /// The damage of one attack: critical when a draw in [0, 1] falls below `crit`.
    int GetZombieAttack(const Zombie& zombie) const;
};

}  // namespace gg
