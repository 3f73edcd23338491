/*
 * Checks how an Animator stores parameters, triggers, layer weights and states, and what resets
 * them. With no controller set, or one named without being registered, parameters and layers come
 * into being as they are used; a registered controller fixes the set and refuses the rest with a
 * warning. Values are set directly, then frames are stepped, because triggers are consumed and
 * state time advances during a frame's evaluation. The controller registry is static and outlives
 * a single test, so the fixture empties it on both sides of each one.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "support/EngineFixture.h"

using engine::Animator;
using engine::AnimatorControllers;
using engine::GameObject;

namespace {

class AnimatorTest : public testsupport::EngineTest {
protected:
    // The engine fixture must be up before an object can be created, and the registry is emptied
    // before the Animator is added, so no controller left by an earlier test can be found by name.
    void SetUp() override {
        EngineTest::SetUp();
        AnimatorControllers::Clear();
        anim = GameObject::Create("Player")->AddComponent<Animator>();
    }
    void TearDown() override {
        EngineTest::TearDown();
        AnimatorControllers::Clear();
    }
    // Builds a closed controller for tests to register under a name of their choice. The third
    // parameter value is the float default and the fourth the int default, so "level" passes 0
    // first and starts at 3. "Foot" starts at weight 1 and "Wheel" at 0, which lets a test tell
    // declared weights from leftovers. "Idle" lasts 2 s, while "Hit" lasts 0.5 s and does not
    // loop.
    engine::RuntimeAnimatorController Declared(const char* name) {
        engine::RuntimeAnimatorController c;
        c.name = name;
        c.parameters = {{"run", engine::AnimatorControllerParameterType::Bool},
                        {"Attack", engine::AnimatorControllerParameterType::Trigger},
                        {"speed", engine::AnimatorControllerParameterType::Float, 0.5f},
                        {"level", engine::AnimatorControllerParameterType::Int, 0, 3}};
        c.layers = {{"Base", 1, "Idle"}, {"Foot", 1, ""}, {"Wheel", 0, ""}};
        c.states = {{"Idle", 0, 2.0f}, {"Hit", 0, 0.5f, false}};
        return c;
    }
    Animator* anim = nullptr;
};

TEST_F(AnimatorTest, ValuesReadBackAsSet) {
    anim->SetBool("run", true);
    anim->SetFloat("speed", 1.5f);
    anim->SetInteger("level", 4);
    EXPECT_TRUE(anim->GetBool("run"));
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1.5f);
    EXPECT_EQ(anim->GetInteger("level"), 4);
    EXPECT_FALSE(anim->GetBool("hold")) << "an unset bool reads false";
    anim->SetBool("run", false);
    StepFrames(3);
    EXPECT_FALSE(anim->GetBool("run"));
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 1.5f) << "values hold across frames";
}

TEST_F(AnimatorTest, HashedIdsAddressTheSameParameters) {
    static const int open = Animator::StringToHash("Open");
    EXPECT_EQ(open, Animator::StringToHash("Open"));
    EXPECT_NE(open, Animator::StringToHash("Close"));
    anim->SetBool(open, true);
    EXPECT_TRUE(anim->GetBool("Open"));
    engine::LogCapture log;
    // This id was not obtained from StringToHash, so there is no name to map it back to, and the
    // warning has to quote the bare number.
    anim->SetBool(123456789, true);
    EXPECT_TRUE(log.Contains("no parameter name is known for id 123456789", engine::LogLevel::Warn));
}

TEST_F(AnimatorTest, TriggerStaysSetUntilTheNextEvaluationConsumesIt) {
    anim->SetTrigger("Attack");
    anim->SetTrigger("Attack");
    EXPECT_TRUE(anim->IsTriggerSet("Attack"));
    EXPECT_TRUE(anim->GetBool("Attack")) << "a trigger reads as a bool";
    // Setting a trigger only marks it. The count rises when a frame's evaluation consumes the
    // mark, so it is still 0 here.
    EXPECT_EQ(anim->TriggerCount("Attack"), 0);
    StepFrame();
    EXPECT_FALSE(anim->IsTriggerSet("Attack"));
    EXPECT_EQ(anim->TriggerCount("Attack"), 1) << "set twice before one evaluation fires once";
    anim->SetTrigger("Attack");
    anim->ResetTrigger("Attack");
    StepFrame();
    EXPECT_EQ(anim->TriggerCount("Attack"), 1) << "a reset trigger is not consumed";
    anim->SetBool("Attack", true);  // a trigger set as a bool fires too, also by id and after a reset
    StepFrame();
    EXPECT_EQ(anim->TriggerCount("Attack"), 2);
    anim->ResetTrigger("Attack");
    anim->SetTrigger(Animator::StringToHash("Attack"));
    StepFrame();
    EXPECT_FALSE(anim->IsTriggerSet("Attack"));
    EXPECT_EQ(anim->TriggerCount("Attack"), 3);
}

TEST_F(AnimatorTest, DisabledAnimatorConsumesNothing) {
    // Without this flag, switching off could reset the pending trigger, and the test could not
    // tell a kept trigger from a consumed one.
    anim->keepAnimatorStateOnDisable = true;
    anim->SetTrigger("Attack");
    anim->SetEnabled(false);
    StepFrames(2);
    EXPECT_TRUE(anim->IsTriggerSet("Attack"));
    anim->SetEnabled(true);
    StepFrame();
    EXPECT_EQ(anim->TriggerCount("Attack"), 1);
}

TEST_F(AnimatorTest, LayerWeightsAreKeptAsGivenAndClamped) {
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(0), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(3), 0.0f) << "a layer not yet used";
    anim->SetLayerWeight(3, 1.0f);
    anim->SetLayerWeight(0, 0.0f);
    // Index 4 is the highest used, so the layer count grows to 5 (indices 0 to 4), and the weight
    // 2.0 is clamped to 1.0. A negative index reads as 0 and adds no layer.
    anim->SetLayerWeight(4, 2.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(3), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(0), 0.0f) << "the base layer's weight is stored too";
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(4), 1.0f);
    EXPECT_EQ(anim->layerCount(), 5);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(-1), 0.0f);
}

TEST_F(AnimatorTest, ControllerSwapRebindsToTheNewControllersDefaults) {
    anim->SetBool("run", true);
    anim->SetLayerWeight(2, 1.0f);
    // The swap drops the values set above: "run" returns to false and layer 2 goes from 1.0 back
    // to the 0 declared for "Wheel", while layer 1 takes its declared 1.
    anim->SetRuntimeAnimatorController(AnimatorControllers::Register(Declared("NormalCustomer")));
    EXPECT_EQ(anim->runtimeAnimatorController()->name, "NormalCustomer");
    EXPECT_FALSE(anim->GetBool("run"));
    EXPECT_FLOAT_EQ(anim->GetFloat("speed"), 0.5f);
    EXPECT_EQ(anim->GetInteger("level"), 3);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(1), 1.0f);
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(2), 0.0f);
    EXPECT_EQ(anim->GetCurrentAnimatorStateInfo(0).name, "Idle");

    anim->SetBool("run", true);
    anim->SetRuntimeAnimatorController("NormalCustomer");
    EXPECT_TRUE(anim->GetBool("run")) << "the controller already in place changes nothing";
    // This name was never registered here, so it yields an open controller. HasParameter is asked
    // after GetBool, which shows that reading an unknown name does not create it.
    anim->SetRuntimeAnimatorController("DaWeiWangCustomer");
    EXPECT_FALSE(anim->GetBool("run"));
    EXPECT_FALSE(anim->HasParameter("run")) << "an open controller starts with no parameters";
}

TEST_F(AnimatorTest, DeclaredControllerRefusesUnknownAndMistypedParameters) {
    anim->SetRuntimeAnimatorController(AnimatorControllers::Register(Declared("Zombie")));
    engine::LogCapture log;
    anim->SetBool("jump", true);
    anim->SetBool("jump", true);
    // A mistyped write must leave the bool alone; converting 2.0 to true would make the GetBool
    // check below fail.
    anim->SetFloat("run", 2.0f);
    // Only indices 0 to 2 are declared. An open controller would grow to eight layers here, but a
    // declared one stays at three.
    anim->SetLayerWeight(7, 1.0f);
    EXPECT_FALSE(anim->HasParameter("jump"));
    EXPECT_FALSE(anim->GetBool("run"));
    EXPECT_EQ(log.Count("Parameter 'jump' does not exist.", engine::LogLevel::Warn), 1) << "warned once";
    EXPECT_TRUE(log.Contains("Parameter 'run' is a Bool, not a Float.", engine::LogLevel::Warn));
    EXPECT_TRUE(log.Contains("Invalid Layer Index '7'", engine::LogLevel::Warn));
    EXPECT_EQ(anim->layerCount(), 3);
}

TEST_F(AnimatorTest, DeactivationRebindsUnlessStateIsKept) {
    anim->SetBool("run", true);
    anim->SetLayerWeight(2, 1.0f);
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    EXPECT_FALSE(anim->GetBool("run"));
    EXPECT_FLOAT_EQ(anim->GetLayerWeight(2), 0.0f);

    // The flag is read when the object goes inactive, so it has to be set before SetActive(false).
    // The same off and on cycle that cleared "run" above now keeps it.
    anim->keepAnimatorStateOnDisable = true;
    anim->SetBool("run", true);
    anim->gameObject()->SetActive(false);
    anim->gameObject()->SetActive(true);
    EXPECT_TRUE(anim->GetBool("run"));
}

TEST_F(AnimatorTest, PlaySwitchesStateAndTimeRunsAtSpeed) {
    anim->SetRuntimeAnimatorController(AnimatorControllers::Register(Declared("Customer")));
    anim->Play("Hit");
    anim->speed = 2.0f;
    StepFrames(6);  // 0.1 s at speed 2 of a 0.5 s state
    auto info = anim->GetCurrentAnimatorStateInfo(0);
    EXPECT_TRUE(info.IsName("Hit"));
    EXPECT_NEAR(info.normalizedTime, 0.4f, 1e-4);
    // Another 60 frames add 1 s, or 2 s of state time at speed 2. With the earlier 0.2 s that
    // makes 2.2 s, far beyond the 0.5 s length, yet the normalized time stops at 1.
    StepFrames(60);
    EXPECT_FLOAT_EQ(anim->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.0f) << "a state that does not loop holds";
    engine::LogCapture log;
    anim->Play("Fly");
    EXPECT_TRUE(anim->GetCurrentAnimatorStateInfo(0).IsName("Hit"));
    EXPECT_TRUE(log.Contains("state 'Fly' could not be found", engine::LogLevel::Warn));
}

TEST_F(AnimatorTest, InstantiatedAnimatorTakesTheControllerButNotTheValues) {
    anim->SetRuntimeAnimatorController("Casher");
    anim->SetBool("isCollect", true);
    anim->speed = 0.5f;
    // The copy shares the same controller and takes the public speed field, but its parameters
    // start from defaults. The original keeps its own value, so the two do not share parameter
    // storage.
    auto* copy = engine::Instantiate(anim);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->runtimeAnimatorController(), anim->runtimeAnimatorController());
    EXPECT_FLOAT_EQ(copy->speed, 0.5f);
    EXPECT_FALSE(copy->GetBool("isCollect"));
    EXPECT_TRUE(anim->GetBool("isCollect"));
}

}  // namespace
