#pragma once
// Turns the text fields of layout rows into numbers, flags, positions and look-at kinds.
//
// The plain readers throw std::invalid_argument (std::out_of_range for an integer beyond 32 bits) on text that is
// not a number: shipped layout text is expected to be right. Text that comes back from the preferences goes through
// the Try readers, which answer nullopt instead, so the caller can log and fall back.
#include <optional>
#include <string_view>

#include "data/LookAtStatus.h"
#include "engine/core/Math.h"

namespace gg::DataCollection {

struct DataChange {
    /// A decimal integer; surrounding blanks and a sign allowed. Empty text (a null field) gives 0.
    static int StringReturnInt(std::string_view str);
    /// "3.25" -> 3.25: the whole part plus the digits after the first "." over 10^digits; a later "." and what
    /// follows it are ignored. Text without "." reads as an integer. Empty text gives 0.
    static float StringReturnFloat(std::string_view str);
    /// False exactly for "0".
    static bool StringReturnBool(std::string_view str);
    static engine::Vector2 StringReturnVector2(std::string_view stringX, std::string_view stringY);
    /// The kind named exactly `status`; None when no kind has that name.
    static LookAtStatus GetLookAtStatus(std::string_view status);

    static std::optional<int> TryStringReturnInt(std::string_view str);
    static std::optional<float> TryStringReturnFloat(std::string_view str);
};

}  // namespace gg::DataCollection
