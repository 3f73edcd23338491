/*
 * Holds two to four items in one std::tuple, which equality, hashing and printing all read. The
 * constructors are protected, so values are made through a derived class. Hashing needs a
 * StableHash for each item type, printing needs operator<<, and a type lacking either fails to
 * compile only when that method is used.
 */
#pragma once
// Small tuples of two, three or four items that compare by their items and print as "(a, b)".
#include <cstdint>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "data/collections/StableHash.h"

namespace gg {

template <class... T>
class SerializableTuple {
    static_assert(sizeof...(T) >= 2 && sizeof...(T) <= 4, "tuples hold two to four items");

public:
    virtual ~SerializableTuple() = default;

    template <std::size_t I>
    const auto& Item() const {
        return std::get<I>(items_);
    }
    const auto& Item1() const { return Item<0>(); }
    const auto& Item2() const { return Item<1>(); }

    bool Equals(const SerializableTuple& other) const { return items_ == other.items_; }

    /// 32-bit wrapping: h2 ^ h1*33; h3 ^ (h2 ^ h1*33)*33; (h2 ^ h1*33)*33 ^ h3*33 ^ h4.
    std::int32_t GetHashCode() const {
        const auto h = [this]<std::size_t I>() {
            using Item = std::tuple_element_t<I, std::tuple<T...>>;
            // Unsigned, so the multiplications below wrap instead of overflowing a signed int.
            return static_cast<std::uint32_t>(StableHash<Item>{}(std::get<I>(items_)));
        };
        // Items 1 and 2 give 2 ^ 33 = 35; a third item 3 gives 3 ^ (35 * 33) = 1152. Order
        // matters: 2 and 1 give 67.
        const std::uint32_t two = h.template operator()<1>() ^ (h.template operator()<0>() * 33u);
        if constexpr (sizeof...(T) == 2) {
            return static_cast<std::int32_t>(two);
        } else if constexpr (sizeof...(T) == 3) {
            return static_cast<std::int32_t>(h.template operator()<2>() ^ (two * 33u));
        } else {
            return static_cast<std::int32_t>((two * 33u) ^ (h.template operator()<2>() * 33u) ^
                                             h.template operator()<3>());
        }
    }

    std::string ToString() const {
        std::ostringstream out;
        out << '(';
        std::apply(
            [&out](const auto&... item) {
                // Empty for the first item only; the fold runs left to right.
                const char* sep = "";
                ((out << sep << item, sep = ", "), ...);
            },
            items_);
        out << ')';
        return out.str();
    }

protected:
    SerializableTuple() = default;
    explicit SerializableTuple(T... items) : items_(std::move(items)...) {}

private:
    std::tuple<T...> items_;
};

}  // namespace gg
