#pragma once
// Bucket counts of the serializable collections, and the errors they raise.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace gg {

/// A failed collection operation; what() is one of the CollectionMessages texts (empty for a missing key).
class CollectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace CollectionMessages {
inline constexpr const char* InvalidOperation_EnumFailedVersion = "InvalidOperation_EnumFailedVersion";
inline constexpr const char* InvalidOperation_EnumOpCantHappen = "InvalidOperation_EnumOpCantHappen";
inline constexpr const char* ArgumentOutOfRange_Index = "ArgumentOutOfRange_Index";
inline constexpr const char* Argument_InvalidArrayType = "Argument_InvalidArrayType";
inline constexpr const char* NotSupported_ValueCollectionSet = "NotSupported_ValueCollectionSet";
inline constexpr const char* Arg_RankMultiDimNotSupported = "Arg_RankMultiDimNotSupported";
inline constexpr const char* Arg_ArrayPlusOffTooSmall = "Arg_ArrayPlusOffTooSmall";
inline constexpr const char* Arg_NonZeroLowerBound = "Arg_NonZeroLowerBound";
inline constexpr const char* NotSupported_KeyCollectionSet = "NotSupported_KeyCollectionSet";
inline constexpr const char* Arg_WrongType = "Arg_WrongType";
inline constexpr const char* ArgumentOutOfRange_NeedNonNegNum = "ArgumentOutOfRange_NeedNonNegNum";
inline constexpr const char* Arg_HTCapacityOverflow = "Arg_HTCapacityOverflow";
inline constexpr const char* Argument_AddingDuplicate = "Argument_AddingDuplicate";
}  // namespace CollectionMessages

namespace HashPrimes {

inline constexpr int MaxPrimeArrayLength = 2146435069;

namespace detail {
constexpr bool IsPrime(std::int64_t n) {
    if (n < 2) return false;
    for (std::int64_t d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}
// 3, 7, then each the smallest prime above 1.2 times the one before, up to 2050765853; then the largest array length.
inline const std::array<int, 104>& Table() {
    static const std::array<int, 104> table = [] {
        std::array<int, 104> t{};
        t[0] = 3;
        t[1] = 7;
        for (std::size_t i = 2; i + 1 < t.size(); ++i) {
            std::int64_t n = static_cast<std::int64_t>(t[i - 1]) * 6 / 5 + 1;
            while (!IsPrime(n)) ++n;
            t[i] = static_cast<int>(n);
        }
        t.back() = MaxPrimeArrayLength;
        return t;
    }();
    return table;
}
}  // namespace detail

inline const std::array<int, 104>& primes() {
    return detail::Table();
}

/// The first table prime not below `min`, or `min` itself above the table; a negative `min` fails.
inline int GetPrime(int min) {
    if (min < 0) throw CollectionError(CollectionMessages::Arg_HTCapacityOverflow);
    for (int p : primes())
        if (p >= min) return p;
    return min;
}

inline int GetMinPrime() {
    return primes().front();
}

/// The size after growth from `oldSize`: twice it, rounded up to a table prime, never past the largest array length.
inline int ExpandPrime(int oldSize) {
    const std::uint32_t doubled = 2u * static_cast<std::uint32_t>(oldSize);
    if (doubled > static_cast<std::uint32_t>(MaxPrimeArrayLength) && oldSize < MaxPrimeArrayLength)
        return MaxPrimeArrayLength;
    return GetPrime(static_cast<int>(doubled));
}

}  // namespace HashPrimes
}  // namespace gg
