#pragma once
// The project's JSON type and the record serializers built on it.
//
// Every file that converts values to or from JSON includes this header rather than <nlohmann/json.hpp>: the
// std::optional serializer below must be the same in every translation unit.
//
// Records declare their members once, for both directions:
//     struct Recipe { int id = 0; float speed = 1.0f; std::vector<int> steps; };
//     GG_JSON_FIELDS(Recipe, id, speed, steps);        // beside the type, in its namespace
// Writing emits the members in the listed order under their own names. Reading is lenient: a missing member keeps
// the value it had (the constructor's), an unknown member is ignored, null reads as an empty list, map or string, as
// nullopt, and leaves a nested record as it is; a member of the wrong type (null for a number or a bool included)
// keeps its value. The wrong members of one read are named in a single logged warning. A record read never throws.
#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

/// Keeps members in insertion order and stores non-integers as float, so a float reads back exactly and is written
/// as its shortest text ("0.45000002", "1.0"). Integers keep 64 bits.
using json =
    nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;
using Json = json;

}  // namespace engine

NLOHMANN_JSON_NAMESPACE_BEGIN
// nlohmann 3.11.2 has no std::optional support: nullopt is written as null, and null reads back as nullopt.
template <typename T>
struct adl_serializer<std::optional<T>> {
    template <typename J>
    static void to_json(J& j, const std::optional<T>& o) {
        if (o)
            j = *o;
        else
            j = nullptr;
    }
    template <typename J>
    static void from_json(const J& j, std::optional<T>& o) {
        if (j.is_null())
            o.reset();
        else
            o = j.template get<T>();
    }
};
NLOHMANN_JSON_NAMESPACE_END

namespace engine::json_detail {

// Bookkeeping of one lenient read: the path to the value being read and the problems found, logged as one warning
// when the outermost read ends. Kept per thread. The outermost scope's label names the read in that warning.
class ReadScope {
public:
    explicit ReadScope(const char* what);
    ~ReadScope();
    ReadScope(const ReadScope&) = delete;
    ReadScope& operator=(const ReadScope&) = delete;
};

class PathStep {
public:
    explicit PathStep(std::string_view member);
    explicit PathStep(std::size_t index);
    PathStep(std::string_view key, bool isMapKey);
    ~PathStep();
    PathStep(const PathStep&) = delete;
    PathStep& operator=(const PathStep&) = delete;
};

/// Notes that the value at the current path was left as it was: it is `found` (a JSON type name or a value), the
/// reader wanted `expected`.
void Report(std::string_view found, std::string_view expected);

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsVector : std::false_type {};
template <typename T, typename A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsStringMap : std::false_type {};
template <typename T, typename C, typename A>
struct IsStringMap<std::map<std::string, T, C, A>> : std::true_type {};

/// A type declared with GG_JSON_FIELDS or GG_JSON_FIELDS_INTRUSIVE.
template <typename T>
concept Record = requires(const T* p) {
    { gg_json_record_name(p) } -> std::convertible_to<const char*>;
};

template <typename T>
constexpr const char* ReadLabel() {
    if constexpr (Record<T>)
        return gg_json_record_name(static_cast<const T*>(nullptr));
    else
        return "value";
}

template <typename J>
std::string ValueText(const J& j) {
    return j.is_number() ? j.dump() : std::string(j.type_name());
}

template <typename J, typename T>
bool ReadInteger(const J& j, T& out) {
    using Limits = std::numeric_limits<T>;
    const auto lo = static_cast<std::int64_t>(Limits::min());
    const auto hi = static_cast<std::uint64_t>(Limits::max());
    auto fail = [&] {
        Report(ValueText(j),
               "an integer from " + std::to_string(Limits::min() + 0) + " to " + std::to_string(Limits::max() + 0));
        return false;
    };
    if (j.is_number_unsigned()) {
        const auto v = j.template get<std::uint64_t>();
        if (v > hi) return fail();
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_integer()) {
        const auto v = j.template get<std::int64_t>();
        if (v < lo || (v > 0 && static_cast<std::uint64_t>(v) > hi)) return fail();
        out = static_cast<T>(v);
        return true;
    }
    if (j.is_number_float()) {
        // Other writers may put 3.0 for an integer; a fraction or a value out of range is refused.
        const double v = j.template get<double>();
        const double top = std::ldexp(1.0, Limits::digits);  // exclusive upper bound, exact
        if (!std::isfinite(v) || v != std::trunc(v) || v < static_cast<double>(Limits::min()) || v >= top)
            return fail();
        out = static_cast<T>(v);
        return true;
    }
    return fail();
}

/// Reads `j` into `out`. On false `out` is unchanged and the problem has been reported. Never throws (apart from
/// running out of memory).
template <typename J, typename T>
bool ReadValue(const J& j, T& out) {
    if constexpr (IsOptional<T>::value) {
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename T::value_type v = out.value_or(typename T::value_type{});
        if (!ReadValue(j, v)) return false;
        out = std::move(v);
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_string()) {
            Report(ValueText(j), "string");
            return false;
        }
        out = j.template get_ref<const std::string&>();
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_array()) {
            Report(ValueText(j), "array");
            return false;
        }
        T items;
        items.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            PathStep step(i);
            typename T::value_type v{};
            if (!ReadValue(j[i], v)) return false;
            items.push_back(std::move(v));
        }
        out = std::move(items);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (j.is_null()) {
            out.clear();
            return true;
        }
        if (!j.is_object()) {
            Report(ValueText(j), "object");
            return false;
        }
        T items;
        for (const auto& item : j.items()) {
            PathStep step(item.key(), true);
            typename T::mapped_type v{};
            if (!ReadValue(item.value(), v)) return false;
            items.insert_or_assign(item.key(), std::move(v));
        }
        out = std::move(items);
        return true;
    } else if constexpr (Record<T>) {
        if (j.is_null()) return true;
        if (!j.is_object()) {
            Report(ValueText(j), "object");
            return false;
        }
        from_json(j, out);  // the record's own lenient reader
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!j.is_boolean()) {
            Report(ValueText(j), "boolean");
            return false;
        }
        out = j.template get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> v{};
        if (!ReadInteger(j, v)) return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!j.is_number()) {
            Report(ValueText(j), "number");
            return false;
        }
        out = j.template get<T>();
        return true;
    } else {
        // Anything else goes through nlohmann's own conversions, which throw on a mismatch.
        try {
            T v = out;
            j.get_to(v);
            out = std::move(v);
            return true;
        } catch (const std::exception& e) {
            Report(ValueText(j), e.what());
            return false;
        }
    }
}

