#pragma once
// Hashes the serializable collections store: the same for a key on every run and platform, so a stored map still
// finds its keys when it is read back elsewhere.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace gg {

template <class T, class = void>
struct StableHash;

/// An integer (or enum) hashes to its own value, cut to 32 bits.
template <class T>
struct StableHash<T, std::enable_if_t<std::is_integral_v<T> || std::is_enum_v<T>>> {
    std::int32_t operator()(T value) const {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
    }
};

/// Text hashes by 32-bit FNV-1a over its bytes.
template <>
struct StableHash<std::string> {
    std::int32_t operator()(std::string_view text) const {
        std::uint32_t h = 2166136261u;
        for (unsigned char c : text) {
            h ^= c;
            h *= 16777619u;
        }
        return static_cast<std::int32_t>(h);
    }
};

}  // namespace gg
