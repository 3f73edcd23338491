// Reading the 24 shipped configuration tables: parsing every file into its rows and indexing the lookup keys, and
// the whole path through the engine (file reads, the resource loader's frames, the after-load steps).
// Target: under 20 ms for all 24 tables.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "data/config/AttributeNameConfig.h"
#include "data/config/EquipmentAttributeConfig.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentGrowthConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "data/config/GashaponFreeConfig.h"
#include "data/config/GashaponPayConfig.h"
#include "data/config/GoodsConfig.h"
#include "data/config/KillStreakRewardsConfig.h"
#include "data/config/LevelConifg.h"
#include "data/config/MonsterConfig.h"
#include "data/config/MonsterDifficultyCoefficientConfig.h"
#include "data/config/MonsterGrowthConfig.h"
#include "data/config/OffLineProduceConfig.h"
#include "data/config/RefugeGradeConfig.h"
#include "data/config/SevenDayRewardConfig.h"
#include "data/config/StarPassConfig.h"
#include "data/config/SynthesisConfig.h"
#include "data/config/TechnologyTreeConfig.h"
#include "data/config/TreasureHuntConfig.h"
#include "data/config/TreasureHuntGiftConfig.h"
#include "data/config/TreasureHuntShopConfig.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace {

using namespace gg;

// The root is fixed at build time by GG_DEFAULT_ASSETS, so the working directory matters only if
// that macro holds a relative path.
const std::filesystem::path kTables = std::filesystem::path(GG_DEFAULT_ASSETS) / "Resources" / "ExcelConfig";

// A file that cannot be opened gives an empty string rather than an error; the gap then shows up
// in the row total that BM_ParseAndIndexAll24Tables checks.
std::string ReadFile(const std::string& name) {
    std::ifstream in(kTables / (name + ".json"), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Parses one table and indexes its keys as the table component does; returns the row count.
template <class Rec, auto... Keys>
std::size_t ParseAndIndex(const std::string& text, const std::string& name) {
    // No value means the text could not be turned into records. The table then counts as 0 rows,
    // which lowers the total instead of stopping the run.
    std::optional<RecordList<Rec>> rows = ReadConfigRecords<Rec>(text, name);
    if (!rows) return 0;
    // One index per key member given as a template argument. With no keys, as for StarPassConfig,
    // the tuple is empty and the fold below does nothing.
    std::tuple<FirstMatchIndex<Rec, Keys>...> indexes;
    std::apply([&](auto&... index) { (index.Build(*rows), ...); }, indexes);
    // Keeps the optimizer from dropping the index building, whose result is not used otherwise.
    benchmark::DoNotOptimize(indexes);
    return rows->size();
}

// The std::function hides the record type, so tables with different row types fit in one vector
// and can be read in a single loop.
struct TableFile {
    std::string name;
    std::function<std::size_t(const std::string&, const std::string&)> read;
    std::string text;
};

// Each name is the file name without its extension as well as the label passed to the parser. It
// need not match the component's spelling: the file is LevelConfig, the component LevelConifg.
// Both Gashapon tables share one record type.
std::vector<TableFile> AllTables() {
    std::vector<TableFile> t = {
        {"AttributeNameConfig", ParseAndIndex<AttributeName, &AttributeName::ID, &AttributeName::Attribute>, {}},
        {"EquipmentAttributeConfig", ParseAndIndex<EquipmentAttribute, &EquipmentAttribute::ID>, {}},
        {"EquipmentBlueprintConfig",
         ParseAndIndex<EquipmentBlueprint, &EquipmentBlueprint::ID, &EquipmentBlueprint::Equipment>,
         {}},
        {"EquipmentQualityConfig", ParseAndIndex<EquipmentQuality, &EquipmentQuality::ID>, {}},
        {"EquipmentConfig", ParseAndIndex<Equipment, &Equipment::ID, &Equipment::Blueprint>, {}},
        {"EquipmentGrowthConfig", ParseAndIndex<EquipmentGrowth, &EquipmentGrowth::EquipmentTypeID>, {}},
        {"GoodsConfig", ParseAndIndex<Goods, &Goods::ID>, {}},
        {"MonsterConfig", ParseAndIndex<Monster, &Monster::ID>, {}},
        {"MonsterGrowthConfig", ParseAndIndex<MonsterGrowth, &MonsterGrowth::MonsterID>, {}},
        {"SynthesisConfig", ParseAndIndex<Synthesis, &Synthesis::ID>, {}},
        {"LevelConfig", ParseAndIndex<LevelData, &LevelData::Id>, {}},
        {"TechnologyTreeConfig", ParseAndIndex<TechnologyTree, &TechnologyTree::ID>, {}},
        {"RefugeGradeConfig", ParseAndIndex<RefugeGrade, &RefugeGrade::ID>, {}},
        {"GashaponFreeConfig", ParseAndIndex<Gashapon, &Gashapon::ID>, {}},
        {"GashaponPayConfig", ParseAndIndex<Gashapon, &Gashapon::ID>, {}},
        {"EquipmentStrengthenConfig", ParseAndIndex<EquipmentStrengthen, &EquipmentStrengthen::ID>, {}},
        {"OffLineProduceConfig", ParseAndIndex<OffLineProduce, &OffLineProduce::ID>, {}},
        {"MonsterDifficultyCoefficientConfig",
         ParseAndIndex<MonsterDifficultyCoefficientData, &MonsterDifficultyCoefficientData::ID>,
         {}},
        {"StarPassConfig", ParseAndIndex<StarPassConfigData>, {}},
        {"TreasureHuntConfig", ParseAndIndex<TreasureHunt, &TreasureHunt::ID>, {}},
        {"TreasureHuntGiftConfig", ParseAndIndex<TreasureHuntGift, &TreasureHuntGift::ID>, {}},
        {"TreasureHuntShopConfig", ParseAndIndex<TreasureHuntShop, &TreasureHuntShop::ID>, {}},
        {"SevenDayRewardConfig", ParseAndIndex<SevenDayReward, &SevenDayReward::ID>, {}},
        {"KillStreakRewardsConfig", ParseAndIndex<KillStreakRewardsData, &KillStreakRewardsData::ID>, {}},
    };
    // Filled in after the list is built, by reference, so the strings stay in the returned vector
    // and the timed loop does no file access.
    for (auto& table : t) table.text = ReadFile(table.name);
    return t;
}

// Parse and index only: the file texts are read once, before timing.
void BM_ParseAndIndexAll24Tables(benchmark::State& state) {
    std::vector<TableFile> tables = AllTables();
    std::size_t bytes = 0;
    for (const auto& t : tables) bytes += t.text.size();
    std::size_t rows = 0;
    for (auto _ : state) {
        // Reset for each pass, so the value left after the loop is the row count of one pass and
        // not the sum over all iterations.
        rows = 0;
        for (const auto& t : tables) rows += t.read(t.text, t.name);
    }
    // Checked after the loop, outside the timing. The number is an exact total over all tables, so
    // adding or removing a row in any of them fails the bench until it is updated.
    if (rows != 1025) state.SkipWithError("unexpected row count: regenerate the tables or update the bench");
    state.counters["rows"] = static_cast<double>(rows);
    // Bytes of one pass times the number of passes, from which the library derives the throughput.
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes) * state.iterations());
}
BENCHMARK(BM_ParseAndIndexAll24Tables)->Unit(benchmark::kMillisecond);

