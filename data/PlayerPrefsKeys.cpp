/*
 * Builds the per-map storage keys and turns stored texts into checked values. ReadSceneIndex goes
 * to the preferences itself, while the parsers work on text their caller has already fetched.
 * Player positions take two steps: the whole list is parsed and completed first, then PositionAt
 * picks one entry by build index.
 */
#include "data/PlayerPrefsKeys.h"

#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

std::string PlayerPrefsKeys::SaveSlotKey(std::string_view mapName) {
    return std::string(mapName) + std::string(SaveDataSuffix);
}

std::string PlayerPrefsKeys::FurnitureDataKey(std::string_view mapName) {
    return std::string(mapName) + std::string(FurnitureDataSuffix);
}

std::optional<int> PlayerPrefsKeys::ReadSceneIndex() {
    if (!engine::PlayerPrefs::HasKey(sceneIndex)) return std::nullopt;
    // A read that falls back to 0 lands in the range check below, so it ends as 1 like any other
    // bad value.
    const int value = engine::PlayerPrefs::GetInt(sceneIndex, 0);
    if (value < 1 || value > 3) {
        engine::Log::Warn("stored \"sceneIndex\" {} is not a restaurant scene; using 1", value);
        return 1;
    }
    return value;
}

std::vector<SerializableVector3> PlayerPrefsKeys::ParsePlayerMapPositions(
    std::string_view text, const std::vector<SerializableVector3>& defaults) {
    std::vector<SerializableVector3> positions;
    if (!engine::FromJsonText(text, positions)) {
        engine::Log::Warn("stored \"PlayerInfo\" is not a list of positions; using the default positions");
        return defaults;
    }
    if (positions.size() < defaults.size()) {
        engine::Log::Warn("stored \"PlayerInfo\" holds {} positions, {} expected; the rest are the defaults",
                          positions.size(), defaults.size());
        // Entries are matched by index, so just the missing tail is copied: 2 stored positions
        // against 5 defaults append defaults 2, 3 and 4. A list longer than the defaults is kept
        // whole.
        positions.insert(positions.end(), defaults.begin() + static_cast<std::ptrdiff_t>(positions.size()),
                         defaults.end());
    }
    return positions;
}

SerializableVector3 PlayerPrefsKeys::PositionAt(const std::vector<SerializableVector3>& positions, int index,
                                                const SerializableVector3& fallback) {
    // The sign is tested before the cast, which would turn a negative index into a huge unsigned
    // one.
    if (index < 0 || static_cast<std::size_t>(index) >= positions.size()) {
        engine::Log::Warn("no player position for build index {}; using the default", index);
        return fallback;
    }
    return positions[static_cast<std::size_t>(index)];
}

std::optional<std::vector<DataCollection::InitialDataDetailsJson>> PlayerPrefsKeys::ParseFurnitureRows(
    std::string_view text, std::string_view source) {
    std::vector<DataCollection::InitialDataDetailsJson> rows;
    if (!engine::FromJsonText(text, rows)) {
        engine::Log::Warn("furniture rows of \"{}\" do not read as a list of rows", source);
        // Keeps unreadable text apart from a list without rows, which comes back as an empty
        // vector.
        return std::nullopt;
    }
    return rows;
}

}  // namespace gg
