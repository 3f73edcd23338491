// libFuzzer target: the game reading back stored preferences that were damaged. The input is a list of stored
// values, each "<selector byte><text>" and separated by NUL bytes; the selector picks the key (a currency,
// "PlayerInfo", the star pass, the treasure hunt, the skins, the map state, a restaurant's slot, ...) and, for the
// plain numbers, the kind it is stored as. The game runs for real: its scenes registered as the program does and its
// start scene built once per process, its tables read once. Each input is a restaurant entry on the damaged store, as
// the scene-content loader does it (the global data, the star pass, then the slot), a few frames of play and a save.
// Nothing may crash, read outside a value, or take a value the owning component refuses or clamps.
//
// The start scene's objects live on from one input to the next, as they do from one restaurant entry to the next in
// a session; a value that does not read leaves what an earlier input put there, which was checked then. An input
// that asks for a relaunch builds the start scene anew on its values first.
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "TypeNameCompare.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/PlayerPrefsEncryptedStorage.h"
#include "data/PlayerPrefsKeys.h"
#include "data/config/ConfigText.h"
#include "data/config/StarPassConfig.h"
#include "data/save/GameSaveData.h"
#include "data/save/SaveLoadManager.h"
#include "engine/core/ObjectOps.h"
#include "engine/json/Json.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Clock.h"
#include "equipment/ResourceData.h"
#include "flow/AppEnter.h"
#include "progression/MapManager.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIStarPassManagerSave.h"
#include "scenes/Game.h"
#include "scenes/Scenes.h"