// The comma fold runs left to right: each table component is added to the same holder and asked to
// load before the next one is created.
template <class... Tables>
void RequestAll(engine::GameObject* holder) {
    (holder->AddComponent<Tables>()->LoadConfigData(), ...);
}

// LoadState is asked of the class, not of an instance, so no holder is needed. Any state other
// than NotRequested and Loading ends the wait, and the && fold stops at the first table still
// pending.
template <class... Tables>
bool AllRead() {
    return ((Tables::LoadState() != ConfigLoadState::NotRequested && Tables::LoadState() != ConfigLoadState::Loading) &&
            ...);
}

// A macro because the same type list is needed as template arguments in several calls. A new table
// has to be added here and in AllTables, or the two benchmarks cover different sets.
#define GG_ALL_TABLES                                                                                                 \
    AttributeNameConfig, EquipmentAttributeConfig, EquipmentBlueprintConfig, EquipmentQualityConfig, EquipmentConfig, \
        EquipmentGrowthConfig, GoodsConfig, MonsterConfig, MonsterGrowthConfig, SynthesisConfig, LevelConifg,         \
        TechnologyTreeConfig, RefugeGradeConfig, GashaponFreeConfig, GashaponPayConfig, EquipmentStrengthenConfig,    \
        OffLineProduceConfig, MonsterDifficultyCoefficientConfig, StarPassConfig, TreasureHuntConfig,                 \
        TreasureHuntGiftConfig, TreasureHuntShopConfig, SevenDayRewardConfig, KillStreakRewardsConfig

// From the requests to the last table's rows: file reads, the frames the loader waits, parsing, indexing and the
// after-load steps. The engine is built and torn down outside the timing.
void BM_LoadAll24TablesThroughTheEngine(benchmark::State& state) {
    std::string pattern = (std::filesystem::temp_directory_path() / "gg-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    // Declared outside the loop so that it can be reported afterwards; the counter shows the
    // frames of the last iteration.
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        engine::EngineConfig config;
        config.dataDir = pattern;
        config.assetsDir = GG_DEFAULT_ASSETS;
        config.seed = 1;
        auto eng = std::make_unique<engine::Engine>(config);
        // One holder per engine; it carries all the table components of this iteration.
        engine::GameObject* holder = engine::GameObject::Create("Tables");
        state.ResumeTiming();

        RequestAll<GG_ALL_TABLES>(holder);
        frames = 0;
        // The limit ends the wait if a table never finishes: 100 frames of 1/60 s are about 1.7 s
        // of game time. The test comes before the frame, so tables that are ready at once would
        // give 0 frames.
        while (!AllRead<GG_ALL_TABLES>() && frames < 100) {
            eng->Frame(1.0f / 60.0f);
            ++frames;
        }

        state.PauseTiming();
        // Tells a finished load from one that merely ran into the frame limit.
        if (!AllRead<GG_ALL_TABLES>()) state.SkipWithError("the tables did not load");
        eng.reset();
        // The timer has to be running again when the iteration ends, since the next one starts by
        // pausing it.
        state.ResumeTiming();
    }
    state.counters["frames"] = frames;
    // All iterations share this folder, so it is removed once, after the last engine has been
    // destroyed.
    std::filesystem::remove_all(pattern);
}
BENCHMARK(BM_LoadAll24TablesThroughTheEngine)->Unit(benchmark::kMillisecond);

}  // namespace

// Written out instead of using BENCHMARK_MAIN so that the log level is set before any benchmark
// runs. An unknown command-line argument ends the program with 1 before anything is measured.
int main(int argc, char** argv) {
    engine::Log::SetLevel(engine::LogLevel::Error);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
