/*
 * Turns the written form of a picture's code points into a PictureCode and back. Parse checks each
 * token as it reads it and the places of the joiners once all points are in; a failure at any step
 * gives back an empty code with the reason in `error`. ToString writes a form that Parse reads.
 */
#include "engine/render/PictureCode.h"

#include <fmt/format.h>
#include <algorithm>
#include <cctype>
#include <ostream>

namespace engine {

namespace {

// Zero fails too, so a parsed point never looks like the zeros that fill unused places.
bool Drawable(unsigned long v) {
    return v >= 0x20 && v <= 0x10FFFF && !(v >= 0xD800 && v <= 0xDFFF);
}

// True for an empty string, so Parse tests for that itself.
bool IsHex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

}  // namespace

PictureCode PictureCode::Parse(std::string_view text, std::string& error) {
    PictureCode code;
    std::size_t pos = 0;
    while (true) {
        pos = text.find_first_not_of(" \t", pos);
        if (pos == std::string_view::npos) break;
        // The last token has no blank after it: npos becomes the text's size.
        const std::size_t end = std::min(text.find_first_of(" \t", pos), text.size());
        const std::string_view token = text.substr(pos, end - pos);
        pos = end;
        std::string_view hex = token;
        // A bare "U+" is too short to be stripped, and then fails as hex.
        if (hex.size() > 2 && (hex[0] == 'U' || hex[0] == 'u') && hex[1] == '+') hex.remove_prefix(2);
        if (hex.empty() || hex.size() > 6 || !IsHex(hex)) {
            // Only its start: the text may be anything, of any length.
            error = fmt::format("\"{}\" is not a code point", token.substr(0, 24));
            return {};
        }
        // Six hex digits at most, so stoul can neither overflow nor throw.
        const unsigned long v = std::stoul(std::string(hex), nullptr, 16);
        if (!Drawable(v)) {
            error = fmt::format("{} cannot be drawn", token);
            return {};
        }
        // Tested before the write, so the array is never overrun.
        if (code.size_ == kMaxPoints) {
            error = fmt::format("more than {} code points", kMaxPoints);
            return {};
        }
        code.points_[code.size_++] = static_cast<char32_t>(v);
    }
    if (code.empty()) {
        error = "no code point";
        return {};
    }
    const auto pts = code.points();
    for (std::size_t i = 0; i < pts.size(); ++i) {
        if (pts[i] != kJoiner) continue;
        if (i == 0 || i + 1 == pts.size() || pts[i + 1] == kJoiner) {
            error = "a joiner U+200D stands at an end or beside another";
            return {};
        }
    }
    return code;
}

std::string PictureCode::ToString() const {
    std::string out;
    for (char32_t p : points()) {
        if (!out.empty()) out += ' ';
        out += fmt::format("U+{:04X}", static_cast<std::uint32_t>(p));
    }
    return out;
}

std::ostream& operator<<(std::ostream& os, const PictureCode& code) {
    return os << code.ToString();
}

}  // namespace engine
