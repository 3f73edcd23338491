// A full save of a busy restaurant: every saveable's record into the scene's slot (indented JSON), the currencies
// (encrypted) and the global records, then the flush to the preferences file (WAL, synchronous FULL).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/PlayerInfo.h"
#include "data/save/DataGUID.h"
#include "data/save/ISaveable.h"
#include "data/save/SaveLoadManager.h"
#include "data/save/SkinSave.h"
#include "engine/core/GameObject.h"
#include "engine/json/Json.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "flow/AppEnter.h"
#include "rewards/save/UIMapManagerSave.h"

namespace {

using namespace gg;
using namespace gg::DataCollection;

// One piece of furniture per record, as the furniture saves hold them.
class FurnitureSave : public engine::Behaviour, public ISaveable {
public:
    // Each count above zero yields one dictionary of that record kind; with all three at zero the
    // object writes a single UI record instead.
    int tables = 0, machines = 0, desks = 0;
    // Mixed into the generated values so that records differ from one save to the next.
    int round = 0;

    void Start() override { RegisterSaveable(); }
    // The key comes from the DataGUID on the same object, so that component has to be there before
    // GUID() is called.
    std::string GUID() const override { return SceneGUID(GetComponent<DataGUID>()->guid); }
    GameSaveData GenerateSaveData() override {
        GameSaveData data;
        const std::string guid = GUID();
        if (tables > 0) {
            std::vector<TableDataDetails> rows(static_cast<std::size_t>(tables));
            // Rows are filled by position and must follow the field order of TableDataDetails. The
            // third value cycles with the round: table 3 in round 4 gets (3 + 4) % 5 = 2.
            for (int i = 0; i < tables; ++i)
                rows[i] = {i, {}, (i + round) % 5, false, i % 2 == 0, 2, false, 1, true, 40};
            // The dictionary starts out unset, so emplace has to come before the dereference.
            // Kinds with a zero count stay unset in the record.
            data.tableDataDict.emplace();
            (*data.tableDataDict)[guid] = std::move(rows);
        }
        if (machines > 0) {
            std::vector<HamburgerMachineDataDetails> rows(static_cast<std::size_t>(machines));
            // Also positional, in the field order of HamburgerMachineDataDetails; machine 5 in
            // round 6 gets (5 + 6) % 9 = 2.
            for (int i = 0; i < machines; ++i)
                rows[i] = {i, (i + round) % 9, true, false, true, false, 3, false, 2, true, 0};
            data.hamburgerMachineDataDict.emplace();
            (*data.hamburgerMachineDataDict)[guid] = std::move(rows);
        }
        if (desks > 0) {
            std::vector<NormalDataDetails> rows(static_cast<std::size_t>(desks));
            for (int i = 0; i < desks; ++i) {
                rows[i].index = i;
                rows[i].hamburgerCount = (i + round) % 7;
                // Rises with every round, whereas the count above repeats after seven, so a desk
                // record differs from every earlier one.
                rows[i].allMoneyValue = 120 + round;
            }
            data.cashDeskDataDict.emplace();
            (*data.cashDeskDataDict)[guid] = std::move(rows);
        }
        if (tables == 0 && machines == 0 && desks == 0) {
            UIManagerDataDetails ui;
            // Ten different tips, so this text always differs from that of the round before.
            ui.TipText = "tip_" + std::to_string(round % 10);
            ui.CurrentStartLevel = 4;
            data.UIManagerDataDict.emplace();
            (*data.UIManagerDataDict)[guid] = ui;
        }
        return data;
    }
    // Loading leaves the counts alone, so the size of the next save does not depend on what was
    // read back.
    void RestoreData(const GameSaveData&) override {}
};

// Members are destroyed in reverse order, so the runner goes before the engine it was built on.
// The raw pointers are plain handles to components; World does not delete them.
struct World {
    std::filesystem::path dir;
    std::unique_ptr<engine::Engine> engine;
    std::unique_ptr<engine::HeadlessRunner> runner;
    SaveLoadManager* saves = nullptr;
    GlobalData* global = nullptr;
    SkinSave* skins = nullptr;
    std::vector<FurnitureSave*> furniture;
};

// Returns null only when the temporary folder cannot be made. The order inside matters: engine,
// scenes, managers, saveables, a frame, and only then the loads that read saved state.
std::unique_ptr<World> MakeWorld() {
    auto w = std::make_unique<World>();
    std::string pattern = (std::filesystem::temp_directory_path() / "gg-bench-save-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) return nullptr;
    w->dir = pattern;
    engine::EngineConfig config;
    config.dataDir = w->dir;
    config.assetsDir = GG_DEFAULT_ASSETS;
    config.seed = 1;
    w->engine = std::make_unique<engine::Engine>(config);
    w->runner = std::make_unique<engine::HeadlessRunner>(*w->engine);
    const std::vector<std::string> names = {"StartScene", "HospitalScene", "HamburgerScene", "FactoryScene",
                                            "BattleScene"};
    // The scene builders are empty, so no scene content adds to the measured save. Build index i
    // matches names[i], which makes index 2 HamburgerScene.
    for (int i = 0; i < 5; ++i)
        engine::SceneManager::RegisterScene(i, names[static_cast<std::size_t>(i)], [](engine::Scene&) {});
    engine::SceneManager::LoadScene(0);
    // Every LoadScene here is followed by a frame before later steps build on the new scene.
    w->runner->StepFrame();

    engine::GameObject* root = engine::GameObject::Create("Managers");
    auto* enter = root->AddComponent<AppEnter>();
    enter->mapNames = names;
    root->AddComponent<AppConfig>()->appEnter = enter;
    w->global = root->AddComponent<GlobalData>();
    root->AddComponent<PlayerInfo>();
    w->skins = root->AddComponent<SkinSave>();
    root->AddComponent<UIMapManagerSave>();
    w->saves = root->AddComponent<SaveLoadManager>();
    // The persistent saveables of a restaurant: tables, machines, desks and a dozen small panel and actor saves.
    const int sizes[][3] = {{40, 0, 0}, {0, 12, 0}, {0, 0, 8}, {0, 0, 6}, {0, 0, 4}, {0, 0, 3}};
    // The first six objects take a row of `sizes`; the other fourteen keep zero counts and so
    // write the small UI record.
    for (int i = 0; i < 20; ++i) {
        engine::GameObject* go = engine::GameObject::Create("Save" + std::to_string(i), root->transform());
        // The index makes each GUID distinct, which keeps the twenty records under separate keys.
        go->AddComponent<DataGUID>("bench-guid-" + std::to_string(i) + "-");
        auto* f = go->AddComponent<FurnitureSave>();
        if (i < 6) {
            f->tables = sizes[i][0];
            f->machines = sizes[i][1];
            f->desks = sizes[i][2];
        }
        w->furniture.push_back(f);
    }
    // Three parallel lists of 14 skins: 0 to 2 have the lock flag false, 0 and 1 are bought, and
    // the counts run 0, 1, 2, 0 and so on.
    for (int i = 0; i < 14; ++i) {
        w->skins->skinSaveDataDetails.isLockList.push_back(i > 2);
        w->skins->skinSaveDataDetails.isBuyList.push_back(i < 2);
        w->skins->skinSaveDataDetails.currentAdverCountList.push_back(i % 3);
    }
    // Gives the new components their Start, where FurnitureSave registers itself, before the scene
    // changes and data is read.
    w->runner->StepFrame();

    engine::SceneManager::LoadScene(2);
    w->runner->StepFrame();
    w->global->LoadGlobalData();
    w->saves->ReadSaveData();
    w->global->LoadGoods();
    return w;
}

// The path is copied first because reset() destroys the World that holds it. The engine is gone
// before its folder is deleted, and the error_code overload keeps a failed delete from throwing.
void TearDown(std::unique_ptr<World>& w) {
    const auto dir = w->dir;
    w.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// Each iteration changes the state a little (so the flush has changed keys) and times one Save.
void BM_FullSave(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warn);
    auto w = MakeWorld();
    if (!w) {
        state.SkipWithError("no world");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++round;
        // These edits sit between PauseTiming and ResumeTiming, so only Save counts towards the
        // result.
        for (auto* f : w->furniture) f->round = round;
        w->global->SetMoney(1);
        // Stays within the 14 entries of the skin lists: round 13 gives 13, round 14 gives 0.
        w->skins->skinSaveDataDetails.saveIndex = round % 14;
        state.ResumeTiming();
        w->saves->Save();
    }
    // Size of the slot text left by the last save; it has to be read before TearDown destroys the
    // engine.
    state.counters["slotBytes"] = static_cast<double>(engine::PlayerPrefs::GetString("HamburgerScene_SaveData").size());
    TearDown(w);
}
BENCHMARK(BM_FullSave)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same without the flush: what the records, the JSON and the encryption cost.
void BM_SlotAndGlobalDataWithoutFlush(benchmark::State& state) {
    engine::Log::SetLevel(engine::LogLevel::Warn);
    auto w = MakeWorld();
    if (!w) {
        state.SkipWithError("no world");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        ++round;
        // Unlike in BM_FullSave, this runs inside the timing; it is just twenty integer writes.
        for (auto* f : w->furniture) f->round = round;
        // Rebuilt from nothing in each iteration, so the time includes generating every registered
        // record, not only turning them into text.
        DataSlot slot;
        for (const auto& entry : w->saves->saveableList) {
            ISaveable* saveable = SaveLoadManager::AsSaveable(entry);
            slot.dataDict.emplace(saveable->GUID(), saveable->GenerateSaveData());
        }
        // Written as indented JSON under the same key that BM_FullSave reads for its slot size.
        // The loop itself makes no PlayerPrefs::Save call.
        engine::PlayerPrefs::SetString("HamburgerScene_SaveData", engine::ToJsonText(slot, 2));
        w->global->SaveGoods();
        w->global->SaveGlobalData();
    }
    TearDown(w);
}
BENCHMARK(BM_SlotAndGlobalDataWithoutFlush)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