namespace {

using namespace gg;

std::filesystem::path& DataDir() {
    static std::filesystem::path dir;
    return dir;
}

void RemoveDataDir() {
    std::error_code ec;
    std::filesystem::remove_all(DataDir(), ec);
}

// The stored values the game reads back on a launch and a restaurant entry: texts first, then plain numbers.
constexpr std::string_view kTextKeys[] = {
    PlayerPrefsKeys::PlayerInfo,
    PlayerPrefsKeys::StarPassDataDetails,
    PlayerPrefsKeys::TreasureManagerDataDetails,
    PlayerPrefsKeys::SkinSaveGlobalData,
    PlayerPrefsKeys::UIMapManagerSaveGlobalData,
    PlayerPrefsKeys::SevenDayRewardDataDetails,
    PlayerPrefsKeys::KillStreakReward,
    PlayerPrefsKeys::ResourceData,
    PlayerPrefsKeys::ResourceDataGoods,
    "HospitalScene_SaveData",
    "HamburgerScene_SaveData",
    "FactoryScene_SaveData",
    "HospitalScene_FurnitureDataDetailsProperty",
};
constexpr std::string_view kNumberKeys[] = {
    PlayerPrefsKeys::sceneIndex,        PlayerPrefsKeys::SpecialVehicleTime, PlayerPrefsKeys::IsOpenSpecialVehicle,
    PlayerPrefsKeys::IsBuyFirstPackage, PlayerPrefsKeys::RemainingResetTime, PlayerPrefsKeys::TreasureIsStartTiming,
    PlayerPrefsKeys::OnLineRewardSave,  PlayerPrefsKeys::CanGetRewardAmount, PlayerPrefsKeys::FreeProps,
    PlayerPrefsKeys::Language,          PlayerPrefsKeys::isOpenMusic,        PlayerPrefsKeys::isOpenMusicEffect,
    PlayerPrefsKeys::IsOpenSignIn,      PlayerPrefsKeys::IsOpenBtn_Treasure, PlayerPrefsKeys::IsOpenBtn_FirstGitPackage,
    PlayerPrefsKeys::ComicFinish,
};
constexpr std::size_t kTexts = std::size(kTextKeys);
constexpr std::size_t kNumbers = std::size(kNumberKeys);
// Selectors: the two currencies as the plain text the game encrypts, the two as stored text, the keys above, and last
// a relaunch: the start scene is built anew on the stored values, for what its objects read only when they wake.
constexpr std::size_t kRelaunch = 4 + kTexts + kNumbers;
constexpr std::size_t kSelectors = kRelaunch + 1;

// What the input stored, for the checks after the launch.
struct Stored {
    std::optional<std::string> money;  // the plain text under "money", when stored encrypted
    std::optional<std::string> diamond;
    std::optional<std::string> starPass;
    bool relaunch = false;
};

void StoreNumber(std::string_view key, unsigned char kind, const std::string& text) {
    switch (kind % 3) {
        case 0:
            engine::PlayerPrefs::SetInt(key, static_cast<int>(std::strtoll(text.c_str(), nullptr, 10)));
            break;
        case 1:
            engine::PlayerPrefs::SetFloat(key, std::strtof(text.c_str(), nullptr));
            break;
        default:
            engine::PlayerPrefs::SetString(key, text);
            break;
    }
}

Stored StoreInput(std::string_view input) {
    Stored stored;
    while (!input.empty()) {
        const std::size_t end = input.find('\0');
        std::string_view chunk = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        if (chunk.empty()) continue;
        const std::size_t selector = static_cast<unsigned char>(chunk[0]) % kSelectors;
        chunk.remove_prefix(1);
        if (selector == kRelaunch) {
            stored.relaunch = true;
        } else if (selector < 2) {
            const std::string_view key = selector == 0 ? PlayerPrefsKeys::money : PlayerPrefsKeys::diamond;
            if (PlayerPrefsEncryptedStorage::SetEncryptedString(key, chunk))
                (selector == 0 ? stored.money : stored.diamond) = std::string(chunk);
        } else if (selector < 4) {
            engine::PlayerPrefs::SetString(selector == 2 ? PlayerPrefsKeys::money : PlayerPrefsKeys::diamond, chunk);
            (selector == 2 ? stored.money : stored.diamond).reset();
        } else if (selector < 4 + kTexts) {
            const std::string_view key = kTextKeys[selector - 4];
            engine::PlayerPrefs::SetString(key, chunk);
            if (key == PlayerPrefsKeys::StarPassDataDetails) stored.starPass = std::string(chunk);
        } else if (!chunk.empty()) {
            StoreNumber(kNumberKeys[selector - 4 - kTexts], static_cast<unsigned char>(chunk[0]),
                        std::string(chunk.substr(1)));
        }
    }
    return stored;
}

// The value of a plain decimal text (no blanks, no sign but "-"), which every reader of integers takes as it is.
std::optional<int> Decimal(const std::string& text) {
    int value = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// The three star levels of a stored star pass when the whole value reads as the pass does, else nullopt.
std::optional<std::vector<int>> StarLevels(std::string_view text, char separator) {
    const std::vector<std::string_view> parts = config_text::Split(text, separator);
    if (parts.size() != 6) return std::nullopt;
    DataCollection::StarPassInfoDataDetails column;
    for (std::size_t i = 0; i < 3; ++i)
        if (!engine::FromJsonText(parts[i], column)) return std::nullopt;
    std::vector<int> levels;
    for (std::size_t i = 3; i < 6; ++i) {
        int level = 0;
        const auto [end, ec] = std::from_chars(parts[i].data(), parts[i].data() + parts[i].size(), level);
        if (parts[i].empty() || ec != std::errc() || end != parts[i].data() + parts[i].size()) return std::nullopt;
        levels.push_back(level);
    }
    return levels;
}

void Check(bool ok) {
    if (!ok) __builtin_trap();
}

void Frames(engine::Engine& engine, int n) {
    for (int i = 0; i < n; ++i) engine.Frame(1.0f / 60.0f);
}

std::unique_ptr<engine::Engine>& Engine() {
    static std::unique_ptr<engine::Engine> engine;
    return engine;
}

void Teardown() {
    Engine().reset();
    engine::Clock::Set(nullptr);
    RemoveDataDir();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    const std::filesystem::path shm = "/dev/shm";
    const std::filesystem::path base =
        std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    DataDir() = base / ("gg-fuzz-savedstate-" + std::to_string(getpid()));
    std::filesystem::create_directories(DataDir());
    engine::Clock::Set(std::make_shared<engine::FakeClock>());
    engine::EngineConfig config;
    config.dataDir = DataDir();
    config.assetsDir = GG_DEFAULT_ASSETS;
    config.seed = 1;
    config.headless = true;
    Engine() = std::make_unique<engine::Engine>(config);
    RegisterGame();
    // The restaurants and the battle as empty scenes: the saves and the global data live on the start scene's
    // persistent objects, and a restaurant's own content would only slow each run down.
    for (int index : {scenes::kHospitalScene, scenes::kHamburgerScene, scenes::kFactoryScene, scenes::kBattleScene})
        engine::SceneManager::RegisterScene(index, std::string(kSceneNames[static_cast<std::size_t>(index)]),
                                            [](engine::Scene&) {});
    // The tables are read once per process, as in the game; a first launch reads them.
    engine::SceneManager::LoadScene(scenes::kStartScene);
    for (int frame = 0; frame < 60 && StarPassConfig::LoadState() != ConfigLoadState::Loaded; ++frame)
        Frames(*Engine(), 1);
    Frames(*Engine(), 2);
    std::atexit(Teardown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Engine& eng = *Engine();
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    engine::PlayerPrefs::DeleteAll();
    if (StoreInput(input).relaunch) {
        eng.scenes().UnloadAll();
        engine::SceneManager::LoadScene(scenes::kStartScene);
        Frames(eng, 2);
    }
    const int index = PlayerPrefsKeys::ReadSceneIndex().value_or(scenes::kHospitalScene);
    Check(index >= scenes::kHospitalScene && index <= scenes::kFactoryScene);
    // Into the remembered restaurant, unless the previous run left the game there. A scene change saves what the
    // previous run restored; the damage to the store comes after it, where a player's edit of the file between two
    // launches would be.
    if (engine::SceneManager::GetActiveScene().buildIndex() != index) {
        engine::SceneManager::LoadScene(index);
        Frames(eng, 1);
    }
    engine::PlayerPrefs::DeleteAll();
    const Stored stored = StoreInput(input);

    // The scene-content loader's steps: the global data, then the slot.
    AppConfig* appConfig = AppConfig::Instance();
    AppEnter* enter = appConfig ? appConfig->appEnter.As<AppEnter>().Get() : nullptr;
    GlobalData* global = GlobalData::Instance();
    SaveLoadManager* saves = SaveLoadManager::Instance();
    UIStarPassManagerSave* passSave = UIStarPassManagerSave::Instance();
    StarPassManager* pass = passSave ? passSave->starPassManager.Get() : nullptr;
    Check(appConfig && enter && global && saves && pass);
    const int levelsBefore[3] = {pass->hospitalStarLevel, pass->hamburgerStarLevel, pass->factoryStarLevel};
    enter->isLoading = true;
    appConfig->GetScene();
    enter->LoadPlayerMapPosition(index);
    global->LoadGlobalData();
    passSave->LoadGlobalData();  // at a launch it runs once the pass's rows are in
    saves->ReadSaveData();
    enter->isLoading = false;
    Frames(eng, 3);

    // The currencies read back as the plain texts the game stored, when those are whole numbers.
    if (stored.money)
        if (const std::optional<int> value = Decimal(*stored.money)) Check(global->GetMoney() == *value);
    if (stored.diamond)
        if (const std::optional<int> value = Decimal(*stored.diamond)) Check(global->GetDiamond() == *value);
    // The star pass is taken whole or not at all.
    Check(passSave->splitLine.size() == 1);
    const std::optional<std::vector<int>> levels =
        stored.starPass ? StarLevels(*stored.starPass, passSave->splitLine[0]) : std::nullopt;
    const int levelsAfter[3] = {pass->hospitalStarLevel, pass->hamburgerStarLevel, pass->factoryStarLevel};
    for (int i = 0; i < 3; ++i) Check(levelsAfter[i] == (levels ? (*levels)[i] : levelsBefore[i]));
    Check(enter->playerMapPosition.size() >= kSceneNames.size());
    if (const MapManager* maps = engine::FindObjectOfType<MapManager>(true))
        Check(maps->Item(maps->selectMapItemIndex) != nullptr);
    if (const ResourceData* resources = ResourceData::Instance()) Check(resources->guaranteeCount >= 0);

    saves->Save();
    return 0;
}
