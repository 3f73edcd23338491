#pragma once
// STAND-IN for the zombie spawner and the zombie attribute holder: the members the guns and the battle run reach.
// Replace with the full classes.
#include <vector>

#include "battle/Zombie.h"
#include "core/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

class ZombieSpawner : public engine::Behaviour {
public:
    /// Spawning of ordinary zombies runs.
    bool isCreateZombie = false;
    /// The living zombies in spawn order.
    std::vector<engine::Ref<Zombie>> totalZombiesList;

    void EnterBattle() { totalZombiesList.clear(); }
    void ExitBattle() {
        isCreateZombie = false;
        totalZombiesList.clear();
    }
    /// The zombie closest to the defence line (lowest world y; the earliest spawned on a tie); null when none.
    Zombie* ObtainTheNearestZombie() const {
        Zombie* best = nullptr;
        for (const auto& ref : totalZombiesList) {
            Zombie* z = ref.Get();
            if (!z) continue;
            if (!best || z->transform()->position().y < best->transform()->position().y) best = z;
        }
        return best;
    }
    void PauseZombie() {}
    void ResumeZombie() {}
};

class ZombieDeploymentManager : public Singleton<ZombieDeploymentManager> {
public:
    engine::Ref<ZombieSpawner> zombieSpawner;
};

}  // namespace gg
