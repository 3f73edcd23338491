#pragma once
// One seeded generator for all game chance, so a run with the same seed repeats exactly.
#include <cstdint>
#include <vector>

namespace engine {

class Random {
public:
    static void InitState(std::uint64_t seed);
    /// Integer in [minInclusive, maxExclusive); returns min when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    /// Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    /// Float in [0, 1].
    static float value();
    static std::uint64_t NextU64();

    template <class T>
    static void Shuffle(std::vector<T>& v) {
        for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Range(0, i + 1)]);
    }

private:
    inline static std::uint64_t state_[4] = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull,
                                             0x2545F4914F6CDD1Dull};
};

}  // namespace engine
