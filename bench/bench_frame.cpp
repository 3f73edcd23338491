// The frame's own cost: many updating behaviours, live routines and running tweens in one scene.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/routine/Routine.h"
#include "engine/tween/DOTween.h"

using namespace engine;

namespace {

// Has a deliberately tiny Update, adding 1.44 a frame, so the figure is mostly the engine's cost
// of calling it.
class Spinner : public Behaviour {
public:
    float angle = 0;
    void Update() override { angle += 90.0f * 0.016f; }
};

// Has no Update of its own; it only hosts a routine.
class Waiter : public Behaviour {};

// Never finishes. At 1/60 s a frame it wakes about once in 15 frames and is waiting in the others.
Routine Loop() {
    for (;;) co_await WaitForSeconds{0.25f};
}

void BM_FrameWithBehavioursRoutinesAndTweens(benchmark::State& state) {
    EngineConfig config;
    config.dataDir = std::filesystem::temp_directory_path() / "gg-bench-frame";
    config.seed = 1;
    Engine engine(config);
    for (int i = 0; i < 10000; ++i) GameObject::Create("s")->AddComponent<Spinner>();
    for (int i = 0; i < 1000; ++i) GameObject::Create("w")->AddComponent<Waiter>()->StartCoroutine(Loop());
    // Endless yoyo loops keep all 1000 tweens running however many iterations are timed.
    for (int i = 0; i < 1000; ++i)
        DOMove(GameObject::Create("t")->transform(), Vector3{10, 5, 0}, 2.0f).SetLoops(-1, LoopType::Yoyo);
    // One untimed frame first, so the first-frame work of the new objects stays out of the figure.
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) engine.Frame(1.0f / 60.0f);
}
BENCHMARK(BM_FrameWithBehavioursRoutinesAndTweens)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
