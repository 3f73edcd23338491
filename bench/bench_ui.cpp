// The UI's pointer raycast (what the EventSystem does once a frame, and IsPointerOverGameObject on each call) over a
// screen of 500 graphics, and the draw list of the same screen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"

namespace {

using namespace engine;

struct Scene {
    std::filesystem::path dir;
    std::unique_ptr<Engine> engine;
};

/// 50 panels of 10 graphics (8 images, 2 texts): rows of overlapping cells over a 540 x 960 screen, two levels deep,
/// with canvas groups on every other panel. Empty when the engine cannot start.
std::unique_ptr<Scene> Build() {
    auto s = std::make_unique<Scene>();
    std::string pattern = (std::filesystem::temp_directory_path() / "gg-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return nullptr;
    s->dir = pattern;
    Log::SetLevel(LogLevel::Warn);
    // Set before the engine and canvas exist; BM_DrawList500Graphics passes the same size.
    Screen::SetResolution(540, 960);
    EngineConfig config;
    config.dataDir = s->dir;
    config.assetsDir = GG_DEFAULT_ASSETS;
    config.seed = 1;
    s->engine = std::make_unique<Engine>(config);
    GameObject* root = ui::CreateUIObject("Canvas");
    root->AddComponent<Canvas>();
    for (int p = 0; p < 50; ++p) {
        GameObject* panel = ui::CreateUIObject("panel", root->transform());
        auto* prt = dynamic_cast<RectTransform*>(panel->transform());
        // With anchors and pivot at zero, the anchored position is the offset between the matching
        // corners of panel and parent.
        prt->SetAnchors({0, 0}, {0, 0});
        prt->SetPivot({0, 0});
        prt->SetSizeDelta({540, 100});
        // Ten rows, 96 apart and 100 high, so neighbouring rows overlap by 4. Panels 3, 13, 23, 33
        // and 43 all land at 288: five panels lie on each row.
        prt->SetAnchoredPosition({0, static_cast<float>((p % 10) * 96)});
        // Rows repeat every ten panels, so the groups all fall on the even rows.
        if (p % 2 == 0) panel->AddComponent<CanvasGroup>();
        for (int i = 0; i < 10; ++i) {
            GameObject* cell = ui::CreateUIObject("cell", panel->transform());
            auto* rt = dynamic_cast<RectTransform*>(cell->transform());
            rt->SetAnchors({0, 0}, {0, 0});
            rt->SetPivot({0, 0});
            rt->SetSizeDelta({80, 90});
            // Cells are 80 wide but 54 apart, so neighbours overlap by 26; the last one spans 486
            // to 566 and sticks out of its panel.
            rt->SetAnchoredPosition({static_cast<float>(i * 54), 5});
            if (i < 8) {
                cell->AddComponent<Image>()->sprite = "cell";
            } else {
                auto* t = cell->AddComponent<Text>();
                t->text = "<color=#FFD700>x</color> 99";
            }
        }
    }
    return s;
}

// The path is copied before reset() destroys the Scene that holds it.
void Teardown(std::unique_ptr<Scene>& s) {
    auto dir = s->dir;
    s.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

void BM_RaycastAll500Graphics(benchmark::State& state) {
    auto scene = Build();
    if (!scene) {
        state.SkipWithError("no engine");
        return;
    }
    EventSystem* es = EventSystem::current();
    std::size_t hits = 0;
    for (auto _ : state) {
        // The point lies in row 4 (cells from 389 to 479), inside cell 4 (216 to 296) and cell 5
        // (270 to 350). With five panels on that row, ten images cover it.
        auto results = es->RaycastAll(Vector2{271, 433});
        hits = results.size();
        benchmark::DoNotOptimize(results);
    }
    state.counters["hits"] = static_cast<double>(hits);
    Teardown(scene);
}
BENCHMARK(BM_RaycastAll500Graphics)->Unit(benchmark::kMicrosecond);

void BM_IsPointerOverGameObject500Graphics(benchmark::State& state) {
    auto scene = Build();
    if (!scene) {
        state.SkipWithError("no engine");
        return;
    }
    EventSystem* es = EventSystem::current();
    // Takes no position, so unlike the raycast above it does not test a point chosen here.
    for (auto _ : state) benchmark::DoNotOptimize(es->IsPointerOverGameObject());
    Teardown(scene);
}
BENCHMARK(BM_IsPointerOverGameObject500Graphics)->Unit(benchmark::kMicrosecond);

void BM_DrawList500Graphics(benchmark::State& state) {
    auto scene = Build();
    if (!scene) {
        state.SkipWithError("no engine");
        return;
    }
    std::size_t items = 0;
    for (auto _ : state) {
        auto list = CollectUIDrawList(540, 960);
        // Keeps the size of the last list, which is the same screen in each iteration.
        items = list.size();
        benchmark::DoNotOptimize(list);
    }
    state.counters["items"] = static_cast<double>(items);
    Teardown(scene);
}
BENCHMARK(BM_DrawList500Graphics)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
