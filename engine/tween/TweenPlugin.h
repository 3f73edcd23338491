#pragma once
// What a tweener animates. The manager decides when and how far (time, loops, ease); a plugin reads the start value
// when the tween starts and writes the value for an eased progress. Plugins never see a dead target: the manager
// checks the tween's target and owner refs before every write.
#include <cmath>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/Math.h"

namespace engine::detail {

class TweenPlugin {
public:
    virtual ~TweenPlugin() = default;
    /// Reads the start value. With `relative` the end is an offset from it; with `from` start and end swap and the
    /// start is written at once.
    virtual void Capture(bool relative, bool from) = 0;
    /// Writes the value at eased progress `e` (exactly 1 at the end of a cycle) of cycle `cycle`; cycle counts only for
    /// incremental loops and is 0 otherwise.
    virtual void Apply(float e, int cycle) = 0;
};

// Arithmetic on the value types a tween can carry.
inline float TweenAdd(float a, float b) {
    return a + b;
}
inline double TweenAdd(double a, double b) {
    return a + b;
}
inline int TweenAdd(int a, int b) {
    return a + b;
}
inline Vector2 TweenAdd(Vector2 a, Vector2 b) {
    return a + b;
}
inline Vector3 TweenAdd(const Vector3& a, const Vector3& b) {
    return a + b;
}
inline Color TweenAdd(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
inline float TweenSub(float a, float b) {
    return a - b;
}
inline double TweenSub(double a, double b) {
    return a - b;
}
inline int TweenSub(int a, int b) {
    return a - b;
}
inline Vector2 TweenSub(Vector2 a, Vector2 b) {
    return a - b;
}
inline Vector3 TweenSub(const Vector3& a, const Vector3& b) {
    return a - b;
}
inline Color TweenSub(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
/// start + change * k.
inline float TweenBlend(float s, float c, float k) {
    return s + c * k;
}
inline double TweenBlend(double s, double c, float k) {
    return s + c * static_cast<double>(k);
}
/// Ints round half to even, as RoundToInt does, so a tweened counter and a rounded float show the same number.
inline int TweenBlend(int s, int c, float k) {
    return static_cast<int>(std::nearbyint(static_cast<double>(s) + static_cast<double>(c) * k));
}
inline Vector2 TweenBlend(Vector2 s, Vector2 c, float k) {
    return s + c * k;
}
inline Vector3 TweenBlend(const Vector3& s, const Vector3& c, float k) {
    return s + c * k;
}
inline Color TweenBlend(const Color& s, const Color& c, float k) {
    return {s.r + c.r * k, s.g + c.g * k, s.b + c.b * k, s.a + c.a * k};
}

template <class T>
inline constexpr bool kTweenable = std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, int> ||
                                   std::is_same_v<T, Vector2> || std::is_same_v<T, Vector3> || std::is_same_v<T, Color>;

/// A value read and written through a getter and a setter.
template <class T>
class ValuePlugin final : public TweenPlugin {
public:
    ValuePlugin(std::function<T()> get, std::function<void(T)> set, T end)
        : get_(std::move(get)), set_(std::move(set)), endInput_(end) {}

    void Capture(bool relative, bool from) override {
        const T current = get_ ? get_() : T{};
        const T target = relative ? TweenAdd(current, endInput_) : endInput_;
        start_ = from ? target : current;
        end_ = from ? current : target;
        change_ = TweenSub(end_, start_);
        if (from && set_) set_(start_);
    }
    void Apply(float e, int cycle) override {
        if (!set_) return;
        // The ends are written as captured, so a tween lands exactly on its end value.
        if (cycle == 0 && e == 0.0f) {
            set_(start_);
        } else if (e == 1.0f) {
            set_(cycle == 0 ? end_ : TweenBlend(end_, change_, static_cast<float>(cycle)));
        } else {
            set_(TweenBlend(start_, change_, static_cast<float>(cycle) + e));
        }
    }

private:
    std::function<T()> get_;
    std::function<void(T)> set_;
    T endInput_;
    T start_{}, end_{}, change_{};
};

/// A plugin that writes nothing: delayed calls and tweens that only drive callbacks.
class EmptyPlugin final : public TweenPlugin {
public:
    void Capture(bool, bool) override {}
    void Apply(float, int) override {}
};

}  // namespace engine::detail
