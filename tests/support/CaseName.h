#pragma once
// Names the cases of a parameterised suite in test listings: the case's index, then its printed value (a PrintTo,
// a string, a number) reduced to letters, digits and underscores. A value gtest can only print as raw bytes adds
// nothing but the index: its bytes (padding, pointers) change from build to build, and so would the name.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace testsupport {

struct CaseName {
    static constexpr std::size_t kMaxValueLength = 48;

    template <class T>
    std::string operator()(const ::testing::TestParamInfo<T>& info) const {
        std::string name = std::to_string(info.index);
        std::string printed = ::testing::PrintToString(info.param);
        if (printed.find("-byte object <") != std::string::npos) return name;
        std::string value;
        for (std::size_t i = 0; i < printed.size() && value.size() < kMaxValueLength; ++i) {
            unsigned char c = static_cast<unsigned char>(printed[i]);
            if (std::isalnum(c) && c < 0x80) {
                value += static_cast<char>(c);
            } else if (c == '-' && (i == 0 || !std::isalnum(static_cast<unsigned char>(printed[i - 1]))) &&
                       i + 1 < printed.size() && std::isdigit(static_cast<unsigned char>(printed[i + 1]))) {
                if (!value.empty() && value.back() != '_') value += '_';
                value += "minus";  // a sign tells cases apart that differ only by it
            } else if (!value.empty() && value.back() != '_') {
                value += '_';
            }
        }
        while (!value.empty() && value.back() == '_') value.pop_back();
        return value.empty() ? name : name + "_" + value;
    }
};

}  // namespace testsupport
