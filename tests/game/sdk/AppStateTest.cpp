/*
 * Checks how QBAppState turns the platform's pause and focus calls into background and focused
 * events, and how SoundPauseComponents follows the game pause. The fixture binds one action to
 * each event under the same name, and both write to one list, so the tests compare order as well
 * as number. The sound test goes through GameRuntime instead and reads the pitch of a source.
 */
#include "sdk/QBAppState.h"

#include <gtest/gtest.h>

#include "core/AudioResources.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/time/Time.h"
#include "sdk/GameRuntime.h"
#include "support/EngineFixture.h"

namespace gg {
namespace {

class AppStateTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        state = QBAppState::Instance();
        state->BindEvent_OnGameInBackgroud([this] { seen.push_back("background"); }, "test");
        state->BindEvent_OnGameIsFocused([this] { seen.push_back("focused"); }, "test");
    }
    QBAppState* state = nullptr;
    std::vector<std::string> seen;
};

TEST_F(AppStateTest, BackgroundAndReturnFollowThePlatformsOrderOfPauseAndFocus) {
    // Focus changes alone must stay silent; a focus event counts as a return only after a pause.
    eng->SendApplicationFocus(true);
    eng->SendApplicationFocus(false);
    EXPECT_TRUE(seen.empty()) << "focus alone, without a pause, sends nothing";
    eng->SendApplicationFocus(true);
    // Going away: pause, then focus lost; coming back: focus, then the pause ends.
    eng->SendApplicationPause(true);
    eng->SendApplicationFocus(false);
    eng->SendApplicationFocus(true);
    eng->SendApplicationPause(false);
    EXPECT_EQ(seen, (std::vector<std::string>{"background", "focused"}));
}

TEST_F(AppStateTest, ANameBindsOneActionAndUnbindingRemovesItFromBothTables) {
    // The name "test" is already bound, so this replaces the action from SetUp. One event then
    // gives "second" alone, without "focused".
    state->BindEvent_OnGameIsFocused([this] { seen.push_back("second"); }, "test");
    state->OnGameIsFocused(0, {});
    EXPECT_EQ(seen, std::vector<std::string>{"second"});
    state->UnBindEvent("test");
    state->OnGameIsFocused(0, {});
    // The background action from SetUp was bound under the same name, so the single UnBindEvent
    // must have removed it too. The list stays at one entry.
    state->OnGameInBackgroud(0, {});
    EXPECT_EQ(seen.size(), 1u);
}

TEST_F(AppStateTest, SoundPausesWithTheGameAndAMissingSourceIsSkipped) {
    engine::GameObject* go = engine::GameObject::Create("Sounds");
    auto* music = engine::GameObject::Create("Music", go->transform())->AddComponent<engine::AudioSource>();
    auto* gone = engine::GameObject::Create("Gone", go->transform())->AddComponent<engine::AudioSource>();
    auto* pause = go->AddComponent<SoundPauseComponents>();
    // A live source, one about to be destroyed and an empty entry: the pause has to step over the
    // last two and still reach the first.
    pause->CAudiosources = {music, gone, {}};
    engine::Destroy(gone->gameObject());
    // Lets the destruction finish before the pause is sent.
    StepFrame();
    GameRuntime::SetGamePauseActive(true);
    EXPECT_EQ(music->pitch, 0.0f);
    GameRuntime::SetGamePauseActive(false);
    EXPECT_EQ(music->pitch, 1.0f);
    engine::Destroy(go);
    StepFrame();
    GameRuntime::SetGamePauseActive(true);  // no listener left to reach a destroyed source
    GameRuntime::SetGamePauseActive(false);
}

TEST_F(AppStateTest, ADestroyedDuplicateLeavesTheRegisteredInstance) {
    // Destroying a second component once cleared the registration of the first.
    auto* duplicate = engine::GameObject::Create("Other")->AddComponent<QBAppState>();
    // The duplicate goes while the first instance is still registered, and its cleanup must touch
    // only a registration of its own.
    engine::Destroy(duplicate->gameObject());
    StepFrame();
    EXPECT_EQ(QBAppState::InstanceOrNull(), state);
}

}  // namespace
}  // namespace gg
