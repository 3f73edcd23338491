#pragma once
// Shared pieces of the tween tests: a mover object, an event log and a component that takes colour and fill tweens.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/DOTween.h"
#include "support/EngineFixture.h"

namespace tweentest {

/// Stands in for a sprite renderer or UI image.
class Swatch : public engine::Behaviour, public engine::IColorTarget, public engine::IFillTarget {
public:
    engine::Color color = engine::Color::white();
    float fill = 0;
    int writes = 0;
    engine::Color GetTweenColor() const override { return color; }
    void SetTweenColor(const engine::Color& c) override {
        color = c;
        ++writes;
    }
    float GetTweenFill() const override { return fill; }
    void SetTweenFill(float amount) override {
        fill = amount;
        ++writes;
    }
};

class TweenTest : public testsupport::EngineTest {
protected:
    engine::GameObject* go = nullptr;
    engine::Transform* tr = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        EngineTest::SetUp();
        go = engine::GameObject::Create("mover");
        tr = go->transform();
    }
    std::function<void()> Record(std::string what) {
        return [this, what] { events.push_back(what); };
    }
    int CountOf(const std::string& what) const {
        int n = 0;
        for (const auto& e : events) n += e == what;
        return n;
    }
    /// Frames of kFrame seconds that make up `seconds`.
    static int Frames(double seconds) { return static_cast<int>(seconds * 60 + 0.5); }
};

inline void ExpectVec(const engine::Vector3& actual, const engine::Vector3& expected, float tol,
                      const std::string& what = "") {
    EXPECT_NEAR(actual.x, expected.x, tol) << what;
    EXPECT_NEAR(actual.y, expected.y, tol) << what;
    EXPECT_NEAR(actual.z, expected.z, tol) << what;
}

}  // namespace tweentest
