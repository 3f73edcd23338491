#pragma once
// Reading the structured text columns of the tables ("40001|250", "40001|20|0.6,40006|5|0.8").
#include <optional>
#include <string_view>
#include <vector>

namespace gg::config_text {

/// The parts of `text` between the separators; empty parts are kept ("a||b" has three parts, "" has one).
std::vector<std::string_view> Split(std::string_view text, char separator);

/// A decimal 32-bit integer with an optional sign, surrounding blanks allowed; nullopt for anything else
/// ("", "abc", "12x", "1.5", a value out of range).
std::optional<int> ParseInt(std::string_view text);

/// The `index`-th "|"-separated part of `text` read with ParseInt; nullopt when it is missing or not a number.
std::optional<int> IntPart(std::string_view text, std::size_t index);

}  // namespace gg::config_text
