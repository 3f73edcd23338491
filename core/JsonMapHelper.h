#pragma once
// Typed reads of one value of a parsed JSON object, for records read by hand rather than through GG_JSON_FIELDS.
#include <string_view>

#include "engine/json/Json.h"

namespace gg {

struct JsonMapHelper {
    /// The value under `key` as a T; T's default when `dic` is not an object, lacks `key` or holds null there. A
    /// value of another type throws `engine::json::type_error`: the caller asked for the wrong type.
    template <class T>
    static T Get(const engine::json& dic, std::string_view key) {
        if (!dic.is_object()) return T{};
        const auto it = dic.find(key);
        if (it == dic.end() || it->is_null()) return T{};
        return it->template get<T>();
    }
};

}  // namespace gg
