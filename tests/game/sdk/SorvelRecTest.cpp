/*
 * Checks what a game start does: services come up, a second SorvelRec gives way to the first,
 * starts are counted, and the rating is asked on some of them. The tests relaunch the game within
 * one test, and the start count survives that in the stored preferences.
 */
#include "sdk/SorvelRec.h"

#include <gtest/gtest.h>

#include "core/AudioResources.h"
#include "data/XPlayerPrefs.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "game/GameWorld.h"
#include "sdk/GameAdManager.h"
#include "sdk/GameRuntime.h"
#include "sdk/QBAppState.h"
#include "sdk/QuorbitTrackerMgr.h"

namespace gg {
namespace {

using testworld::GameWorldTest;

class SorvelRecTest : public GameWorldTest {};

TEST_F(SorvelRecTest, TheGamesStartSceneBringsTheServicesUpOnce) {
    ASSERT_NE(SorvelRec::Instance(), nullptr);
    EXPECT_TRUE(QuorbitTrackerMgr::Instance()->isInit());
    EXPECT_TRUE(GameAdManager::Instance()->isInit());
    EXPECT_NE(QBAppState::InstanceOrNull(), nullptr);
    SorvelRec* first = SorvelRec::Instance();
    // The Ref turns false once its component is destroyed, which a raw pointer could not show.
    engine::Ref<SorvelRec> second(engine::GameObject::Create("Later")->AddComponent<SorvelRec>());
    StepFrame();
    EXPECT_FALSE(second) << "a second one destroys itself";
    EXPECT_EQ(SorvelRec::Instance(), first);
}

TEST_F(SorvelRecTest, TheRatingIsAskedOnTheThirdToFifthStartOnly) {
    std::vector<int> askedOn;
    for (int start = 1; start <= 6; ++start) {
        // The fixture has already made the first start, so only later rounds relaunch.
        if (start > 1) QuitAndRelaunch();
        StepSeconds(2.1f);
        EXPECT_EQ(SorvelRec::app_start_times(), start);
        if (QuorbitAppRate::askedThisLaunch() > 0) askedOn.push_back(start);
    }
    EXPECT_EQ(askedOn, (std::vector<int>{3, 4, 5}));
}

TEST_F(SorvelRecTest, AStartWithoutNetworkIsNotCounted) {
    StepSeconds(2.1f);
    ASSERT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 1);
    RelaunchWith([] { engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable); });
    // This is longer than the 2.1 s in which the connected start was counted, so the count has not
    // merely been read too early.
    StepSeconds(3);
    EXPECT_EQ(XPlayerPrefs::GetInt("APPSTART_TIMES"), 1);
}

TEST_F(SorvelRecTest, TheGamesSoundPausesWithTheGame) {
    engine::AudioSource* music = engine::FindObjectOfType<AudioResources>()->bgmAudio.Get();
    ASSERT_NE(music, nullptr);
    GameRuntime::SetGamePauseActive(true);
    EXPECT_EQ(music->pitch, 0.0f);
    GameRuntime::SetGamePauseActive(false);
    EXPECT_EQ(music->pitch, 1.0f);
}

}  // namespace
}  // namespace gg
