/*
 * Checks the pace, result and lifetime of asynchronous prefab loads by stepping frames and polling
 * the handle that LoadAsync returns. The fixture registers one prefab with an empty builder,
 * because the tests look at the load and not at a built object. A load started between frames
 * advances in the next frame stepped, while one started from an Update waits a frame longer.
 */
#include "engine/scene/PrefabLoad.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "support/CaseName.h"
#include "support/EngineFixture.h"

namespace {

using engine::AsyncOperationStatus;
using engine::PrefabLoads;
using engine::PrefabRegistry;

class PrefabLoadTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PrefabRegistry::Register("PrefabLoadTest.Crate", [](engine::GameObject&) {});
    }
};

struct StepCase {
    int frames;
    std::vector<float> percents;  // after each frame, from the one that started the load
};

class PrefabLoadStepTest : public PrefabLoadTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(PrefabLoadStepTest, ALoadAdvancesOneShareAFrameAndNeverEndsInItsOwnFrame) {
    PrefabLoads::SetFramesPerLoad(GetParam().frames);
    auto handle = PrefabLoads::LoadAsync("PrefabLoadTest.Crate");
    std::vector<float> seen;
    for (std::size_t i = 0; i < GetParam().percents.size(); ++i) {
        StepFrame();
        seen.push_back(handle->PercentComplete());
        // The length of percents is also the expected duration: the handle must be done after the
        // last listed frame and not before.
        EXPECT_EQ(handle->IsDone(), i + 1 == GetParam().percents.size()) << "after frame " << i;
    }
    EXPECT_EQ(seen, GetParam().percents);
    EXPECT_EQ(handle->Status(), AsyncOperationStatus::Succeeded);
    EXPECT_EQ(handle->Result().name, "PrefabLoadTest.Crate");
    EXPECT_EQ(eng->System<PrefabLoads>().pendingCount(), 0u);
}

// The shares are exact binary fractions, so the float vectors can be compared with ==. A setting
// of 0 frames behaves like 1.
INSTANTIATE_TEST_SUITE_P(Frames, PrefabLoadStepTest,
                         ::testing::Values(StepCase{1, {1}}, StepCase{2, {0.5f, 1}},
                                           StepCase{4, {0.25f, 0.5f, 0.75f, 1}}, StepCase{0, {1}}),
                         testsupport::CaseName());

/// Starts one load from its first Update.
class LoadStarter : public engine::Behaviour {
public:
    void Update() override {
        // Keeping the handle stops later updates from starting another load.
        if (!handle) handle = PrefabLoads::LoadAsync("PrefabLoadTest.Crate");
    }
    std::shared_ptr<engine::PrefabLoadHandle> handle;
};

TEST_F(PrefabLoadTest, ALoadStartedInsideAFrameBeginsInTheNextOne) {
    PrefabLoads::SetFramesPerLoad(1);
    auto* starter = engine::GameObject::Create("Starter")->AddComponent<LoadStarter>();
    StepFrame();
    ASSERT_NE(starter->handle, nullptr);
    EXPECT_FALSE(starter->handle->IsDone());
    EXPECT_FLOAT_EQ(starter->handle->PercentComplete(), 0);
    StepFrame();
    EXPECT_TRUE(starter->handle->IsDone());
}

TEST_F(PrefabLoadTest, KeysResolveOnlyAgainstTheRegistry) {
    for (const char* key :
         {"", "PrefabLoadTest.Nothing", "../assets/Resources/ExcelConfig/LevelConfig", "ExcelConfig/LevelConfig"}) {
        engine::LogCapture log;
        auto handle = PrefabLoads::LoadAsync(key);
        StepFrames(3);
        // A failed load still becomes done at 100 percent, so code that polls for the end does not
        // hang; the status and the invalid result tell it apart.
        EXPECT_TRUE(handle->IsDone()) << key;
        EXPECT_EQ(handle->Status(), AsyncOperationStatus::Failed) << key;
        EXPECT_FLOAT_EQ(handle->PercentComplete(), 1) << key;
        EXPECT_FALSE(handle->Result().valid()) << key;
        EXPECT_TRUE(log.Contains("is not registered", engine::LogLevel::Warn)) << key;
    }
}

TEST_F(PrefabLoadTest, ALoadNobodyKeepsStillCompletes) {
    // The returned shared_ptr dies at the end of this statement, so from here on only the loader's
    // own reference keeps the handle alive.
    std::weak_ptr<engine::PrefabLoadHandle> weak = PrefabLoads::LoadAsync("PrefabLoadTest.Crate");
    ASSERT_FALSE(weak.expired()) << "the loader keeps it while it runs";
    StepFrames(3);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(eng->System<PrefabLoads>().pendingCount(), 0u);
}

}  // namespace
