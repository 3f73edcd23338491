/*
 * Packs the star pass into one preference string and unpacks it again: three JSON records, then
 * three whole numbers. Awake waits for the config rows, builds the panel, applies the stored value
 * and only then opens saving through passLoaded_. The parts carry no names, so saving and loading
 * must keep the same order.
 */
#include "rewards/save/UIStarPassManagerSave.h"

#include <charconv>
#include <string_view>
#include <vector>

#include "data/AppConfig.h"
#include "data/config/StarPassConfig.h"
#include "engine/json/Json.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {
namespace {

// The parts are views into `text`, so the string behind it must outlive them. Empty parts are
// kept: splitting "a||b" at "|" gives three, and text without a separator gives one.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The whole text must be a number: "12" gives 12, while "12x", " 12" and an empty text fail. `out`
// may be written even then, as "12x" leaves 12 in it, so use it only on true.
bool ParseLevel(std::string_view text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end && !text.empty();
}

// Must equal the number of parts SaveGlobalData joins, or its own values would be rejected on
// loading.
constexpr std::size_t kParts = 6;

}  // namespace

void UIStarPassManagerSave::Awake() {
    Singleton::Awake();
    // A duplicate stops here, so it does not register a second callback that would build the panel
    // again.
    if (isDuplicate()) return;
    // The panel is built and the stored pass applied as soon as the rows are in; until then a save writes nothing, so
    // an empty panel never overwrites the player's pass.
    StarPassConfig::WhenLoaded(this, [this] {
        if (StarPassManager* manager = starPassManager.Get()) {
            manager->ReadStarPassRows(StarPassConfig::StoredRows());
            manager->InitStarPassList();
        }
        // Loading comes after the panel is built, since it ends by updating the pass objects. The
        // flag is also set when nothing was stored, so a new player's pass can be saved.
        LoadGlobalData();
        passLoaded_ = true;
    });
}

void UIStarPassManagerSave::SaveGlobalData() {
    StarPassManager* pass = starPassManager.Get();
    if (!pass || !passLoaded_) return;
    // Must run before the three records are turned into text below.
    pass->UpdateSaveData();
    const std::string value =
        engine::ToJsonText(pass->starPassLeftSaveData) + splitLine + engine::ToJsonText(pass->starPassMiddleSaveData) +
        splitLine + engine::ToJsonText(pass->starPassRightSaveData) + splitLine +
        std::to_string(pass->hospitalStarLevel) + splitLine + std::to_string(pass->hamburgerStarLevel) + splitLine +
        std::to_string(pass->factoryStarLevel);
    engine::PlayerPrefs::SetString(dataDetailsKey, value);
    if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(dataDetailsKey);
    engine::PlayerPrefs::Save();
}

void UIStarPassManagerSave::LoadGlobalData() {
    StarPassManager* pass = starPassManager.Get();
    if (!pass || !engine::PlayerPrefs::HasKey(dataDetailsKey)) return;
    const std::string value = engine::PlayerPrefs::GetString(dataDetailsKey);
    const std::vector<std::string_view> parts = Split(value, splitLine);
    DataCollection::StarPassInfoDataDetails left, middle, right;
    int hospital = 0, hamburger = 0, factory = 0;
    // A short or damaged value would otherwise be read past its end or half applied.
    if (parts.size() != kParts || !ParseLevel(parts[3], hospital) || !ParseLevel(parts[4], hamburger) ||
        !ParseLevel(parts[5], factory) || !engine::FromJsonText(parts[0], left) ||
        !engine::FromJsonText(parts[1], middle) || !engine::FromJsonText(parts[2], right)) {
        engine::Log::Error("UIStarPassManagerSave: the stored star pass \"{}\" does not read; the pass stays as it is",
                           value);
        return;
    }
    pass->hospitalStarLevel = hospital;
    pass->hamburgerStarLevel = hamburger;
    pass->factoryStarLevel = factory;
    pass->starPassLeftSaveData = std::move(left);
    pass->starPassMiddleSaveData = std::move(middle);
    pass->starPassRightSaveData = std::move(right);
    // The assignments above change only the manager's data; this call comes last so that it works
    // from the complete restored state.
    pass->UpdatePassObjData();
}

}  // namespace gg
