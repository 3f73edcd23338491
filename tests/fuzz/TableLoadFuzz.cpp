// libFuzzer target: the configuration tables read the way the game reads them. The input is a list of table files,
// each "<selector byte><text>" and separated by NUL bytes (the selector picks the table, in the order of the
// configtables target, so its seeds serve here too); each is written to a folder of its own that the resources read
// from. One headless engine serves the whole run. For each input the tables' holder and the consumers of the rows
// (the owned-resources store, the sign-in board, the treasure hunt, the star pass and its save) are built, every
// table is asked for its rows as the game's data root does, frames run until the reads end, the after-load steps hand
// the rows over, the panels that show them are opened, and everything is torn down again.
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "TypeNameCompare.h"
#include "battle/LoadBattleData.h"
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
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "equipment/ResourceData.h"
#include "rewards/ShopManager.h"
#include "rewards/SignInManager.h"
#include "rewards/StarPassManager.h"
#include "rewards/TreasureManager.h"
#include "rewards/save/UIStarPassManagerSave.h"
#include "scenes/UIKit.h"
#include "scenes/prefabs/RewardFeatures.h"
#include "scenes/prefabs/RewardPanels.h"

namespace {

using namespace gg;

// In the order of the configtables target's selectors.
template <class... T>
struct Tables {
    static constexpr std::size_t kCount = sizeof...(T);
    static std::vector<std::string> Names() { return {T().excelConfigName...}; }
    static bool AllSettled() { return ((T::LoadState() != ConfigLoadState::Loading) && ...); }
    static bool NoneRequested() { return ((T::LoadState() == ConfigLoadState::NotRequested) && ...); }
};
using AllTables = Tables<LevelConifg, MonsterConfig, MonsterGrowthConfig, MonsterDifficultyCoefficientConfig,
                         EquipmentConfig, EquipmentAttributeConfig, EquipmentBlueprintConfig, EquipmentGrowthConfig,
                         EquipmentQualityConfig, EquipmentStrengthenConfig, AttributeNameConfig, SynthesisConfig,
                         GoodsConfig, GashaponPayConfig, RefugeGradeConfig, TechnologyTreeConfig, OffLineProduceConfig,
                         StarPassConfig, TreasureHuntGiftConfig, SevenDayRewardConfig, TreasureHuntConfig,
                         TreasureHuntShopConfig, KillStreakRewardsConfig, GashaponFreeConfig>;

struct Process {
    std::filesystem::path root;  // data/ and assets/Resources/ExcelConfig/
    std::filesystem::path tables;
    std::vector<std::string> names;
    std::unique_ptr<engine::Engine> engine;
};

Process& P() {
    static Process process;
    return process;
}

void Teardown() {
    P().engine.reset();
    engine::Clock::Set(nullptr);
    std::error_code ec;
    std::filesystem::remove_all(P().root, ec);
}

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void Frames(int n) {
    for (int i = 0; i < n; ++i) P().engine->Frame(1.0f / 60.0f);
}

// Writes the input's table files; a table named twice keeps its last text. Returns the tables written.
std::vector<bool> WriteTables(std::string_view input) {
    std::vector<bool> written(AllTables::kCount, false);
    while (!input.empty()) {
        const std::size_t end = input.find('\0');
        std::string_view chunk = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (chunk.empty()) continue;
        const std::size_t table = static_cast<unsigned char>(chunk[0]) % AllTables::kCount;
        chunk.remove_prefix(1);
        std::ofstream(P().tables / (P().names[table] + ".json"), std::ios::binary | std::ios::trunc)
            .write(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        written[table] = true;
    }
    return written;
}

void RemoveTables(const std::vector<bool>& written) {
    for (std::size_t i = 0; i < written.size(); ++i)
        if (written[i]) std::filesystem::remove(P().tables / (P().names[i] + ".json"));
}

template <class Table>
void CheckStore() {
    const ConfigLoadState state = Table::LoadState();
    Check(state == ConfigLoadState::Loaded || state == ConfigLoadState::Missing ||
          state == ConfigLoadState::Unreadable);
    if (state != ConfigLoadState::Loaded) Check(Table::StoredRows().empty());
    for (const auto& row : Table::StoredRows()) Check(row != nullptr);
}

template <class... T>
void CheckStores(Tables<T...>) {
    (CheckStore<T>(), ...);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    Process& p = P();
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    p.root = base / ("gg-fuzz-tableload-" + std::to_string(getpid()));
    p.tables = p.root / "assets" / "Resources" / "ExcelConfig";
    std::filesystem::create_directories(p.tables);
    std::filesystem::create_directories(p.root / "data");
    // The pictures and texts the panels show come from the game's own assets; only the tables are the input's.
    for (const char* folder : {"Audio", "Localization", "Settings", "Sprites"})
        std::filesystem::create_directory_symlink(std::filesystem::path(GG_DEFAULT_ASSETS) / folder,
                                                  p.root / "assets" / folder);
    p.names = AllTables::Names();
    engine::Clock::Set(std::make_shared<engine::FakeClock>());
    engine::EngineConfig config;
    config.dataDir = p.root / "data";
    config.assetsDir = p.root / "assets";
    config.seed = 1;
    config.headless = true;
    p.engine = std::make_unique<engine::Engine>(config);
    engine::SceneManager::RegisterScene(0, "TableLoad", [](engine::Scene&) {});
    engine::SceneManager::LoadScene(0);
    Frames(1);
    std::atexit(Teardown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<bool> written = WriteTables(std::string_view(reinterpret_cast<const char*>(data), size));

    // The data root's table holder, and the consumers as the start scene builds them.
    engine::GameObject* root = engine::GameObject::Create("Data");
    ResourceData* resources = root->AddComponent<ResourceData>();
    engine::GameObject* holder = engine::GameObject::Create("ConfigTables", root->transform());
    LoadBattleData::AddConfigTables(*holder);
    holder->AddComponent<LoadBattleData>();
    engine::GameObject* hud = scenes::UIObject("UI_Normal", nullptr, scenes::Stretch());
    ShopManager* shop = engine::GameObject::Create("Shop", hud->transform())->AddComponent<ShopManager>();
    const scenes::RewardPanels panels = scenes::BuildRewardPanels(hud, *shop);
    TreasureManager* treasure =
        scenes::BuildTreasurePanel(scenes::UIObject("UI_Treasure", hud->transform(), scenes::Stretch()));
    engine::GameObject* passPanel = scenes::UIObject("StarPassPanel", hud->transform(), scenes::Stretch());
    StarPassManager* pass = scenes::BuildStarPassPanel(passPanel);
    engine::GameObject* saveRoot = engine::GameObject::Create("SaveData");
    engine::GameObject::Create("UIStarPassManagerSave", saveRoot->transform())
        ->AddComponent<UIStarPassManagerSave>()
        ->starPassManager = pass;
    // The kill-streak table is asked for by the global data's load, the others by the holder's first frame.
    KillStreakRewardsConfig::Instance()->LoadConfigData();

    Frames(1);  // the holder's Start asks for the rows
    for (int frame = 0; frame < 30 && !AllTables::AllSettled(); ++frame) Frames(1);
    Check(AllTables::AllSettled());
    CheckStores(AllTables{});

    // What the after-load steps handed over.
    if (TechnologyTreeConfig::LoadState() == ConfigLoadState::Loaded)
        Check(resources->technologyTreeList.size() == TechnologyTreeConfig::StoredRows().size());
    if (AttributeNameConfig::LoadState() == ConfigLoadState::Loaded)
        Check(resources->totalInstituteAttributeList.AttributeNameList.size() ==
              AttributeNameConfig::StoredRows().size());
    if (StarPassConfig::LoadState() == ConfigLoadState::Loaded)
        Check(pass->starPassLeftDataList.size() == StarPassConfig::StoredRows().size());
    Check(treasure->treasureItemList.size() <= TreasureHuntConfig::StoredRows().size());
    const auto& signInRows = SevenDayRewardConfig::StoredRows();
    for (std::size_t i = 0; i < signInRows.size() && i < panels.signIn->signInItemList.size(); ++i)
        Check(panels.signIn->signInItemList[i]->id == signInRows[i]->ID);

    // The panels that show the rows.
    treasure->OpenPanel();
    treasure->OpenProbabilityDetailsPanel();
    treasure->OpenShopPanel();
    panels.signIn->OpenPanel();
    pass->Open();
    Frames(1);

    for (engine::GameObject* go : {root, hud, saveRoot}) engine::Destroy(go);
    P().engine->lifecycle().FlushDestroys();
    config_detail::ResetAll();
    engine::Resources::Reset();
    engine::PlayerPrefs::DeleteAll();
    RemoveTables(written);
    Check(AllTables::NoneRequested());
    return 0;
}
