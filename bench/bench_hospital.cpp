// One frame of the hospital in play: a returning player's restaurant (machine, desk and table built), ten customers
// queuing, eating and walking, and the player walking back and forth with the joystick held; and the same with five
// hired waiters at work, the toilets open, cars and pack customers at the pack furniture and a take-away customer
// waiting at its counter; and one such frame drawn by the software renderer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "actors/Car.h"
#include "actors/CarManager.h"
#include "actors/CustomerSpawner.h"
#include "actors/Joystick.h"
#include "actors/PackCustomer.h"
#include "actors/PackCustomerManager.h"
#include "actors/TakeAwayCustomer.h"
#include "actors/TakeAwayCustomerSpawner.h"
#include "actors/WaiterManager.h"
#include "actors/customer/Customer.h"
#include "actors/save/WaiterSave.h"
#include "core/HudLink.h"
#include "engine/core/ObjectOps.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "flow/AAPackLoader.h"
#include "flow/MainMenuManager.h"
#include "game/BuiltLayout.h"
#include "progression/AllObjectManager.h"
#include "restaurant/furniture/HamburgerMachine.h"
#include "restaurant/furniture/SelfPack.h"
#include "scenes/Scenes.h"

namespace {

using namespace gg;

constexpr float kFrame = 1.0f / 60.0f;

std::unique_ptr<engine::Engine> EnterBusyHospital(int waiters = 0) {
    engine::EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "gg-bench-hospital";
    std::filesystem::remove_all(config.dataDir);
    config.assetsDir = GG_DEFAULT_ASSETS;
    config.seed = 1;
    config.headless = true;
    auto engine = std::make_unique<engine::Engine>(config);
    engine::Log::SetLevel(engine::LogLevel::Warn);
    std::vector<std::string> built = {"HamburgerMachine-01", "Cash-01", "TableTwo-01"};
    if (waiters > 0)
        built.insert(built.end(), {"TableTwo-02", "Toilet-01", "PackTable-01", "PackCashDesk-01", "SelfPack-01"});
    testworld::StoreBuiltHospitalLayout(GG_DEFAULT_ASSETS, built);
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
    if (waiters > 0) {
        HudLink::SetHudFlag(HudFlag::Toilet, true);
        if (WaiterSave* save = WaiterSave::Instance())
            if (WaiterManager* staff = save->waiterManager.Get()) staff->ChangeWaiterCount(waiters);
        if (auto* cars = engine::FindObjectOfType<CarManager>()) {
            cars->isCreateCar = true;
            cars->interval = 1;
        }
        if (auto* packs = engine::FindObjectOfType<PackCustomerManager>()) {
            packs->isCreatePackCustomer = true;
            packs->createPackCustomerInterval = 1;
        }
        if (auto* shelf = engine::FindObjectOfType<SelfPack>()) shelf->RebuildHamburger(SelfPack::kMaxItems, 0);
        // A take-away customer comes at once and waits at its counter through the timing.
        if (auto* takeAway = engine::FindObjectOfType<TakeAwayCustomerSpawner>()) {
            takeAway->time = 0;
            takeAway->isStartCreateTakeAwayCustomerTimeCounter = true;
        }
        // Into their jobs before the timing starts.
        for (int i = 0; i < 300; ++i) engine->Frame(kFrame);
    }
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

void BM_HospitalFrameWithWaiters(benchmark::State& state) {
    auto engine = EnterBusyHospital(5);
    Joystick* stick = Joystick::Instance();
    int frame = 0;
    for (auto _ : state) {
        // Served customers eat and leave: the floor is topped up to ten now and then, outside the timing.
        if (frame % 600 == 599) {
            state.PauseTiming();
            if (CustomerSpawner* spawner = CustomerSpawner::Find(false))
                for (auto n = engine::FindObjectsOfType<Customer>().size(); n < 10; ++n) spawner->SpawnOneCustomer();
            state.ResumeTiming();
        }
        if (stick) stick->direction = (frame++ / 120) % 2 == 0 ? engine::Vector2{1, 0} : engine::Vector2{-1, 0};
        engine->Frame(kFrame);
    }
    state.counters["customers"] = static_cast<double>(engine::FindObjectsOfType<Customer>().size());
    const WaiterSave* save = WaiterSave::Instance();
    state.counters["waiters"] = save && save->waiterManager ? save->waiterManager->currentWaiterCount : 0;
    state.counters["cars"] = static_cast<double>(engine::FindObjectsOfType<Car>().size());
    state.counters["packCustomers"] = static_cast<double>(engine::FindObjectsOfType<PackCustomer>().size());
    state.counters["takeAway"] = static_cast<double>(engine::FindObjectsOfType<TakeAwayCustomer>().size());
}
BENCHMARK(BM_HospitalFrameWithWaiters)->Unit(benchmark::kMicrosecond);

// The drawing the frames above leave out: one whole frame of the busy hospital built into a render list and drawn by
// the software renderer (offscreen, the game's 540 x 960 screen), with its pictures (state.range(0) = 1) or, as
// without the picture font, its shapes (0). Textures are cached, so this is the cost of a steady frame.
void BM_HospitalDrawnFrame(benchmark::State& state) {
    auto engine = EnterBusyHospital();
    engine::SdlBackendOptions options;
    options.offscreen = true;
    if (state.range(0) == 1) options.pictureFont = engine::PictureFont::DefaultPath();
    auto backend = engine::SdlRenderBackend::Create(options);
    if (!backend || (state.range(0) == 1 && !backend->drawsPictures())) {
        state.SkipWithError("no offscreen SDL backend with the picture font");
        return;
    }
    engine::RenderSystem& render = engine::RenderSystem::Current();
    std::size_t items = 0;
    for (auto _ : state) {
        engine::RenderList frame = render.BuildFrame();
        items = frame.items.size();
        backend->Render(frame, {});
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_HospitalDrawnFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
