/*
 * Does the part of table handling that needs no row type: checking a file's text and emptying the
 * stores. Each store registers its reset once per process, while JoinEngineShutdown ties the whole
 * list to whichever engine is current.
 */
#include "data/config/ConfigTable.h"

#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"

namespace gg::config_detail {

namespace {

// Built on first use, so a store can register even during static initialisation.
std::vector<void (*)()>& Resets() {
    static std::vector<void (*)()> resets;
    return resets;
}

// Empties every table store when the engine goes, so the next engine (a new process, in the game) reads afresh.
class ConfigTablesLifetime : public engine::EngineSystem {
public:
    void OnShutdown() override { ResetAll(); }
};

constexpr std::string_view kBom = "\xEF\xBB\xBF";

}  // namespace

void ResetAll() {
    for (auto reset : Resets()) reset();
}

void RegisterReset(void (*reset)()) {
    Resets().push_back(reset);
}

// Without a current engine this does nothing, and the stores keep their rows until ResetAll is
// called.
void JoinEngineShutdown() {
    if (engine::Engine* current = engine::Engine::CurrentOrNull()) current->System<ConfigTablesLifetime>();
}

std::optional<engine::json> ParseTableText(std::string_view text, std::string_view tableName) {
    if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    std::optional<engine::json> parsed = engine::ParseJson(text);
    if (!parsed) {
        engine::Log::Error("config table {}: the file is not JSON; the table stays empty", tableName);
        return std::nullopt;
    }
    // An object such as {"ID": 1} stops here; an empty array passes and yields zero rows.
    if (!parsed->is_array()) {
        engine::Log::Error("config table {}: the file holds a {}, not an array of rows; the table stays empty",
                           tableName, parsed->type_name());
        return std::nullopt;
    }
    return parsed;
}

}  // namespace gg::config_detail