/// Reads member `name` of the object `j` into `field` when it is there.
template <typename J, typename T>
void ReadMember(const J& j, std::string_view name, T& field) {
    auto it = j.find(name);
    if (it == j.end()) return;
    PathStep step(name);
    ReadValue(*it, field);
}

/// The start of a record read: false when `j` holds no members to read (null, or reported as the wrong type).
template <typename J>
bool BeginRecord(const J& j) {
    if (j.is_object()) return true;
    if (!j.is_null()) Report(ValueText(j), "object");
    return false;
}

}  // namespace engine::json_detail

#define GG_JSON_DETAIL_TO(field) gg_json_j[#field] = gg_json_t.field;
#define GG_JSON_DETAIL_FROM(field) ::engine::json_detail::ReadMember(gg_json_j, #field, gg_json_t.field);

#define GG_JSON_DETAIL_FUNCTIONS(prefix, Type, ...)                                               \
    template <typename J, std::enable_if_t<::nlohmann::detail::is_basic_json<J>::value, int> = 0> \
    prefix void to_json(J& gg_json_j, const Type& gg_json_t) {                                    \
        gg_json_j = J::object();                                                                  \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GG_JSON_DETAIL_TO, __VA_ARGS__))                 \
    }                                                                                             \
    template <typename J, std::enable_if_t<::nlohmann::detail::is_basic_json<J>::value, int> = 0> \
    prefix void from_json(const J& gg_json_j, Type& gg_json_t) {                                  \
        ::engine::json_detail::ReadScope gg_json_scope(#Type);                                    \
        if (!::engine::json_detail::BeginRecord(gg_json_j)) return;                               \
        NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(GG_JSON_DETAIL_FROM, __VA_ARGS__))               \
    }                                                                                             \
    prefix constexpr const char* gg_json_record_name(const Type*) {                               \
        return #Type;                                                                             \
    }                                                                                             \
    static_assert(true)

/// Declares a record's JSON members, in writing order; use it in the record's namespace, after the type, followed
/// by a semicolon. Every listed member must be public.
#define GG_JSON_FIELDS(Type, ...) GG_JSON_DETAIL_FUNCTIONS(inline, Type, __VA_ARGS__)

/// The same inside the class, for records with private members.
#define GG_JSON_FIELDS_INTRUSIVE(Type, ...) GG_JSON_DETAIL_FUNCTIONS(friend, Type, __VA_ARGS__)

namespace engine {

/// Parses `text`; on malformed or too deeply nested input logs the reason and returns nullopt. Never throws. A number
/// beyond the float range is logged and left out of its object (a lenient read then keeps that member's value), or
/// read as null in a list; the rest of the text is kept.
std::optional<json> ParseJson(std::string_view text);

/// Reads a value leniently (see the top of this file), starting from a default-constructed T.
template <typename T>
T FromJson(const json& j) {
    T out{};
    json_detail::ReadScope scope(json_detail::ReadLabel<T>());
    json_detail::ReadValue(j, out);
    return out;
}

/// Parses `text` and reads it into `out`, whose current members stand for the missing ones. Returns false, with a
/// logged message, when the text is not JSON or its top value is not of T's kind; `out` is then left as it was.
template <typename T>
bool FromJsonText(std::string_view text, T& out) {
    auto j = ParseJson(text);
    if (!j) return false;
    json_detail::ReadScope scope(json_detail::ReadLabel<T>());
    return json_detail::ReadValue(*j, out);
}

/// Dumps with the project's json type; `indent` < 0 gives one line. Invalid UTF-8 in strings is replaced by U+FFFD
/// rather than thrown.
std::string DumpJson(const json& j, int indent = -1);

template <typename T>
std::string ToJsonText(const T& value, int indent = -1) {
    return DumpJson(json(value), indent);
}

/// The text the dumper writes for `value` ("0.45000002", "1.0", "1e+06"); "nan", "inf" and "-inf" where the dumper
/// writes null.
std::string FloatText(float value);

}  // namespace engine
