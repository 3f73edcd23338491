// One frame (1/60 s) of a battle in play: the whole game entered from the hospital, a battle started with three pieces
// carried, 60 zombies walking down the field, the mounted guns firing and the bullets in flight.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "battle/CombatDeploymentManager.h"
#include "battle/EquipmentDeployment.h"
#include "battle/GunBullet.h"
#include "battle/Zombie.h"
#include "battle/ZombieSpawner.h"
#include "engine/core/ObjectOps.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "flow/AAPackLoader.h"
#include "flow/BtnManager.h"
#include "flow/MainMenuManager.h"
#include "scenes/Scenes.h"

namespace {

using namespace gg;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kZombies = 60;

ZombieSpawner* Spawner() {
    ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance();
    return zombies ? zombies->zombieSpawner.Get() : nullptr;
}

int LivingZombies() {
    int n = 0;
    if (ZombieSpawner* spawner = Spawner())
        for (const auto& ref : spawner->totalZombiesList)
            if (Zombie* z = ref.Get(); z && z->IsAlive()) ++n;
    return n;
}

/// Tops the field up to 60 zombies, spread over its height so that they walk rather than stand at the wall.
void TopUpZombies() {
    ZombieSpawner* spawner = Spawner();
    if (!spawner) return;
    // More zombies than the level brings: the level's own count is lifted for the top-up.
    const int due = spawner->needCreateZombieCount;
    for (int n = LivingZombies(); n < kZombies; ++n) {
        spawner->needCreateZombieCount = 1000;
        spawner->CreateZombie();
    }
    spawner->needCreateZombieCount = due;
}

std::unique_ptr<engine::Engine> EnterBattle() {
    engine::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "gg-bench-battle";
    std::filesystem::remove_all(config.dataDir);
    config.assetsDir = GG_DEFAULT_ASSETS;
    config.seed = 1;
    config.headless = true;
    auto engine = std::make_unique<engine::Engine>(config);
    engine::Log::SetLevel(engine::LogLevel::Error);
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(scenes::kStartScene);
    for (int i = 0; i < 240; ++i) engine->Frame(kFrame);
    MainMenuManager::Instance()->btn_StartGame->Press();
    auto loading = [] {
        return engine::SceneManager::GetActiveScene().buildIndex() != scenes::kHospitalScene ||
               engine::FindObjectOfType<AAPackLoader>(true) != nullptr;
    };
    for (int i = 0; i < 900 && loading(); ++i) engine->Frame(kFrame);
    for (int i = 0; i < 240; ++i) engine->Frame(kFrame);
    if (BtnManager* buttons = engine::FindObjectOfType<BtnManager>()) {
        buttons->OpenButton(BtnManager::Family::Battle, true);
        buttons->btn_MapBattle->Press();
    }
    for (int i = 0; i < 300; ++i) engine->Frame(kFrame);
    if (CombatDeploymentManager* deployment = CombatDeploymentManager::Instance()) deployment->StartBattle();
    // Past the banner, then a field full of zombies, the guns at work.
    for (int i = 0; i < 180; ++i) engine->Frame(kFrame);
    if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) run->currentHp = 1e9f;  // it holds
    TopUpZombies();
    for (int i = 0; i < 60; ++i) engine->Frame(kFrame);
    return engine;
}

void BM_BattleFrame(benchmark::State& state) {
    auto engine = EnterBattle();
    int frame = 0;
    for (auto _ : state) {
        if (++frame % 120 == 0) {
            state.PauseTiming();
            TopUpZombies();
            if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) run->currentHp = 1e9f;
            state.ResumeTiming();
        }
        engine->Frame(kFrame);
    }
    state.counters["zombies"] = LivingZombies();
    int bullets = 0;
    for (GunBullet* bullet : engine::FindObjectsOfType<GunBullet>())
        bullets += bullet->gameObject()->activeInHierarchy();
    state.counters["bullets"] = bullets;
    EquipmentDeploymentManager* arms = EquipmentDeploymentManager::Instance();
    state.counters["guns"] = arms && arms->equipmentDeployment ? arms->equipmentDeployment->currentGunItems.size() : 0;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
