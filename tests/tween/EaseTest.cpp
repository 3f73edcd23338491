/*
 * Checks the easing curves by calling EaseEvaluate directly, without a fixture. One table compares
 * single points with values worked out in double precision, a sweep over the enumerators pins both
 * ends and the clamping, and two plain tests look at the shape of some curves in between. The ends
 * are compared exactly, while inner points are allowed a small rounding error.
 */
#include "engine/tween/Ease.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

using namespace engine;

namespace {

struct EaseCase {
    const char* name;
    Ease ease;
    float progress;
    double expected;  // from the closed form of the curve
};

class EaseAtPoint : public ::testing::TestWithParam<EaseCase> {};

TEST_P(EaseAtPoint, MatchesItsClosedForm) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(EaseEvaluate(c.ease, c.progress), c.expected, 1e-5) << c.name;
}

constexpr double kPi = 3.14159265358979323846;
// Sets how far the back curves swing out of range. OutBack and InBack both use it, so a changed
// overshoot in the engine needs a change here too.
constexpr double kBack = 1.70158;

double OutQuad(double p) {
    return 1 - (1 - p) * (1 - p);
}
// This is InBack turned about the middle. At p = 0.5, q is -0.5 and the result is 0.25 * 0.35079 +
// 1, about 1.0877, which lies above the end value.
double OutBack(double p) {
    const double q = p - 1;
    return q * q * ((kBack + 1) * q + kBack) + 1;
}
double InBack(double p) {
    return p * p * ((kBack + 1) * p - kBack);
}

INSTANTIATE_TEST_SUITE_P(
    Curves, EaseAtPoint,
    ::testing::Values(
        EaseCase{"LinearHalfWay", Ease::Linear, 0.5f, 0.5}, EaseCase{"LinearQuarter", Ease::Linear, 0.25f, 0.25},
        EaseCase{"OutQuadQuarter", Ease::OutQuad, 0.25f, OutQuad(0.25)},
        EaseCase{"OutQuadHalf", Ease::OutQuad, 0.5f, OutQuad(0.5)},
        EaseCase{"OutQuadNearEnd", Ease::OutQuad, 0.9f, OutQuad(0.9)},
        EaseCase{"UnsetIsOutQuad", Ease::Unset, 0.3f, OutQuad(0.3)}, EaseCase{"InQuadHalf", Ease::InQuad, 0.5f, 0.25},
        EaseCase{"InOutQuadQuarter", Ease::InOutQuad, 0.25f, 0.125},
        EaseCase{"InOutQuadThreeQuarters", Ease::InOutQuad, 0.75f, 0.875},
        EaseCase{"InCubicHalf", Ease::InCubic, 0.5f, 0.125}, EaseCase{"OutCubicHalf", Ease::OutCubic, 0.5f, 0.875},
        EaseCase{"InSineHalf", Ease::InSine, 0.5f, 1 - std::cos(kPi / 4)},
        EaseCase{"OutSineHalf", Ease::OutSine, 0.5f, std::sin(kPi / 4)},
        EaseCase{"InOutSineQuarter", Ease::InOutSine, 0.25f, 0.5 * (1 - std::cos(kPi / 4))},
        EaseCase{"OutExpoHalf", Ease::OutExpo, 0.5f, 1 - std::pow(2.0, -5.0)},
        EaseCase{"OutBackHalfOvershoots", Ease::OutBack, 0.5f, OutBack(0.5)},
        EaseCase{"OutBackQuarter", Ease::OutBack, 0.25f, OutBack(0.25)},
        EaseCase{"InBackHalfUndershoots", Ease::InBack, 0.5f, InBack(0.5)},
        EaseCase{"OutBounceHalf", Ease::OutBounce, 0.5f, 7.5625 * std::pow(0.5 - 1.5 / 2.75, 2) + 0.75},
        EaseCase{"OutBounceFirstArc", Ease::OutBounce, 0.2f, 7.5625 * 0.04}),
    [](const auto& tc) { return std::string(tc.param.name); });

class EaseEnds : public ::testing::TestWithParam<int> {};

TEST_P(EaseEnds, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    const Ease e = static_cast<Ease>(GetParam());
    EXPECT_EQ(EaseEvaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(EaseEvaluate(e, 1.0f), 1.0f);
    // Outside [0, 1] the progress is clamped.
    EXPECT_EQ(EaseEvaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(EaseEvaluate(e, 1.5f), 1.0f);
    // Ordered comparisons with NaN are false, so a clamp made of less-than and greater-than tests
    // could let it through; the result must still be 0.
    EXPECT_EQ(EaseEvaluate(e, std::nanf("")), 0.0f);
}

// Range leaves out its upper bound, hence the + 1. The sweep relies on consecutive enumerators
// from Unset to InOutBounce; one placed after InOutBounce would not be tested.
INSTANTIATE_TEST_SUITE_P(AllCurves, EaseEnds,
                         ::testing::Range(static_cast<int>(Ease::Unset), static_cast<int>(Ease::InOutBounce) + 1),
                         testsupport::CaseName());

TEST(Ease, OutBackOvershootsByAboutTenPercentThenSettles) {
    float peak = 0;
    float peakAt = 0;
    for (int i = 0; i <= 1000; ++i) {
        const float p = i / 1000.0f;
        const float v = EaseEvaluate(Ease::OutBack, p);
        if (v > peak) {
            peak = v;
            peakAt = p;
        }
    }
    // The slope of the curve is zero at a progress of about 0.58, where the value is about 1.1.
    // The tolerance and the bounds below leave room for sampling in thousandths.
    EXPECT_NEAR(peak, 1.0998, 1e-3);
    EXPECT_GT(peakAt, 0.5f);
    EXPECT_LT(peakAt, 0.7f);
}

TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (Ease e : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutSine, Ease::InOutBack}) {
        for (float p : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(EaseEvaluate(e, p) + EaseEvaluate(e, 1 - p), 1.0f, 1e-5) << static_cast<int>(e) << " at " << p;
    }
}

}  // namespace
