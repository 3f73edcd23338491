#pragma once
// JSON helpers of the SDK layer (compact or indented text, Base64-wrapped JSON) and the persistent random user id.
#include <optional>
#include <string>
#include <string_view>

#include "engine/crypto/Base64.h"
#include "engine/json/Json.h"

namespace gg {

class JsonHelper {
public:
    /// Removes U+FEFF from both ends.
    static std::string TrimBom(std::string_view text);

    template <class T>
    static std::string JsonSerialize(const T& value, bool isIntend) {
        return engine::ToJsonText(value, isIntend ? 4 : -1);
    }
    /// Compact JSON as the Base64 of its UTF-8 bytes; "" on any error.
    template <class T>
    static std::string JsonSerializeWithBase64(const T& value) {
        try {
            const std::string text = engine::ToJsonText(value);
            return engine::crypto::Base64Encode({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
        } catch (const std::exception&) {
            return "";
        }
    }
    /// The T in `json` (BOM trimmed), or nullopt when the text is not JSON of T's kind.
    template <class T>
    static std::optional<T> JsonDeserialize(std::string_view json) {
        T out{};
        if (!engine::FromJsonText(TrimBom(json), out)) return std::nullopt;
        return out;
    }
    template <class T>
    static std::optional<T> JsonDeserializeWithBase64(std::string_view b) {
        auto bytes = engine::crypto::Base64Decode(TrimBom(b));
        if (!bytes) return std::nullopt;
        return JsonDeserialize<T>(std::string(bytes->begin(), bytes->end()));
    }

    /// The player preference "player-uuid", made once from the platform prefix and 32 lower-case hex digits.
    static std::string GetRandomUserId();
};

}  // namespace gg
