// libFuzzer target: the preference values the game reads back. The first byte picks a stored value (a scene's slot,
// the currencies, "PlayerInfo", skins, map state, star pass, treasure, seven-day, kill-streak, owned resources,
// furniture), the rest is the stored text; it is read as the game reads that key. A value that does not read must
// be refused, never read past its end or half applied.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/PlayerPrefsEncryptedStorage.h"
#include "data/PlayerPrefsKeys.h"
#include "data/config/RewardRecords.h"
#include "data/save/GameSaveData.h"
#include "data/save/SaveRecords.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    setenv("GG_ENCRYPTION_KEY", "fuzzing key", 1);  // the currencies are stored encrypted under a configured key
    return 0;
}

namespace {

using namespace gg;

// A record that reads must write a text that reads back to the same text.
template <class T>
void Record(std::string_view text) {
    T record{};
    if (!engine::FromJsonText(text, record)) return;
    const std::string written = engine::ToJsonText(record);
    T again{};
    if (!engine::FromJsonText(written, again) || engine::ToJsonText(again) != written) __builtin_trap();
}

void Currency(std::string_view key, std::string_view text) {
    engine::PlayerPrefs::SetString(key, text);
    (void)PlayerPrefsEncryptedStorage::GetEncryptedInt(key);
    // And a value the game wrote must read back as written.
    if (PlayerPrefsEncryptedStorage::SetEncryptedString(key, text) &&
        PlayerPrefsEncryptedStorage::GetEncryptedString(key) != std::string(text))
        __builtin_trap();
    engine::PlayerPrefs::DeleteAll();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 12) {
        case 0:
            Record<DataSlot>(text);
            break;
        case 1:
            Currency(PlayerPrefsKeys::money, text);
            break;
        case 2: {
            const std::vector<SerializableVector3> defaults(4);
            if (PlayerPrefsKeys::ParsePlayerMapPositions(text, defaults).size() < defaults.size()) __builtin_trap();
            break;
        }
        case 3:
            Record<DataCollection::SkinSaveDataDetails>(text);
            break;
        case 4:
            Record<DataCollection::mapManagerGlobalDataDetails>(text);
            break;
        case 5:
            Record<DataCollection::StarPassInfoDataDetails>(text);
            break;
        case 6:
            Record<DataCollection::TreasureManagerDataDetails>(text);
            break;
        case 7:
            Record<DataCollection::SevenDayRewardDataDetails>(text);
            break;
        case 8:
            Record<std::vector<KillStreakRewardsData>>(text);
            break;
        case 9:
            Record<std::map<std::string, DataCollection::BattleSceneDataDetails>>(text);
            break;
        case 10:
            (void)PlayerPrefsKeys::ParseFurnitureRows(text, "fuzz");
            break;
        default:
            Currency(PlayerPrefsKeys::diamond, text);
            break;
    }
    return 0;
}
