#pragma once
// PictureCode: the code points that name one colour picture. Most pictures are one code point; some are a sequence
// the picture font joins into one picture (a person with a job or a skin tone, joined by U+200D; a flag). Held inline,
// so render items carrying one stay cheap to copy and compare, and no table of sequences is shared between engines.
#include <array>
#include <compare>
#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class PictureCode {
public:
    /// The longest sequences in use (a kiss with two skin tones) have 10 code points.
    static constexpr std::size_t kMaxPoints = 10;
    static constexpr char32_t kJoiner = 0x200D;

    constexpr PictureCode() = default;
    /// One code point; 0 gives the empty code.
    constexpr explicit PictureCode(char32_t single) {
        if (single != 0) points_[size_++] = single;
    }

    /// Reads "U+1F354" or a sequence separated by spaces, "U+1F9D1 U+200D U+1F373" (the "U+" may be left out). Each
    /// must be a code point that can be drawn (not a control, a surrogate or past U+10FFFF), at most kMaxPoints of
    /// them, and a joiner must stand between two others. Empty, with `error` saying why, when the text is not such.
    static PictureCode Parse(std::string_view text, std::string& error);

    bool empty() const { return size_ == 0; }
    explicit operator bool() const { return size_ != 0; }
    std::size_t size() const { return size_; }
    std::span<const char32_t> points() const { return {points_.data(), size_}; }
    /// "U+1F9D1 U+200D U+1F373"; "" when empty.
    std::string ToString() const;

    // The unused points stay zero, so comparing every member orders and matches codes by their points.
    auto operator<=>(const PictureCode&) const = default;

private:
    std::array<char32_t, kMaxPoints> points_{};
    unsigned char size_ = 0;
};

/// Writes ToString() (test messages).
std::ostream& operator<<(std::ostream& os, const PictureCode& code);

}  // namespace engine
