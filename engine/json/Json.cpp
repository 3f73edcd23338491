#include "engine/json/Json.h"

#include <variant>

#include "engine/platform/Log.h"

namespace engine {
namespace json_detail {
namespace {

struct MapKey {
    std::string_view key;
};
using Step = std::variant<std::string_view, std::size_t, MapKey>;

struct ReadState {
    int depth = 0;
    const char* label = nullptr;
    std::vector<Step> path;
    std::vector<std::string> problems;
};

ReadState& State() {
    thread_local ReadState state;
    return state;
}

std::string PathText(const std::vector<Step>& path) {
    std::string text;
    for (const Step& step : path) {
        if (const auto* member = std::get_if<std::string_view>(&step)) {
            if (!text.empty()) text += '.';
            text += *member;
        } else if (const auto* index = std::get_if<std::size_t>(&step)) {
            text += '[' + std::to_string(*index) + ']';
        } else {
            text += "[\"" + std::string(std::get<MapKey>(step).key) + "\"]";
        }
    }
    return text.empty() ? "(top)" : text;
}

}  // namespace

ReadScope::ReadScope(const char* what) {
    ReadState& s = State();
    if (s.depth++ == 0) s.label = what;
}

ReadScope::~ReadScope() {
    ReadState& s = State();
    if (--s.depth > 0) return;
    if (!s.problems.empty()) {
        std::string list;
        for (const std::string& p : s.problems) list += (list.empty() ? "" : ", ") + p;
        Log::Warn("json: reading {} kept the current value of {}", s.label ? s.label : "value", list);
    }
    s.problems.clear();
    s.path.clear();
    s.label = nullptr;
}

PathStep::PathStep(std::string_view member) {
    State().path.emplace_back(member);
}
PathStep::PathStep(std::size_t index) {
    State().path.emplace_back(index);
}
PathStep::PathStep(std::string_view key, bool) {
    State().path.emplace_back(MapKey{key});
}
PathStep::~PathStep() {
    State().path.pop_back();
}

void Report(std::string_view found, std::string_view expected) {
    ReadState& s = State();
    s.problems.push_back(fmt::format("'{}' ({}, expected {})", PathText(s.path), found, expected));
}

}  // namespace json_detail

namespace {
// Deeper documents are refused: copying and dumping a json value recurse once per level.
constexpr int kMaxDepth = 512;
}  // namespace

std::optional<json> ParseJson(std::string_view text) {
    bool tooDeep = false;
    json::parser_callback_t limit = [&tooDeep](int depth, json::parse_event_t event, json&) {
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            depth >= kMaxDepth) {
            tooDeep = true;
            return false;  // the parser skips the rest of this value without building it
        }
        return true;
    };
    try {
        json j = json::parse(text.begin(), text.end(), limit);
        if (tooDeep) {
            Log::Warn("json: parse error: nesting deeper than {} levels", kMaxDepth);
            return std::nullopt;
        }
        return j;
    } catch (const json::exception& e) {
        Log::Warn("json: parse error: {}", e.what());
        return std::nullopt;
    }
}

std::string DumpJson(const json& j, int indent) {
    return j.dump(indent, ' ', false, json::error_handler_t::replace);
}

std::string FloatText(float value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    return json(value).dump();
}

}  // namespace engine
