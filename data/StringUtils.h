#pragma once
// Short texts for large amounts of money and goods: 1234 -> "1.23K", 1500000 -> "1.5M". The numbers are always
// written with "." as the decimal separator, whatever the device's locale.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace gg::DataCollection {

struct StringUtils {
    static constexpr std::array<std::string_view, 4> unitList{"", "K", "M", "B"};

    /// `digit` 0 gives whole units, 1 up to two decimals. Amounts below 1000 (negative ones included) and from
    /// 10^12 on are written as their plain digits. The unit is chosen before rounding: 999999 gives "1000K".
    static std::string FormatCurrency(std::int64_t num, int digit);
    /// Rounds halves up to `digits` * 2 decimals (p = 100^digits): Round(1.235, 1) = 1.24.
    static float Round(float value, int digits);
    /// A float as the platform writes one by default: up to 7 significant digits ("100", "0.15", "1E+07").
    static std::string PlainFloat(float value);
};

}  // namespace gg::DataCollection
