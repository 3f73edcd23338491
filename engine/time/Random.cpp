/*
 * Produces all random values from one shared 256-bit state: integers, floats and shuffles each
 * draw from NextU64, so adding or reordering draws changes everything that follows for a given
 * seed.
 */
#include "engine/time/Random.h"

namespace engine {
namespace {
__extension__ typedef unsigned __int128 U128;
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::InitState(std::uint64_t seed) {
    // SplitMix advances `seed` by reference, so the four words differ and even seed 0 avoids the
    // all-zero state, which xoshiro cannot leave.
    for (auto& s : state_) s = SplitMix(seed);
}

// xoshiro256**: small, fast and the same on every platform (std distributions are not).
std::uint64_t Random::NextU64() {
    std::uint64_t* s = state_;
    std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened before subtracting, since the full int range would overflow an int.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The high half of the product scales the draw into [0, span): a draw of 2^63 with span 6
    // gives 3.
    auto r = static_cast<std::uint64_t>((static_cast<U128>(NextU64()) * span) >> 64);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(r));
}

float Random::value() {
    // 24 bits fit a float exactly, and dividing by 2^24 - 1 makes 1.0 reachable.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    float v = minInclusive + (maxInclusive - minInclusive) * value();
    // Rounding can push the result just past the maximum, so it is clamped.
    return v > maxInclusive && maxInclusive >= minInclusive ? maxInclusive : v;
}

}  // namespace engine
