/*
 * Turns an Ease value and a progress into an eased progress by running the matching tweeny curve
 * from 0 to 1. EaseEvaluate keeps no state: it settles input at or beyond the ends first, then one
 * switch picks the curve.
 */
#include "engine/tween/Ease.h"

// tweeny 3's headers use the fixed-width integer types without including their header.
#include <tweeny/easing.h>
#include <cstdint>

namespace engine {

namespace {
// A template because tweeny gives each easing its own type. With start 0 and end 1 the result is
// the eased progress itself.
template <class Curve>
float Run(const Curve& curve, float p) {
    return curve.run(p, 0.0f, 1.0f);
}
}  // namespace

float EaseEvaluate(Ease ease, float p) {
    if (!(p > 0.0f)) return 0.0f;  // also catches NaN
    // From here on p lies strictly between 0 and 1.
    if (p >= 1.0f) return 1.0f;
    using E = tweeny::easing;
    switch (ease) {
        case Ease::Linear:
            return p;
        case Ease::InSine:
            return Run(E::sinusoidalIn, p);
        case Ease::OutSine:
            return Run(E::sinusoidalOut, p);
        case Ease::InOutSine:
            return Run(E::sinusoidalInOut, p);
        // At p = 0.5 the quadratic curves give 0.25 for In, 0.75 for Out and 0.5 for InOut.
        case Ease::InQuad:
            return Run(E::quadraticIn, p);
        case Ease::Unset:
        case Ease::OutQuad:
            return Run(E::quadraticOut, p);
        case Ease::InOutQuad:
            return Run(E::quadraticInOut, p);
        case Ease::InCubic:
            return Run(E::cubicIn, p);
        case Ease::OutCubic:
            return Run(E::cubicOut, p);
        case Ease::InOutCubic:
            return Run(E::cubicInOut, p);
        case Ease::InQuart:
            return Run(E::quarticIn, p);
        case Ease::OutQuart:
            return Run(E::quarticOut, p);
        case Ease::InOutQuart:
            return Run(E::quarticInOut, p);
        case Ease::InQuint:
            return Run(E::quinticIn, p);
        case Ease::OutQuint:
            return Run(E::quinticOut, p);
        case Ease::InOutQuint:
            return Run(E::quinticInOut, p);
        case Ease::InExpo:
            return Run(E::exponentialIn, p);
        case Ease::OutExpo:
            return Run(E::exponentialOut, p);
        case Ease::InOutExpo:
            return Run(E::exponentialInOut, p);
        case Ease::InCirc:
            return Run(E::circularIn, p);
        case Ease::OutCirc:
            return Run(E::circularOut, p);
        case Ease::InOutCirc:
            return Run(E::circularInOut, p);
        case Ease::InElastic:
            return Run(E::elasticIn, p);
        case Ease::OutElastic:
            return Run(E::elasticOut, p);
        case Ease::InOutElastic:
            return Run(E::elasticInOut, p);
        // Back curves leave the range: at p = 0.5 InBack gives about -0.09 and OutBack about 1.09.
        case Ease::InBack:
            return Run(E::backIn, p);
        case Ease::OutBack:
            return Run(E::backOut, p);
        case Ease::InOutBack:
            return Run(E::backInOut, p);
        case Ease::InBounce:
            return Run(E::bounceIn, p);
        case Ease::OutBounce:
            return Run(E::bounceOut, p);
        case Ease::InOutBounce:
            return Run(E::bounceInOut, p);
    }
    // Reached only by a value outside the enumerators, such as a cast integer, and answers as
    // Linear. Without a default label, compilers can warn about an enumerator that has no case.
    return p;
}

}  // namespace engine
