/*
 * Cuts table text into views and reads integers from them: IntPart splits at "|", picks one part
 * and hands it to ParseInt. The views from Split point into the caller's characters, so that text
 * must outlive them.
 */
#include "data/config/ConfigText.h"

#include <charconv>

namespace gg::config_text {

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::optional<int> ParseInt(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    // from_chars accepts a minus but no plus, so one plus is dropped here: "+5" reads 5, while
    // "+-5" keeps its plus and is refused.
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // An end short of the text means leftover characters: "12x" parses 12, stops at the x and is
    // refused.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::optional<int> IntPart(std::string_view text, std::size_t index) {
    const std::vector<std::string_view> parts = Split(text, '|');
    if (index >= parts.size()) return std::nullopt;
    return ParseInt(parts[index]);
}

}  // namespace gg::config_text
