// Trigger detection per fixed step: moving colliders (a mix of triggers and plain colliders on kinematic bodies;
// moving -1 means all of them) spread so that each overlaps a few others; the time covers one Physics2DWorld fixed step
// (bodies move, colliders sync, pairs are found and diffed, callbacks are delivered). Also: the cost of a full
// transform sync, which every query pays while autoSyncTransforms is on.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Physics2DWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"

namespace {

using namespace engine;

long g_callbacks = 0;

class Counter : public Behaviour {
public:
    void OnTriggerEnter2D(Collider2D*) override { ++g_callbacks; }
    void OnTriggerStay2D(Collider2D*) override { ++g_callbacks; }
    void OnTriggerExit2D(Collider2D*) override { ++g_callbacks; }
};

struct Scene2D {
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    std::vector<Rigidbody2D*> bodies;
    float half = 0;

    // `count` colliders on a square sized for about `overlaps` neighbours each; every third one is a trigger. The
    // first `moving` colliders (all by default) ride kinematic bodies; the rest stand still without a body.
    Scene2D(int count, float overlaps, bool receivers, int moving = -1) {
        std::string pattern = (std::filesystem::temp_directory_path() / "gg-bench-XXXXXX").string();
        if (mkdtemp(pattern.data())) dir = pattern;
        EngineConfig config;
        config.dataDir = dir;
        config.seed = 7;
        engine = std::make_unique<Engine>(config);
        Log::SetLevel(LogLevel::Warn);
        const float radius = 0.5f;
        // Expected neighbours of a disc among n discs on area A: n * pi * (2r)^2 / A.
        const float area = static_cast<float>(count) * Mathf::PI * 4 * radius * radius / overlaps;
        half = std::sqrt(area) / 2;
        for (int i = 0; i < count; ++i) {
            GameObject* go = GameObject::Create("c" + std::to_string(i));
            go->transform()->SetPosition({Random::Range(-half, half), Random::Range(-half, half), 0});
            if (moving < 0 || i < moving) {
                auto* body = go->AddComponent<Rigidbody2D>();
                body->bodyType = RigidbodyType2D::Kinematic;
                float angle = Random::Range(0.0f, 2 * Mathf::PI);
                body->velocity = Vector2{std::cos(angle), std::sin(angle)} * Random::Range(1.0f, 4.0f);
                bodies.push_back(body);
            }
            const bool trigger = i % 3 == 0;
            if (i % 2 == 0) {
                auto* c = go->AddComponent<CircleCollider2D>();
                c->radius = radius;
                c->isTrigger = trigger;
            } else {
                auto* b = go->AddComponent<BoxCollider2D>();
                b->size = {2 * radius, 2 * radius};
                b->isTrigger = trigger;
                go->transform()->SetEulerAngles({0, 0, Random::Range(0.0f, 90.0f)});
            }
            if (receivers) go->AddComponent<Counter>();
        }
    }
    ~Scene2D() {
        bodies.clear();
        engine.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
    // Bounce off the square's walls, so the density stays the same however long the run.
    void Steer() {
        for (Rigidbody2D* b : bodies) {
            Vector2 p = b->position();
            if ((p.x > half && b->velocity.x > 0) || (p.x < -half && b->velocity.x < 0)) b->velocity.x = -b->velocity.x;
            if ((p.y > half && b->velocity.y > 0) || (p.y < -half && b->velocity.y < 0)) b->velocity.y = -b->velocity.y;
        }
    }
};

void BM_TriggerStep(benchmark::State& state) {
    const bool receivers = state.range(1) != 0;
    const int moving = state.range(2) < 0 ? -1 : static_cast<int>(state.range(2));
    Scene2D scene(static_cast<int>(state.range(0)), 3.0f, receivers, moving);
    Physics2DWorld& world = Physics2DWorld::Current();
    for (int i = 0; i < 10; ++i) {
        scene.Steer();
        world.OnFixedStep(0.02f);
    }
    g_callbacks = 0;
    double pairs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.Steer();
        state.ResumeTiming();
        world.OnFixedStep(0.02f);
        pairs += static_cast<double>(world.activePairCount());
    }
    state.counters["pairs"] = benchmark::Counter(pairs, benchmark::Counter::kAvgIterations);
    state.counters["callbacks"] =
        benchmark::Counter(static_cast<double>(g_callbacks), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_TriggerStep)
    ->ArgNames({"colliders", "receivers", "moving"})
    ->Args({500, 0, -1})
    ->Args({500, 1, -1})
    ->Args({1000, 1, -1})
    // Closer to a restaurant floor: furniture triggers stand still, a few characters walk among them.
    ->Args({500, 1, 20})
    ->Unit(benchmark::kMicrosecond);

// A full sync of colliders that did not move: what a query costs on top of its own work while autoSync is on.
void BM_SyncTransformsUnmoved(benchmark::State& state) {
    Scene2D scene(static_cast<int>(state.range(0)), 3.0f, false);
    Physics2DWorld& world = Physics2DWorld::Current();
    world.SyncTransforms();
    for (auto _ : state) world.SyncTransforms();
}
BENCHMARK(BM_SyncTransformsUnmoved)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_QueryWithAutoSync(benchmark::State& state) {
    Scene2D scene(500, 3.0f, false);
    Physics2D::SetAutoSyncTransforms(state.range(0) != 0);
    int i = 0;
    for (auto _ : state) {
        float x = static_cast<float>(i++ % 20) - 10;
        benchmark::DoNotOptimize(Physics2D::OverlapPoint({x, 1}));
        benchmark::DoNotOptimize(Physics2D::Raycast({x, -20}, {0, 1}));
    }
}
BENCHMARK(BM_QueryWithAutoSync)->ArgName("autoSync")->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
