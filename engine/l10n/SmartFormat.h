#pragma once
// Arguments of localized strings and the formatting of "{0}"-style placeholders.
//
// A placeholder is "{index}" or "{index:format}" (the format is not applied, only the argument's text); "{{" and "}}"
// are literal braces. Text is formatted only when arguments are given, so an entry read without arguments comes out
// exactly as stored. A placeholder with no matching argument, or a malformed one, stays as written and is reported.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// An argument, held as the text it formats to: integers in decimal, floats in the shortest form that reads back
/// ("1.5", "2"), bools "True"/"False", a list of values as its elements joined with ", ".
class LocalizedArgument {
public:
    LocalizedArgument(std::string text) : text_(std::move(text)) {}     // NOLINT: arguments convert implicitly
    LocalizedArgument(const char* text) : text_(text ? text : "") {}    // NOLINT
    LocalizedArgument(std::string_view text) : text_(text) {}           // NOLINT
    LocalizedArgument(bool value) : text_(value ? "True" : "False") {}  // NOLINT
    template <class T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>, int> = 0>
    LocalizedArgument(T value) : text_(std::to_string(value)) {}  // NOLINT
    LocalizedArgument(float value);                               // NOLINT
    LocalizedArgument(double value);                              // NOLINT
    template <class T>
    LocalizedArgument(const std::vector<T>& values) {  // NOLINT
        for (std::size_t i = 0; i < values.size(); ++i) {
            if (i) text_ += ", ";
            text_ += LocalizedArgument(values[i]).text();
        }
    }

    const std::string& text() const { return text_; }
    bool operator==(const LocalizedArgument&) const = default;

private:
    std::string text_;
};

/// Formats `pattern` with `args`; `problem` (when given) receives a description of the first fault, else stays empty.
std::string SmartFormat(std::string_view pattern, const std::vector<LocalizedArgument>& args,
                        std::string* problem = nullptr);

}  // namespace engine
