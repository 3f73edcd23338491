// The opening comic in the running game: the official package's first start plays six frames whose captions type
// themselves, a tap completes a caption, the last continue enters the hospital, and later starts skip the comic.
#include <gtest/gtest.h>

#include "data/AppConfig.h"
#include "engine/input/Input.h"
#include "game/GameWorld.h"
#include "rewards/ComicManager.h"

namespace gg {
namespace {

class ComicGameTest : public testworld::GameWorldTest {
protected:
    static ComicPanel* Frames() { return ComicManager::Instance()->comicPanelScript.Get(); }
    static ComicItem* Frame(int i) { return Frames()->comicItemList[static_cast<std::size_t>(i)].Get(); }
    static bool Shown(int i) { return Frame(i)->gameObject()->activeSelf(); }
    static bool ContinueShown() { return Frames()->continueBtn->gameObject()->activeSelf(); }
    void Tap() {
        engine::Input::FeedPointerDown({270, 480});
        StepFrame();
        engine::Input::FeedPointerUp({270, 480});
        StepFrame();
    }
    void Continue() {
        Frames()->continueBtn->Press();
        StepFrame();
    }
};

TEST_F(ComicGameTest, TheFirstOfficialStartPlaysTheComicOnceThenEntersTheHospital) {
    AppConfig::Instance()->isOfficialPackage = true;
    PressStart();
    StepFrames(2);
    ASSERT_TRUE(ComicManager::Instance()->comicPanel->activeSelf());
    EXPECT_TRUE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_FALSE(ContinueShown());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("ComicFinish"));

    // A tap while the caption types shows all of it and the continue button; a second tap changes nothing.
    const std::string caption = Frame(0)->comicTextString;
    ASSERT_GT(caption.size(), 3u) << "the caption comes from the comic table";
    StepSeconds(0.25f);
    EXPECT_LT(Frame(0)->comicText->text.size(), caption.size());
    Tap();
    EXPECT_EQ(Frame(0)->comicText->text, caption);
    EXPECT_TRUE(ContinueShown());
    EXPECT_FALSE(ComicManager::Instance()->isCanOnClick);

    // Frames 0 and 1 share a page; frame 1 types to its end by itself.
    Continue();
    EXPECT_TRUE(Shown(0));
    EXPECT_TRUE(Shown(1));
    EXPECT_FALSE(ContinueShown());
    StepSeconds(Frame(1)->typingDuration * static_cast<float>(Frame(1)->comicTextString.size()) + 0.5f);
    EXPECT_EQ(Frame(1)->comicText->text, Frame(1)->comicTextString);
    EXPECT_TRUE(ContinueShown());
    Continue();
    EXPECT_FALSE(Shown(0));
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(Shown(2));

    for (int i = 2; i < ComicPanel::kFrames; ++i) {
        Tap();
        ASSERT_TRUE(ContinueShown()) << "frame " << i;
        Continue();
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString("ComicFinish"), "1");
    EXPECT_FALSE(ComicManager::Instance()->comicPanel->activeSelf());
    ASSERT_TRUE(WaitPlayable(1));
    EXPECT_EQ(engine::PlayerPrefs::GetInt("sceneIndex"), 1);

    QuitAndRelaunch();
    AppConfig::Instance()->isOfficialPackage = true;
    PressStart();
    StepFrame();
    EXPECT_FALSE(ComicManager::Instance()->comicPanel->activeSelf()) << "watched once";
    EXPECT_TRUE(WaitPlayable(1));
}

}  // namespace
}  // namespace gg
