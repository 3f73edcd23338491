#include "engine/json/Json.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <variant>

#include "engine/json/JsonScan.h"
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

// The power of ten of a number text's leading digit ("1.5e39" gives 39, "0.01" gives -2), saturating; only its
// sign is used. A text of zeros gives LLONG_MIN.
long long LeadingPower(std::string_view t) {
    std::size_t i = t.starts_with('-') ? 1 : 0;
    auto digit = [&] { return i < t.size() && t[i] >= '0' && t[i] <= '9'; };
    bool found = false;
    long long power = 0;
    for (; digit(); ++i) {
        if (found)
            ++power;
        else if (t[i] != '0')
            found = true;
    }
    if (i < t.size() && t[i] == '.') {
        ++i;
        for (long long place = 1; digit(); ++i, ++place) {
            if (!found && t[i] != '0') {
                found = true;
                power = -place;
            }
        }
    }
    if (!found) return LLONG_MIN;
    long long exponent = 0;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        const bool negative = i < t.size() && t[i] == '-';
        if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
        for (; digit(); ++i) exponent = std::min(exponent * 10 + (t[i] - '0'), 1'000'000'000'000LL);
        if (negative) exponent = -exponent;
    }
    return power + exponent;
}

// What the float type cannot hold makes the parser give up on the whole text.
bool BeyondFloat(std::string_view number) {
    float value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc::result_out_of_range && LeadingPower(number) > 0;
}

struct BadNumbers {
    std::string text;                // the input with every bad number replaced by null
    std::vector<std::size_t> nulls;  // the replacements' places among all the null literals of `text`, rising
    std::string list;                // the bad numbers and their offsets, for the log
};

BadNumbers ReplaceBadNumbers(std::string_view in) {
    BadNumbers out;
    out.text.reserve(in.size());
    std::size_t nulls = 0;
    for (std::size_t i = 0; i < in.size();) {
        const char c = in[i];
        std::size_t end = i + 1;
        if (c == '"') {
            while (end < in.size() && in[end] != '"') end += in[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, in.size());
        } else if (c == '-' || (c >= '0' && c <= '9')) {
            while (end < in.size() && std::string_view("0123456789+-.eE").find(in[end]) != std::string_view::npos)
                ++end;
            const std::string_view number = in.substr(i, end - i);
            if (BeyondFloat(number)) {
                out.nulls.push_back(nulls++);
                out.text += "null";
                out.list += fmt::format("{}'{}' at offset {}", out.list.empty() ? "" : ", ", number, i);
                i = end;
                continue;
            }
        } else if (in.substr(i, 4) == "null") {
            ++nulls;
            end = i + 4;
        }
        out.text += in.substr(i, end - i);
        i = end;
    }
    return out;
}

enum class Outcome { Ok, TooDeep, BadNumber };

// The most containers open at once, counted as the parser meets them (brackets inside strings do not count). A text
// that stays below the limit parses the same without the per-value callback, which costs several times the parse.
std::size_t DeepestNesting(std::string_view text) {
    std::size_t open = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++open);
        } else if ((c == ']' || c == '}') && open > 0) {
            --open;
        }
    }
    return deepest;
}

// Parses with the depth limit; `bad`, when given, names the nulls that stand for bad numbers: such a member is
// left out of its object (so a lenient read keeps that member's value), such an array item stays null.
Outcome Parse(std::string_view text, const std::vector<std::size_t>* bad, json& out) {
    bool tooDeep = false;
    std::vector<bool> isObject;  // by depth, the kind of the open containers
    std::size_t nulls = 0, nextBad = 0;
    json::parser_callback_t callback = [&](int depth, json::parse_event_t event, json& parsed) {
        switch (event) {
            case json::parse_event_t::object_start:
            case json::parse_event_t::array_start:
                if (depth >= kMaxDepth) {
                    tooDeep = true;
                    return false;  // the parser skips the rest of this value without building it
                }
                isObject.resize(static_cast<std::size_t>(depth) + 1);
                isObject[static_cast<std::size_t>(depth)] = event == json::parse_event_t::object_start;
                return true;
            case json::parse_event_t::value:
                if (!bad || !parsed.is_null()) return true;
                if (nextBad < bad->size() && (*bad)[nextBad] == nulls++) {
                    ++nextBad;
                    return depth == 0 || !isObject[static_cast<std::size_t>(depth) - 1];
                }
                return true;
            case json::parse_event_t::object_end:
                // A member left out holds a placeholder until here.
                if (bad)
                    for (auto it = parsed.begin(); it != parsed.end();)
                        it = it->is_discarded() ? parsed.erase(it) : ++it;
                return true;
            default:
                return true;
        }
    };
    try {
        // The scanner takes no text nested deeper than its own limit, far below this one.
        static_assert(json_detail::kScanDepth < kMaxDepth);
        if (nlohmann::detail::json_sax_dom_parser<json> dom(out); !bad && json_detail::ScanJson(text, dom))
            return Outcome::Ok;
        if (!bad && DeepestNesting(text) < static_cast<std::size_t>(kMaxDepth)) {
            out = json::parse(text.begin(), text.end());
            return Outcome::Ok;
        }
        out = json::parse(text.begin(), text.end(), callback);
    } catch (const json::out_of_range& e) {
        if (e.id != 406 || bad) throw;
        return Outcome::BadNumber;
    }
    return tooDeep ? Outcome::TooDeep : Outcome::Ok;
}

}  // namespace

std::optional<json> ParseJson(std::string_view text) {
    try {
        json j;
        Outcome outcome = Parse(text, nullptr, j);
        if (outcome == Outcome::BadNumber) {
            // One number out of range must not cost every other value of a saved text.
            const BadNumbers replaced = ReplaceBadNumbers(text);
            if (replaced.nulls.empty()) {
                Log::Warn("json: parse error: a number beyond the float range");
                return std::nullopt;
            }
            outcome = Parse(replaced.text, &replaced.nulls, j);
            if (outcome == Outcome::Ok)
                Log::Warn("json: numbers beyond the float range are left out (null in a list): {}", replaced.list);
        }
        if (outcome == Outcome::TooDeep) {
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
