/*
 * Follows the loader that builds a restaurant from its layout rows while the overlay counts up. It
 * joins the rows into a list, works through that list with the bar and sets isLoadingOver; after
 * that the saved game is read, the overlay goes and the loader removes itself. isLoading holds
 * saves back until the overlay is gone. Cases with rows of their own store them through
 * RelaunchWith before start is pressed, because the list is built on entering the scene.
 */
#include "progression/AAPackLoader.h"

#include <gtest/gtest.h>

#include <set>

#include "game/GameWorld.h"

namespace gg {
namespace {

/// Rows of the hospital's shipped layout.
constexpr std::size_t kHospitalEntries = 31;

class AAPackLoaderTest : public testworld::GameWorldTest {
protected:
    // Looks the loader up anew on each call. It is null before the scene has loaded and after the
    // loader has removed itself, so a pointer must not be kept beyond that.
    static AAPackLoader* Loader() { return engine::FindObjectOfType<AAPackLoader>(); }
    /// Presses start and steps until the hospital's loader has built its list.
    AAPackLoader* EnterUntilListed() {
        PressStart();
        // EXPECT rather than ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value. On a timeout the result may be null, so callers check it.
        EXPECT_TRUE(StepUntil([] { return Loader() && Loader()->TotalRat > 0; }, 2));
        return Loader();
    }
};

TEST_F(AAPackLoaderTest, TheBarCountsThroughTheLoadListThenTheSceneBecomesPlayable) {
    PressStart();
    std::set<std::string> shown;
    bool loading = true;
    ASSERT_TRUE(StepUntil(
        [&] {
            if (Loader()) {
                shown.insert(OverlayText());
                // Once false, this stays false, so a single frame without isLoading fails the
                // check after the loop.
                loading = loading && Enter()->isLoading;
            }
            return Loader() && Loader()->isLoadingOver;
        },
        3));
    EXPECT_TRUE(loading) << "saves are held while the scene is built";
    // The hospital's starter layout (tools/gen_layouts.py): its panels, the objects they build and two signs.
    for (const char* text : {"3.2%", "48.4%", "96.8%", "100.0%"})
        EXPECT_TRUE(shown.count(text)) << text << " in " << ::testing::PrintToString(shown);
    // Each of the 31 entries adds 1/31 to the bar: entries 1, 15, 30 and 31 give the four texts
    // above, 15 / 31 being 48.4%.
    EXPECT_FLOAT_EQ(Global()->processImg->fillAmount, 1.0f);
    EXPECT_EQ(Loader()->allObjDataDetailsJson.size(), kHospitalEntries);

    // A full bar does not yet mean a playable scene: the overlay and isLoading outlast it, and the
    // saved game has not been read.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("SaveData"));
    StepSeconds(0.12f);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("SaveData")) << "the saved game is read 0.1 s after the bar is full";
    EXPECT_TRUE(OverlayShown());
    EXPECT_TRUE(Enter()->isLoading);
    StepSeconds(1.5f);
    EXPECT_FALSE(OverlayShown());
    EXPECT_FALSE(Enter()->isLoading);
    EXPECT_FALSE(Menu()->mainMenuCanvas->activeSelf());
    EXPECT_FALSE(Menu()->obj_Bg->activeSelf());
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("IsOpenSignIn")) << "the HUD took over";
    StepFrame();
    EXPECT_EQ(Loader(), nullptr) << "the loader removes itself";
}

TEST_F(AAPackLoaderTest, TheLoadListJoinsTheRowsWithTheirPanelDefinitions) {
    AAPackLoader* loader = EnterUntilListed();
    ASSERT_NE(loader, nullptr);
    const auto& list = loader->allObjDataDetailsJson;
    ASSERT_EQ(list.size(), kHospitalEntries);
    // Entry 0 is a panel: its type and price come from the panel's definition, as a stored row has
    // no such fields.
    EXPECT_EQ(list[0].Name, "Panel-CreateDoor");
    EXPECT_EQ(list[0].InstantiateType, "Panel-Horizontal");
    EXPECT_EQ(list[0].ConstMoney, "50");
    EXPECT_TRUE(list[0].IsActive);
    EXPECT_FLOAT_EQ(list[0].Pos.y, -4.2f);
    EXPECT_EQ(list[1].Name, "Door-01");
    EXPECT_EQ(list[1].InstantiateType, "") << "furniture rows carry only their own fields";
    EXPECT_FALSE(list[1].IsActive);
}

TEST_F(AAPackLoaderTest, StoredRowsThatDoNotReadAreLoggedAndKeptOut) {
    // The first row names a panel without a definition and is dropped. The second names a known
    // object with unreadable numbers, so it stays and "east" becomes 0.
    RelaunchWith([] {
        engine::PlayerPrefs::SetString(
            "HospitalScene_FurnitureDataDetailsProperty",
            R"([{"ID":1,"Name":"Panel-Unknown","IsActive":"1","IsDestroy":"0","PosX":"0","PosY":"0","StartMoney":"0"},)"
            R"({"ID":2,"Name":"Cash-01","IsActive":"1","IsDestroy":"0","PosX":"east","PosY":"2","StartMoney":"x"}])");
    });
    engine::LogCapture log;
    AAPackLoader* loader = EnterUntilListed();
    ASSERT_NE(loader, nullptr);
    ASSERT_EQ(loader->allObjDataDetailsJson.size(), 1u) << "a panel without a definition gets no entry";
    EXPECT_EQ(loader->allObjDataDetailsJson[0].Name, "Cash-01");
    EXPECT_FLOAT_EQ(loader->allObjDataDetailsJson[0].Pos.x, 0);
    EXPECT_TRUE(log.Contains("PosX \"east\"", engine::LogLevel::Warn));
    EXPECT_TRUE(WaitPlayable(1));
}

TEST_F(AAPackLoaderTest, AnEmptyLayoutStillFinishes) {
    // No entry moves the bar here, so the loader has to reach "100.0%" and finish by itself.
    RelaunchWith([] { engine::PlayerPrefs::SetString("HospitalScene_FurnitureDataDetailsProperty", "[]"); });
    EXPECT_TRUE(StartGame(1));
    EXPECT_EQ(OverlayText(), "100.0%");
}

TEST_F(AAPackLoaderTest, AStartRightAfterLaunchWaitsForTheLayoutTables) {
    // A fresh process whose start is pressed before its first frame has asked for the tables.
    engine::Application::RequestQuitFromPlatform();
    Shutdown();
    Boot();
    // Comes before LoadScene, because an index that is not registered loads nothing.
    scenes::RegisterScenes();
    engine::SceneManager::LoadScene(scenes::kStartScene);
    StepFrame();
    StepFrame();  // the start-up object's first frame: the tables are on their way
    PressStart();
    ASSERT_TRUE(StepUntil([] { return Loader() && Loader()->isLoadingOver; }, 3));
    // The full count shows that the loader waited for the tables and did not go ahead with a short
    // list.
    EXPECT_EQ(Loader()->allObjDataDetailsJson.size(), kHospitalEntries);
}

}  // namespace
}  // namespace gg
