/*
 * Halts and resumes the battle by switching flags on the run, level and spawner objects and by
 * pausing guns, zombies and the crate. Each part is looked up at the time of the call and skipped
 * if it is absent. The flags are not counted, so one Unfreeze clears them however many Freeze
 * calls came before. FreezeForAdvert wraps the pair around an advert and uses shared state to
 * resume once, whichever of its callbacks runs first.
 */
#include "battle/BattleFreeze.h"

#include <memory>
#include <utility>

#include "battle/EquipmentDeployment.h"
#include "battle/LevelManager.h"
#include "battle/MoveAirDropItem.h"
#include "battle/ZombieSpawner.h"
#include "engine/action/ActionKit.h"
#include "engine/core/Component.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

ZombieSpawner* Spawner() {
    ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance();
    return zombies ? zombies->zombieSpawner.Get() : nullptr;
}

EquipmentDeployment* Deployment() {
    EquipmentDeploymentManager* arms = EquipmentDeploymentManager::Instance();
    return arms ? arms->equipmentDeployment.Get() : nullptr;
}

void SetZombiesMoving(ZombieSpawner& spawner, bool moving) {
    // Stopping applies to every zombie in the list, but only living ones are set moving again, so
    // one that died meanwhile stays where it is.
    for (const auto& ref : spawner.totalZombiesList)
        if (Zombie* zombie = ref.Get(); zombie && (!moving || zombie->IsAlive())) zombie->isCanMove = moving;
}

}  // namespace

bool BattleFreeze::IsFinalLevel(int level) {
    return level == 30020 || level == 30070 || level == 30570;
}

// Unfreeze needs the same options: zombies paused here through stopAttackingZombies are resumed
// only if that call sets it too.
void BattleFreeze::Freeze(Options options) {
    if (EquipmentDeployment* guns = Deployment()) guns->PauseGun();
    if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) {
        run->isAccumulateBattleTime = false;
        run->isBattleFrozen = true;
    }
    if (LevelManager* levels = LevelManager::Instance()) levels->isTimeLevel = false;
    if (ZombieSpawner* spawner = Spawner()) {
        spawner->isCreateZombie = false;
        SetZombiesMoving(*spawner, false);
        if (options.stopAttackingZombies) spawner->PauseZombie();
    }
    if (MoveAirDropItem* crate = MoveAirDropItem::Current()) crate->Pause();
}

void BattleFreeze::Unfreeze(Options options) {
    if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) {
        run->isAccumulateBattleTime = true;
        run->isBattleFrozen = false;
    }
    // Worked out from the current level, not from the state before the freeze. On level 30020 the
    // timer stays off; on 30021 it is turned on.
    if (LevelManager* levels = LevelManager::Instance()) levels->isTimeLevel = !IsFinalLevel(levels->currentLevel);
    if (ZombieSpawner* spawner = Spawner()) {
        spawner->isCreateZombie = true;
        SetZombiesMoving(*spawner, true);
        if (options.stopAttackingZombies) spawner->ResumeZombie();
    }
    if (EquipmentDeployment* guns = Deployment()) guns->ResumeGun();
    if (MoveAirDropItem* crate = MoveAirDropItem::Current()) crate->Resume();
}

void BattleFreeze::FreezeForAdvert(engine::Button* button, engine::Component* owner, std::function<void()> reward,
                                   Options options) {
    Freeze(options);
    // Whichever comes first of the answer and the end of the wait resumes the battle; a late success still pays.
    struct Pending {
        bool resumed = false;
        bool answered = false;
    };
    // Shared by the wait and both advert callbacks, which run after this function has returned; it
    // lives until the last of them is released.
    auto pending = std::make_shared<Pending>();
    auto resume = [pending, options] {
        // Lets only the first caller through. A second Unfreeze could break a freeze that some
        // other panel has started since.
        if (pending->resumed) return;
        pending->resumed = true;
        Unfreeze(options);
    };
    // Without an owner there is no time limit, and the battle stays frozen until the advert
    // answers.
    if (owner) {
        engine::ActionKit::Delay(kAdvertWaitSeconds,
                                 [pending, resume] {
                                     // The delay is not cancelled by an answer, so it still fires
                                     // and has to find out here that nothing is left to do. It
                                     // does not set answered itself, which is what leaves a late
                                     // success able to pay.
                                     if (pending->answered) return;
                                     engine::Log::Warn("battle: the advert did not answer; the battle goes on");
                                     resume();
                                 })
            .IgnoreTimeScale()
            .Start(owner);
    }
    ADManager* ads = ADManager::Instance();
    if (!ads) {
        engine::Log::Warn("battle: no advert service; the battle goes on without the reward");
        // Marks the request as settled, so the delay started above ends quietly and does not warn
        // about an advert that was never shown.
        pending->answered = true;
        resume();
        return;
    }
    ads->ShowVideoAd(
        button,
        [pending, resume, reward = std::move(reward)] {
            // A repeated answer must not pay twice. The flag is set before the reward runs, so a
            // second answer arriving during it is turned away too. If the wait ended at 60 seconds
            // and success comes at 75, the reward is paid and resume returns at once.
            if (pending->answered) return;
            pending->answered = true;
            if (reward) reward();
            resume();
        },
        [pending, resume] {
            // The first answer counts: a failure reported after a success changes nothing, and a
            // success after a failure pays nothing.
            if (pending->answered) return;
            pending->answered = true;
            engine::Log::Info("battle: the advert was not watched; the battle goes on without the reward");
            resume();
        });
}

}  // namespace gg
