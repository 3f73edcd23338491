// One battle frame at full strength: 60 zombies walking down the field, seven guns firing and 200 bullets in
// flight. Every simulated second the field is set back to that state outside the timing, so the figure is the
// steady cost of a crowded frame rather than of a battle that thins out.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "battle/CombatDeploymentManager.h"
#include "battle/EquipmentDeployment.h"
#include "battle/GunBullet.h"
#include "battle/Zombie.h"
#include "battle/ZombieFSM.h"
#include "battle/ZombieSpawner.h"
#include "core/PoolTool.h"
#include "data/config/EquipmentConfig.h"
#include "engine/core/ObjectOps.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/SynthesisEquipmentManager.h"
#include "flow/AAPackLoader.h"
#include "flow/MainMenuManager.h"
#include "flow/SceneLoadManager.h"
#include "scenes/Scenes.h"

namespace {

using namespace gg;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kZombies = 60;
constexpr int kBullets = 200;

// Reaches the battle the way a player does, through the start menu and the hospital, so the
// managers are set up by the game's own flow. The wiped data dir and fixed seed give each run the
// same starting point.
std::unique_ptr<engine::Engine> EnterBattleScene() {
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
    // 240 frames are four simulated seconds, time for the start scene to bring up the menu whose
    // button is pressed next.
    for (int i = 0; i < 240; ++i) engine->Frame(kFrame);
    MainMenuManager::Instance()->btn_StartGame->Press();
    // A load counts as finished only when the wanted scene is active and no AAPackLoader is left.
    // The loops using this stop after 900 frames, 15 simulated seconds, so a stalled load can't
    // hang the program.
    auto notIn = [](int index) {
        return engine::SceneManager::GetActiveScene().buildIndex() != index ||
               engine::FindObjectOfType<AAPackLoader>(true) != nullptr;
    };
    for (int i = 0; i < 900 && notIn(scenes::kHospitalScene); ++i) engine->Frame(kFrame);
    if (auto* loader = engine::FindObjectOfType<SceneLoadManager>()) loader->LoadBattleScene();
    for (int i = 0; i < 900 && notIn(scenes::kBattleScene); ++i) engine->Frame(kFrame);
    for (int i = 0; i < 30; ++i) engine->Frame(kFrame);
    return engine;
}

// Plain pointers to objects of the running scene, usable only while the engine lives. Mount fills
// the guns, and the first Reset fills the zombies.
struct Field {
    std::vector<Gun*> guns;
    std::vector<Zombie*> zombies;
};

// Every kind mounted (the slots take them in turn), each at its lowest quality.
Field Mount() {
    Field field;
    EquipmentDeploymentManager* manager = EquipmentDeploymentManager::Instance();
    EquipmentDeployment* deployment = manager ? manager->equipmentDeployment.Get() : nullptr;
    if (!deployment) return field;
    deployment->ResetGun();
    int slot = 0;
    // The first list entry of each type is taken and the rest are skipped by the break. `slot++ %
    // 3` spreads seven types over the slots as 0, 1, 2, 0, 1, 2, 0.
    for (int type = 2201; type <= 2207; ++type)
        for (const auto& e : EquipmentConfig::Instance()->equipmentList)
            if (e->Type == type) {
                deployment->SetGunItem(*e, 1, slot++ % 3);
                break;
            }
    // Read back from the deployment, so the guns are the ones really mounted and empty entries are
    // left out.
    for (const auto& g : deployment->currentGunItems)
        if (g) field.guns.push_back(g.Get());
    return field;
}

// The zombies back at the top, spread over the field's width, walking and never dying; the bullets topped up.
void Reset(Field& field) {
    ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance();
    ZombieSpawner* spawner = zombies ? zombies->zombieSpawner.Get() : nullptr;
    if (!spawner) return;
    // Stops the spawner's own creation, which would otherwise add to the fixed number of zombies.
    spawner->isCreateZombie = false;
    // Creates zombies on the first call only; later calls find the vector full and reuse the same
    // objects.
    while (field.zombies.size() < kZombies) {
        engine::GameObject* go = spawner->SwitchZombiePool(110001);
        if (!go) return;
        auto* zombie = go->GetComponent<Zombie>();
        field.zombies.push_back(zombie);
        spawner->totalZombiesList.emplace_back(zombie);
    }
    // Twelve columns from x -1.7 to 1.7, with rows 0.4 apart from y 3 upward. Zombie 13 is in
    // column 1 of row 1, at about (-1.39, 3.4); 60 zombies make five rows.
    for (std::size_t i = 0; i < field.zombies.size(); ++i) {
        Zombie* z = field.zombies[i];
        z->transform()->SetPosition(
            {-1.7f + 3.4f * static_cast<float>(i % 12) / 11.0f, 3.0f + 0.4f * static_cast<float>(i / 12), 0});
        // Refilled on each reset, so the damage of one simulated second doesn't bring a zombie
        // near zero.
        z->currentHp = 1e9f;
        z->isCanMove = true;
        // Also brings back zombies that have begun attacking or are being knocked back.
        if (z->zombieFSM) z->zombieFSM->ChangeFSMStatus(ZombieStatus::GoingToHomeBase);
    }
    // Only the shortfall is armed: with 150 bullets still active, 50 are added.
    int flying = 0;
    for (GunBullet* b : engine::FindObjectsOfType<GunBullet>())
        if (b->isActive) ++flying;
    // The guns take turns supplying bullets. The empty check also keeps the modulo below from
    // dividing by zero.
    for (std::size_t g = 0; flying < kBullets && !field.guns.empty(); ++g, ++flying) {
        Gun* gun = field.guns[g % field.guns.size()];
        PoolTool* pool = gun->bulletPool.Get();
        engine::GameObject* go = pool ? pool->GetObjectFromPool() : nullptr;
        auto* bullet = go ? go->GetComponent<GunBullet>() : nullptr;
        if (!bullet) break;
        // Runs from -20 to 19, so the bullets leave in a fan between 70 and 109 degrees.
        const float spread = static_cast<float>(static_cast<int>(g % 40) - 20);
        bullet->Arm(*gun, 90.0f + spread, gun->transform()->position());
    }
}

// The deployment panel's way in: three rows carried, the start button, the banner over.
void StartBattle(engine::Engine& engine) {
    CombatDeploymentManager* panel = CombatDeploymentManager::Instance();
    if (!panel || !panel->equipSelectItemContent) return;
    // Up to three rows are carried; a shorter list is used as far as it goes.
    for (std::size_t i = 0; i < 3 && i < panel->equipSelectItemContent->equipSelectItemList.size(); ++i)
        if (EquipSelectItem* row = panel->equipSelectItemContent->equipSelectItemList[i].Get()) row->btnCarry->Press();
    if (panel->btn_StartBattle) panel->btn_StartBattle->Press();
    for (int i = 0; i < 240; ++i) engine.Frame(kFrame);
}

void BM_BattleFrame(benchmark::State& state) {
    auto engine = EnterBattleScene();
    StartBattle(*engine);
    if (auto* run = SynthesisEquipmentManager::Instance()) run->isAccumulateBattleTime = true;
    Field field = Mount();
    Reset(field);
    int frame = 0;
    for (auto _ : state) {
        // Sixty frames make one simulated second. The field was reset just before the loop, so the
        // first reset inside it comes after 59 timed frames.
        if (++frame % 60 == 0) {
            state.PauseTiming();
            Reset(field);
            state.ResumeTiming();
        }
        engine->Frame(kFrame);
    }
    // Counted after the last frame, so the counter shows the bullets really in flight at the end,
    // which may differ from kBullets.
    int flying = 0;
    for (GunBullet* b : engine::FindObjectsOfType<GunBullet>())
        if (b->isActive) ++flying;
    state.counters["guns"] = static_cast<double>(field.guns.size());
    state.counters["zombies"] = static_cast<double>(field.zombies.size());
    state.counters["bullets"] = flying;
}
BENCHMARK(BM_BattleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
