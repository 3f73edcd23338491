// One frame of the hospital in play: a returning player's restaurant (machine, desk and table built), ten customers
// queuing, eating and walking, and the player walking back and forth with the joystick held.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "actors/CustomerSpawner.h"
#include "actors/Joystick.h"
#include "actors/customer/Customer.h"
#include "engine/core/ObjectOps.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "flow/AAPackLoader.h"
#include "flow/MainMenuManager.h"
#include "game/BuiltLayout.h"
#include "progression/AllObjectManager.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "scenes/Scenes.h"

namespace {

using namespace gg;

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<engine::Engine> EnterBusyHospital() {
    engine::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "gg-bench-hospital";
    std::filesystem::remove_all(config.dataDir);
    config.assetsDir = GG_DEFAULT_ASSETS;
    config.seed = 1;
    config.headless = true;
    auto engine = std::make_unique<engine::Engine>(config);
    engine::Log::SetLevel(engine::LogLevel::Warn);
    testworld::StoreBuiltHospitalLayout(GG_DEFAULT_ASSETS, {"HamburgerMachine-01", "Cash-01", "TableTwo-01"});
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(scenes::kStartScene);
    for (int i = 0; i < 240; ++i) engine->Frame(kFrame);
    MainMenuManager::Instance()->btn_StartGame->Press();
    auto loading = [] {
        return engine::SceneManager::GetActiveScene().buildIndex() != scenes::kHospitalScene ||
               engine::FindObjectOfType<AAPackLoader>(true) != nullptr;
    };
    for (int i = 0; i < 900 && loading(); ++i) engine->Frame(kFrame);
    if (auto* machine = engine::FindObjectOfType<HamburgerMachine>()) machine->isCreating = true;
    if (CustomerSpawner* spawner = CustomerSpawner::Find(false))
        for (int i = 0; i < 10; ++i) spawner->SpawnOneCustomer();
    return engine;
}

void BM_HospitalFrame(benchmark::State& state) {
    auto engine = EnterBusyHospital();
    Joystick* stick = Joystick::Instance();
    int frame = 0;
    for (auto _ : state) {
        // Two seconds each way across the room.
        if (stick) stick->direction = (frame++ / 120) % 2 == 0 ? engine::Vector2{1, 0} : engine::Vector2{-1, 0};
        engine->Frame(kFrame);
    }
    state.counters["customers"] = static_cast<double>(engine::FindObjectsOfType<Customer>().size());
}
BENCHMARK(BM_HospitalFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
