#include "data/StringUtils.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace gg::DataCollection {

namespace {
std::string ShortestText(float value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}
}  // namespace

float StringUtils::Round(float value, int digits) {
    const float p = std::pow(100.0f, static_cast<float>(digits));
    // Separate statements keep the compiler from fusing the multiply and add, which would change the halves.
    const float scaled = value * p;
    const float shifted = scaled + 0.5f;
    const float floored = std::floor(shifted);
    // The whole part is meant to be held in 32 bits; one that does not fit stays a float rather than wrapping.
    if (floored >= -2147483648.0f && floored < 2147483648.0f) return static_cast<float>(static_cast<int>(floored)) / p;
    return floored / p;
}

std::string StringUtils::PlainFloat(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.7G", static_cast<double>(value));
    return buffer;
}

std::string StringUtils::FormatCurrency(std::int64_t num, int digit) {
    if (num < 1000) return std::to_string(num);
    float x = static_cast<float>(num);
    std::size_t i = 0;
    while (x >= 1000.0f) {
        x = x / 1000.0f;
        ++i;
    }
    if (i >= unitList.size()) return std::to_string(num);
    return ShortestText(Round(x, digit)) + std::string(unitList[i]);
}

}  // namespace gg::DataCollection
