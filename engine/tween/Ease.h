#pragma once
// Easing curves for tweens. The curves themselves come from tweeny; this maps our names onto them and pins the ends,
// so every curve answers exactly 0 at progress 0 and exactly 1 at progress 1 (tweeny's exponential curves stop a
// thousandth short).
#include <functional>

namespace engine {

enum class Ease {
    Unset,  // the tween's default: OutQuad for tweeners, Linear for sequences
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// A custom curve: progress in [0, 1] to eased progress (may leave [0, 1] to overshoot).
using EaseFunction = std::function<float(float)>;

/// Eased progress for `progress` in [0, 1] (clamped). Unset answers as OutQuad.
float EaseEvaluate(Ease ease, float progress);

}  // namespace engine
