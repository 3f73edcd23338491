/*
 * Creates particle systems on fresh game objects, moves simulated time forward and compares
 * particle counts and play states with values worked out from emission rate and lifetime. Time
 * moves in two ways: StepSeconds runs engine frames, while Simulate advances a system directly and
 * leaves it paused. The expected counts are exact, so a change to the default rate, lifetime or
 * duration shows up in many of them at once.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/time/Time.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// With the defaults: 10 particles a second, each living 5 s, so a running system holds 10 per second of age up to
// 50. Frames are 1/60 s.
class ParticleSystemTest : public testsupport::EngineTest {
protected:
    // The module goes in with AddComponent because a system that plays on awake is already playing
    // when that call returns.
    ParticleSystem* Make(bool playOnAwake = true, bool loop = true, float duration = 5) {
        ParticleSystem::MainModule m;
        m.playOnAwake = playOnAwake;
        m.loop = loop;
        m.duration = duration;
        return GameObject::Create("fx")->AddComponent<ParticleSystem>(m);
    }
};

TEST_F(ParticleSystemTest, PlaysOnAwakeAndEmitsAtItsRate) {
    ParticleSystem* ps = Make();
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 0) << "the first particle comes one interval in";
    StepSeconds(1.0f);
    EXPECT_EQ(ps->particleCount(), 10);
    StepSeconds(9.0f);
    EXPECT_EQ(ps->particleCount(), 50) << "capped by the lifetime";
    EXPECT_TRUE(ps->isEmitting());
    // Ten seconds are two full 5 s loops, so the time has just wrapped; 0.05 s allows three
    // frames.
    EXPECT_NEAR(ps->time(), 0.0f, 0.05f) << "a looping system's time wraps at its duration";
}

TEST_F(ParticleSystemTest, WithoutPlayOnAwakeItWaitsForPlay) {
    ParticleSystem* ps = Make(false);
    StepSeconds(1.0f);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
    // Emission counts from here: 0.5 s gives 5 particles, and the idle second before adds none.
    ps->Play();
    StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsByItselfWhenItsLastParticleDies) {
    ParticleSystem* ps = Make(true, false, 2);
    StepSeconds(3.0f);
    // The interval that ends exactly at 2.0 s falls on the end of the duration and gives no
    // particle, hence 19 below and not 20.
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying()) << "particles are still alive";
    EXPECT_EQ(ps->particleCount(), 19);  // emitted at 0.1 .. 1.9 s, all younger than 5 s
    // At 8 s even the youngest particle, from 1.9 s, is past its 5 s of life.
    StepSeconds(5.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, StopLetsParticlesAgeOutAndStopAndClearRemovesThem) {
    ParticleSystem* ps = Make();
    StepSeconds(2.0f);
    ps->Stop();
    // Unlike a system whose duration ran out, one stopped by hand no longer counts as playing
    // while its particles age, so both states are false here.
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped()) << "20 particles still alive";
    EXPECT_EQ(ps->particleCount(), 20);
    StepSeconds(4.0f);
    EXPECT_EQ(ps->particleCount(), 10) << "those emitted in the second second are younger than 5 s";
    // At 7 s the last particle, emitted at 2.0 s, reaches 5 s of age.
    StepSeconds(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    ps->Play();
    StepSeconds(1.0f);
    ps->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ClearKeepsPlaying) {
    ParticleSystem* ps = Make();
    StepSeconds(1.0f);
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 5);
}

TEST_F(ParticleSystemTest, SimulateFastForwardsThenPauses) {
    ParticleSystem* ps = Make(false);
    ps->Simulate(3.0f);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_EQ(ps->particleCount(), 30);
    StepSeconds(1.0f);
    EXPECT_EQ(ps->particleCount(), 30) << "paused systems do not advance";
    // The third argument turns the restart off: 3 s + 1 s gives 40 particles. The default
    // restarts, so the next call gives 5 and not 45.
    ps->Simulate(1.0f, true, false);
    EXPECT_EQ(ps->particleCount(), 40) << "without restart it continues";
    ps->Simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 5) << "restart begins again";
    // Play resumes from the pause and keeps the 5 simulated particles, so half a second more makes
    // 10.
    ps->Play();
    StepSeconds(0.5f);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleSystemTest, WithChildrenReachesChildSystems) {
    ParticleSystem* parent = Make(false);
    ParticleSystem::MainModule m;
    // The child must not start by itself, or the check after Play(false) would prove nothing.
    m.playOnAwake = false;
    auto* child = GameObject::Create("child", parent->transform())->AddComponent<ParticleSystem>(m);
    parent->Play(false);
    EXPECT_FALSE(child->isPlaying());
    parent->Play();
    EXPECT_TRUE(child->isPlaying());
    parent->Simulate(2.0f, true, true);
    EXPECT_EQ(child->particleCount(), 20);
    parent->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(child->isStopped());
}

TEST_F(ParticleSystemTest, TimeScaleZeroFreezesUnlessUnscaled) {
    ParticleSystem* scaled = Make();
    ParticleSystem* unscaled = Make();
    unscaled->main.useUnscaledTime = true;
    Time::SetTimeScale(0);
    StepSeconds(1.0f);
    EXPECT_EQ(scaled->particleCount(), 0);
    EXPECT_EQ(unscaled->particleCount(), 10);
    // The time scale is engine-wide. The checks above are EXPECTs, so this line is reached even
    // when one fails.
    Time::SetTimeScale(1);
}

TEST_F(ParticleSystemTest, DeactivationResetsAndReactivationReplays) {
    ParticleSystem* ps = Make();
    StepSeconds(1.0f);
    ps->gameObject()->SetActive(false);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    // The system plays again without a call to Play, because playOnAwake applies to each
    // activation.
    ps->gameObject()->SetActive(true);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, BadSettingsEmitNothingInsteadOfFailing) {
    ParticleSystem* ps = Make();
    ps->emission.rateOverTime = -3;
    StepSeconds(1.0f);
    EXPECT_EQ(ps->particleCount(), 0);
    ps->emission.rateOverTime = 10;
    ps->main.maxParticles = 4;
    EXPECT_EQ(ps->particleCount(), 4);
    ps->Simulate(std::numeric_limits<float>::infinity());
    EXPECT_EQ(ps->particleCount(), 0) << "an infinite step is ignored";
}

}  // namespace
