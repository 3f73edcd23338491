/*
 * Two internal parsers, ParseInt and ParseFloat, do the reading and report failure as a value. The
 * public plain readers turn that failure into an exception, the Try readers into nullopt, so both
 * families accept exactly the same text. ParseFloat uses ParseInt for its whole part and thereby
 * shares its handling of blanks, signs and empty text.
 */
#include "data/DataChange.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace gg::DataCollection {

namespace {

std::string_view Trim(std::string_view s) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const auto first = s.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(blanks);
    return s.substr(first, last - first + 1);
}

enum class IntResult { Ok, NotANumber, OutOfRange };

IntResult ParseInt(std::string_view str, int& out) {
    // Only truly empty text counts as 0; text made of blanks alone is trimmed to nothing below and
    // is not a number.
    if (str.empty()) {
        out = 0;
        return IntResult::Ok;
    }
    std::string_view t = Trim(str);
    bool negative = false;
    if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
        negative = t.front() == '-';
        t.remove_prefix(1);
    }
    // The sign is already gone, so this also refuses a second one ("+-5") or a blank after it ("-
    // 5").
    if (t.empty() || t.front() < '0' || t.front() > '9') return IntResult::NotANumber;
    std::uint64_t magnitude = 0;
    auto [ptr, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
    if (ec == std::errc::result_out_of_range) return IntResult::OutOfRange;
    if (ec != std::errc{} || ptr != t.data() + t.size()) return IntResult::NotANumber;
    // The negative side reaches one further: 2147483648 passes only with a minus sign.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 31 : (std::uint64_t{1} << 31) - 1;
    if (magnitude > limit) return IntResult::OutOfRange;
    // Negated in 64 bits, because 2147483648 does not fit an int before the sign is applied.
    out = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
    return IntResult::Ok;
}

std::optional<float> ParseFloat(std::string_view str) {
    const auto dot = str.find('.');
    if (dot == std::string_view::npos) {
        int whole = 0;
        if (ParseInt(str, whole) != IntResult::Ok) return std::nullopt;
        return static_cast<float>(whole);
    }
    const std::string_view wholeText = str.substr(0, dot);
    std::string_view fraction = str.substr(dot + 1);
    if (const auto next = fraction.find('.'); next != std::string_view::npos) fraction = fraction.substr(0, next);
    int whole = 0;
    // An empty whole part reads as 0, so ".5" gives 0.5, whereas "5." fails at the empty fraction
    // below.
    if (ParseInt(wholeText, whole) != IntResult::Ok) return std::nullopt;
    fraction = Trim(fraction);
    if (fraction.empty()) return std::nullopt;
    // The digits over 10^digits; beyond 18 digits nothing changes a float.
    std::uint64_t digits = 0;
    int counted = 0;
    for (char c : fraction) {
        if (c < '0' || c > '9') return std::nullopt;
        // Eighteen digits fit in 64 bits. The counter stops together with the digits so the
        // divisor matches, while later characters are still checked.
        if (counted < 18) {
            digits = digits * 10 + static_cast<std::uint64_t>(c - '0');
            ++counted;
        }
    }
    const double part = static_cast<double>(digits) / std::pow(10.0, counted);
    const double magnitude = std::fabs(static_cast<double>(whole)) + part;
    // The sign comes from the text because "-0.5" has the whole part 0, which has lost it. For
    // "-3.25" the magnitude is 3 + 25 / 100, then negated.
    const bool negative = wholeText.find('-') != std::string_view::npos;
    return static_cast<float>(negative ? -magnitude : static_cast<double>(whole) + part);
}

}  // namespace

int DataChange::StringReturnInt(std::string_view str) {
    int value = 0;
    switch (ParseInt(str, value)) {
        case IntResult::Ok:
            return value;
        case IntResult::OutOfRange:
            throw std::out_of_range("not a 32-bit integer: \"" + std::string(str) + "\"");
        case IntResult::NotANumber:
            break;
    }
    throw std::invalid_argument("not an integer: \"" + std::string(str) + "\"");
}

float DataChange::StringReturnFloat(std::string_view str) {
    if (auto value = ParseFloat(str)) return *value;
    // A whole part beyond 32 bits ends here too, so this reader throws one exception type for
    // either failure.
    throw std::invalid_argument("not a number: \"" + std::string(str) + "\"");
}

bool DataChange::StringReturnBool(std::string_view str) {
    // The comparison is exact: empty text and "00" are true.
    return str != "0";
}

engine::Vector2 DataChange::StringReturnVector2(std::string_view stringX, std::string_view stringY) {
    return {StringReturnFloat(stringX), StringReturnFloat(stringY)};
}

LookAtStatus DataChange::GetLookAtStatus(std::string_view status) {
    return LookAtStatusFromName(status);
}

std::optional<int> DataChange::TryStringReturnInt(std::string_view str) {
    int value = 0;
    if (ParseInt(str, value) != IntResult::Ok) return std::nullopt;
    return value;
}

std::optional<float> DataChange::TryStringReturnFloat(std::string_view str) {
    return ParseFloat(str);
}

}  // namespace gg::DataCollection
