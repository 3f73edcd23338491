// The proximity sound: it plays while the player stands near with sounds switched on, and fades out when the player
// leaves.
#include "restaurant/furniture/AudioCollider.h"

#include <gtest/gtest.h>

#include "RestaurantFixture.h"
#include "core/AudioTool.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"

using namespace engine;

namespace gg::testing {
namespace {

class AudioColliderTest : public RestaurantTest {
protected:
    void SetUp() override {
        RestaurantTest::SetUp();
        EnterScene(1);
        // Ten units up, the player begins out of reach, so the sound starts through Approach and
        // not during set-up.
        player = BuildPlayer({.position = {0, 10, 0}});
        GameObject* hum = GameObject::Create("Fridge");
        hum->AddComponent<BoxCollider2D>()->isTrigger = true;
        source = hum->AddComponent<AudioSource>();
        source->clip = AudioClip::CreateSilent("hum", 5);
        // A looping clip does not end by itself, so silence later on has to come from the fade.
        source->loop = true;
        auto* tool = hum->AddComponent<AudioTool>();
        tool->audioSource = source;
        // Shorter than the half second that the tests wait, so a fade begun on entering or leaving
        // is finished when they check. That is why the volume can be compared with exactly 1.
        tool->fadeTime = 0.2f;
        hum->AddComponent<AudioCollider>()->audioTool = tool;
        StepFrame();
    }
    void Approach() {
        player->transform()->SetPosition({0, 0, 0});
        StepSeconds(0.5f);
    }

    GameObject* player = nullptr;
    AudioSource* source = nullptr;
};

TEST_F(AudioColliderTest, ThePlayerNearbyFadesTheSoundInAndLeavingFadesItOut) {
    // The setting is stored before the player moves, so it is already in place when the trigger is
    // entered.
    PlayerPrefs::SetInt("isOpenMusicEffect", 1);
    Approach();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->volume, 1);
    player->transform()->SetPosition({0, 10, 0});
    StepSeconds(0.5f);
    EXPECT_FALSE(source->isPlaying());
}

// Makes the same approach as the test above, leaving the preference as the only difference.
TEST_F(AudioColliderTest, WithSoundsSwitchedOffItStaysQuiet) {
    PlayerPrefs::SetInt("isOpenMusicEffect", 0);
    Approach();
    EXPECT_FALSE(source->isPlaying());
}

}  // namespace
}  // namespace gg::testing
