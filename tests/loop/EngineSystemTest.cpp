// Finding an engine's systems: the first system of the asked type (a derived one counts), one asked for after a miss
// once it joins, and each engine its own.
#include <gtest/gtest.h>

#include "support/EngineFixture.h"

using namespace engine;

namespace {

struct CountingSystem : EngineSystem {
    int frames = 0;
    void OnInput() override { ++frames; }
};
struct LoudCountingSystem : CountingSystem {};
struct OtherSystem : EngineSystem {};

using EngineSystems = testsupport::EngineTest;

TEST_F(EngineSystems, AMissIsAnsweredAgainOnceTheSystemJoinsAndTheFirstOfTheTypeIsKept) {
    EXPECT_EQ(eng->FindSystem<CountingSystem>(), nullptr);
    EXPECT_EQ(eng->FindSystem<LoudCountingSystem>(), nullptr);

    // A derived system answers for its base; a later system of the base type does not replace it.
    auto& loud = eng->System<LoudCountingSystem>();
    EXPECT_EQ(eng->FindSystem<CountingSystem>(), &loud);
    EXPECT_EQ(&eng->System<CountingSystem>(), &loud);
    EXPECT_EQ(eng->FindSystem<OtherSystem>(), nullptr);

    auto& other = eng->System<OtherSystem>();
    EXPECT_EQ(eng->FindSystem<OtherSystem>(), &other);
    EXPECT_EQ(eng->FindSystem<LoudCountingSystem>(), &loud);
    StepFrame();
    EXPECT_EQ(loud.frames, 1);
}

TEST_F(EngineSystems, EachEngineFindsItsOwnSystems) {
    eng->System<CountingSystem>().frames = 5;
    StepFrame();
    Shutdown();
    Boot();
    EXPECT_EQ(eng->FindSystem<CountingSystem>(), nullptr);
    CountingSystem* second = &eng->System<CountingSystem>();
    EXPECT_EQ(eng->FindSystem<CountingSystem>(), second);
    EXPECT_EQ(second->frames, 0);
}

}  // namespace
