/*
 * Turns argument values into text and puts them into numbered placeholders. SmartFormat scans the
 * pattern once from left to right, and inserted text is not scanned again, so braces inside an
 * argument stay as they are. Faulty input does not stop the result: the text is kept and the first
 * fault reported.
 */
#include "engine/l10n/SmartFormat.h"

#include <charconv>
#include <cmath>

namespace engine {

namespace {
template <class F>
std::string Shortest(F value) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buf[64];
    // Without a precision, to_chars writes the fewest digits that read back in the same type. The
    // float overload therefore gives "0.1" for 0.1f, where widening to double first would expose
    // extra digits.
    auto [end, ec] = std::to_chars(buf, buf + sizeof(buf), value);
    return ec == std::errc() ? std::string(buf, end) : std::string();
}
}  // namespace

LocalizedArgument::LocalizedArgument(float value) : text_(Shortest(value)) {}
LocalizedArgument::LocalizedArgument(double value) : text_(Shortest(value)) {}

std::string SmartFormat(std::string_view pattern, const std::vector<LocalizedArgument>& args, std::string* problem) {
    if (problem) problem->clear();
    auto report = [&](std::string what) {
        if (problem && problem->empty()) *problem = std::move(what);
    };
    std::string out;
    out.reserve(pattern.size());
    std::size_t i = 0;
    while (i < pattern.size()) {
        const char c = pattern[i];
        if (c == '}') {
            if (i + 1 < pattern.size() && pattern[i + 1] == '}')
                ++i;
            else
                report("a lone '}'");
            out.push_back('}');
            ++i;
            continue;
        }
        if (c != '{') {
            out.push_back(c);
            ++i;
            continue;
        }
        if (i + 1 < pattern.size() && pattern[i + 1] == '{') {
            out.push_back('{');
            i += 2;
            continue;
        }
        const std::size_t close = pattern.find('}', i + 1);
        if (close == std::string_view::npos) {
            report("a '{' that is never closed");
            out.append(pattern.substr(i));
            break;
        }
        const std::string_view inside = pattern.substr(i + 1, close - i - 1);
        // For "{0:N2}" the inside is "0:N2" and the index text "0"; without a colon, find gives
        // npos and the whole inside is taken.
        const std::string_view indexText = inside.substr(0, inside.find(':'));
        std::size_t index = 0;
        auto [end, ec] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
        // The end test refuses trailing characters, as in "1a"; a minus sign fails because the
        // index type is unsigned, and a number too large for it sets ec.
        if (indexText.empty() || ec != std::errc() || end != indexText.data() + indexText.size()) {
            report("placeholder '{" + std::string(inside) + "}' is not an argument index");
            out.append(pattern.substr(i, close - i + 1));
        } else if (index >= args.size()) {
            report("placeholder '{" + std::string(inside) + "}' has no argument (" + std::to_string(args.size()) +
                   " given)");
            out.append(pattern.substr(i, close - i + 1));
        } else {
            out.append(args[index].text());
        }
        i = close + 1;
    }
    return out;
}

}  // namespace engine
