// Navigation on a 40 x 25 floor with 30 box obstacles: the surface build, 100 agents planning across the floor,
// the same 100 paths as plain queries, and one navigation step of 100 walking agents.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/loop/Engine.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/Log.h"

namespace {

using namespace engine;

constexpr int kAgents = 100;
constexpr int kObstacles = 30;

// One engine with the floor, the obstacles, a surface and the agents' start and goal points.
struct Scene {
    // Holds the engine's data for this scene; it stays empty if the directory couldn't be made,
    // and the destructor then removes nothing.
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
    NavMeshSurface* surface = nullptr;
    std::vector<Vector3> starts, goals;
    std::vector<NavMeshAgent*> agents;

    // Returns false if the temporary directory or the mesh can't be made; the benchmarks then skip
    // with an error. The order matters: floor and obstacles before the build, and the build before
    // the agents' points are sampled.
    bool Setup() {
        std::string pattern = (std::filesystem::temp_directory_path() / "gg-bench-nav-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, which is why it needs the string's
        // own writable buffer.
        if (mkdtemp(pattern.data()) == nullptr) return false;
        dir = pattern;
        Log::SetLevel(LogLevel::Error);
        EngineConfig config;
        config.dataDir = dir;
        config.seed = 12345;
        engine = std::make_unique<Engine>(config);

        GameObject* floor = GameObject::Create("Floor");
        // The rectangle is centred on the object, so a 40 x 25 one at (20, 12.5) covers x 0 to 40
        // and y 0 to 25.
        floor->transform()->SetPosition({20, 12.5f, 0});
        floor->AddComponent<NavMeshWalkable>()->SetRect({0, 0}, {40, 25});
        // A fixed seed gives the same obstacles and points in each run, so figures can be
        // compared. Adding or reordering draws from `rng` changes everything drawn after them.
        std::mt19937 rng(7);
        // The largest box, 2 x 2, reaches about 1.41 from its centre, so with y at least 2 and x
        // at least 3 even a turned one stays on the floor.
        std::uniform_real_distribution<float> x(3, 37), y(2, 23), side(0.5f, 2.0f), turn(0, 90);
        for (int i = 0; i < kObstacles; ++i) {
            GameObject* go = GameObject::Create("Obstacle" + std::to_string(i));
            go->transform()->SetPosition({x(rng), y(rng), 0});
            go->transform()->SetEulerAngles({0, 0, turn(rng)});
            go->AddComponent<NavMeshObstacle2D>()->SetRect({0, 0}, {side(rng), side(rng)});
        }
        surface = GameObject::Create("Surface")->AddComponent<NavMeshSurface>();
        if (!surface->BuildNavMesh()) return false;

        // Starts on the left edge, goals on the right one, all on the mesh: every path crosses the whole floor.
        std::uniform_real_distribution<float> left(0.5f, 3), right(37, 39.5f), any(0.5f, 24.5f);
        // Draws points in the band until one lies on the mesh. The 0.001 tolerance rejects points
        // inside obstacles instead of accepting a neighbour further off.
        auto onMesh = [&](std::uniform_real_distribution<float>& band) {
            for (;;) {
                Vector3 p{band(rng), any(rng), 0};
                if (NavMesh::SamplePosition(p, 0.001f)) return p;
            }
        };
        for (int i = 0; i < kAgents; ++i) {
            starts.push_back(onMesh(left));
            goals.push_back(onMesh(right));
            GameObject* go = GameObject::Create("Agent" + std::to_string(i));
            go->transform()->SetPosition(starts.back());
            auto* agent = go->AddComponent<NavMeshAgent>();
            agent->updateRotation = false;
            agents.push_back(agent);
        }
        return true;
    }
    // The agents and the surface belong to the engine, so the pointers are dropped first. The
    // engine then goes before its data directory is deleted, and the error code keeps a failed
    // removal from throwing out of the destructor.
    ~Scene() {
        agents.clear();
        engine.reset();
        std::error_code ec;
        if (!dir.empty()) std::filesystem::remove_all(dir, ec);
    }
};

void BM_BuildSurface(benchmark::State& state) {
    Scene scene;
    if (!scene.Setup()) return state.SkipWithError("setup failed");
    // Each iteration builds the whole mesh again from the same sources; the build done by Setup
    // isn't timed.
    for (auto _ : state) benchmark::DoNotOptimize(scene.surface->BuildNavMesh());
    state.counters["polys"] = scene.surface->navMeshData()->polyCount();
}
BENCHMARK(BM_BuildSurface)->Unit(benchmark::kMillisecond);

// The per-frame "is the mesh out of date" test over the 31 sources.
void BM_IsDirty(benchmark::State& state) {
    Scene scene;
    if (!scene.Setup()) return state.SkipWithError("setup failed");
    // Nothing moves between calls, so this is the cost of finding the mesh still up to date. The
    // 31 sources are the floor and 30 obstacles.
    for (auto _ : state) benchmark::DoNotOptimize(scene.surface->IsDirty());
}
BENCHMARK(BM_IsDirty)->Unit(benchmark::kMicrosecond);

// All 100 agents plan: each SetDestination computes its whole path.
void BM_Plan100Agents(benchmark::State& state) {
    Scene scene;
    if (!scene.Setup()) return state.SkipWithError("setup failed");
    double corners = 0;
    for (auto _ : state) {
        // One iteration is 100 plans, so the reported time is for all the agents together.
        for (int i = 0; i < kAgents; ++i) benchmark::DoNotOptimize(scene.agents[i]->SetDestination(scene.goals[i]));
    }
    // Taken from the paths left by the last iteration: 450 corners in all would give 4.5 per path.
    for (NavMeshAgent* a : scene.agents) corners += static_cast<double>(a->GetCorners().size());
    state.counters["corners/path"] = corners / kAgents;
    // A rate counter is divided by the run's time: 50 iterations in 0.1 s are 5000 plans, shown as
    // 50000 per second.
    state.counters["plans"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kAgents, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_Plan100Agents)->Unit(benchmark::kMicrosecond);

void BM_CalculatePath100(benchmark::State& state) {
    Scene scene;
    if (!scene.Setup()) return state.SkipWithError("setup failed");
    // One path object serves all the queries. They use the agents' own start and goal pairs, so
    // the gap to BM_Plan100Agents comes from what the agents add.
    NavMeshPath path;
    for (auto _ : state) {
        for (int i = 0; i < kAgents; ++i)
            benchmark::DoNotOptimize(NavMesh::CalculatePath(scene.starts[i], scene.goals[i], path));
    }
}
BENCHMARK(BM_CalculatePath100)->Unit(benchmark::kMicrosecond);

// One navigation phase with 100 agents walking (no replanning: nothing moves them but themselves).
void BM_Step100Agents(benchmark::State& state) {
    Scene scene;
    if (!scene.Setup()) return state.SkipWithError("setup failed");
    // The navigation system is stepped directly, which keeps the rest of the engine's frame out of
    // the figure.
    NavMeshWorld& world = scene.engine->System<NavMeshWorld>();
    int frames = 0;
    for (auto _ : state) {
        // True on the very first pass, which gives the agents their first destinations, and then
        // every 300 steps, five simulated seconds. The replanning happens with the clock paused,
        // so only walking is timed.
        if (frames++ % 300 == 0) {
            state.PauseTiming();
            for (int i = 0; i < kAgents; ++i) {
                scene.agents[i]->transform()->SetPosition(scene.starts[i]);
                scene.agents[i]->SetDestination(scene.goals[i]);
            }
            state.ResumeTiming();
        }
        world.OnNavigation(1.0f / 60.0f);
    }
}
BENCHMARK(BM_Step100Agents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
