#pragma once
// The whole game in a test: the five scenes as the program registers them, launched from the start scene on a
// fresh engine (temporary data dir, fixed frame time). Helpers press the start button, wait until a restaurant is
// playable, quit like the platform does, and relaunch on the same data dir.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>

#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Application.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/AAPackLoader.h"
#include "flow/AppEnter.h"
#include "flow/MainMenuManager.h"
#include "flow/SceneLoadManager.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "scenes/Scenes.h"
#include "support/EngineFixture.h"

namespace gg::testworld {

class GameWorldTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Launch();
    }

    /// Registers the scenes and loads the start scene; its first frame has run when this returns.
    void Launch() {
        scenes::RegisterScenes();
        engine::SceneManager::LoadScene(scenes::kStartScene);
        StepFrames(2);
    }
    /// The platform's quit, then a new process on the same data dir.
    void QuitAndRelaunch() {
        RelaunchWith([] {});
    }
    /// As QuitAndRelaunch, with `edit` changing the stored preferences between the two processes.
    template <class F>
    void RelaunchWith(F&& edit) {
        engine::Application::RequestQuitFromPlatform();
        Shutdown();
        Boot();
        edit();
        Launch();
    }

    /// A new process on an emptied data dir: a fresh start.
    void RelaunchFresh() {
        engine::Application::RequestQuitFromPlatform();
        Shutdown();
        for (const auto& entry : std::filesystem::directory_iterator(data.path())) std::filesystem::remove_all(entry);
        Boot();
        Launch();
    }

    static int ActiveIndex() { return engine::SceneManager::GetActiveScene().buildIndex(); }
    static SceneLoadManager* Loader() { return engine::FindObjectOfType<SceneLoadManager>(); }
    static MainMenuManager* Menu() { return MainMenuManager::Instance(); }
    static AppEnter* Enter() {
        return AppConfig::Instance() ? AppConfig::Instance()->appEnter.As<AppEnter>().Get() : nullptr;
    }
    static UIManager* Hud() { return UIManagerSave::Instance() ? UIManagerSave::Instance()->UIManager.Get() : nullptr; }
    static GlobalData* Global() { return GlobalData::Instance(); }
    static bool OverlayShown() { return Global() && Global()->obj_Fade && Global()->obj_Fade->activeSelf(); }
    static std::string OverlayText() { return Global()->processText->text; }

    /// True once restaurant `index` is active and its loader has handed over to the HUD.
    static bool Playable(int index) {
        return ActiveIndex() == index && !engine::FindObjectOfType<AAPackLoader>(true) && Enter() &&
               !Enter()->isLoading && !OverlayShown();
    }
    bool WaitPlayable(int index, float maxSeconds = 10) {
        return StepUntil([index] { return Playable(index); }, maxSeconds);
    }
    void PressStart() { Menu()->btn_StartGame->Press(); }
    /// From the start menu into the remembered restaurant.
    bool StartGame(int expected) {
        PressStart();
        return WaitPlayable(expected);
    }
};

}  // namespace gg::testworld
