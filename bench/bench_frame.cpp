// The frame's own cost: many updating behaviours and live routines in one scene.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/routine/Routine.h"

using namespace engine;

namespace {

class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 90.0f * 0.016f; }
};

class Waiter : public Behaviour {};

Routine Loop() {
    for (;;) co_await WaitForSeconds{0.25f};
}

void BM_FrameWithBehavioursAndRoutines(benchmark::State& state) {
    EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "gg-bench-frame";
    config.seed = 1;
    Engine engine(config);
    for (int i = 0; i < 10000; ++i) GameObject::Create("s")->AddComponent<Spinner>();
    for (int i = 0; i < 1000; ++i) GameObject::Create("w")->AddComponent<Waiter>()->StartCoroutine(Loop());
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithBehavioursAndRoutines)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
