/*
 * Wires the start menu's two buttons while the menu is enabled and picks its background from the
 * stored restaurant. A start click leads either to the comic or to SceneLoadManager, which
 * performs the load. SceneLoadManager in turn uses SetFadeBgActive and the public object
 * references to switch the menu's parts during a change.
 */
#include "flow/MainMenuManager.h"

#include "core/SettingManager.h"
#include "data/AppConfig.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "flow/SceneLoadManager.h"
#include "rewards/ComicManager.h"

namespace gg {

void MainMenuManager::OnEnable() {
    // A duplicate instance stops here, so it adds no listeners and leaves the pictures alone.
    if (isDuplicate()) return;
    if (engine::Button* start = btn_StartGame.Get()) start->onClick.AddListener([this] { StartGameOnClick(); });
    if (engine::Button* setting = btn_Setting.Get())
        setting->onClick.AddListener([] {
            if (SettingManager* settings = SettingManager::Instance()) settings->OpenSettingPanel();
        });
    SetBackground();
    if (engine::GameObject* bg = obj_Bg.Get()) bg->SetActive(true);
    SetFadeBgActive(false);
    if (engine::GameObject* main = obj_Main.Get()) main->SetActive(true);
}

// Pairs with OnEnable: without the removal, disabling and enabling the menu would make one click
// start the game twice. It clears all listeners of both buttons, not just the ones added above.
void MainMenuManager::OnDisable() {
    if (engine::Button* start = btn_StartGame.Get()) start->onClick.RemoveAllListeners();
    if (engine::Button* setting = btn_Setting.Get()) setting->onClick.RemoveAllListeners();
}

void MainMenuManager::SetBackground() {
    if (bgSprites.empty()) {
        engine::Log::Error("MainMenuManager: no background sprites");
        return;
    }
    // A stored index outside the restaurants reads as the first one.
    std::size_t pick = 0;
    if (std::optional<int> saved = PlayerPrefsKeys::ReadSceneIndex()) {
        // Restaurants count from 1 and sprites from 0, so a stored 2 picks bgSprites[1]. A stored
        // 0 gives -1, which turns into a huge unsigned value, so the single upper check below also
        // catches it.
        pick = static_cast<std::size_t>(*saved - 1);
        if (pick >= bgSprites.size()) {
            engine::Log::Warn("MainMenuManager: no background for restaurant {}; using the first", *saved);
            pick = 0;
        }
    }
    if (engine::Image* bg = bgImage.Get()) bg->sprite = bgSprites[pick];
    if (engine::Image* fade = fadeBgImage.Get()) fade->sprite = bgSprites[pick];
}

void MainMenuManager::SetFadeBgActive(bool active) {
    if (engine::Image* fade = fadeBgImage.Get()) fade->gameObject()->SetActive(active);
}

void MainMenuManager::StartGameOnClick() {
    const AppConfig* config = AppConfig::Instance();
    // In an official package without the ComicFinish key, the click hides the menu and opens the
    // comic; no scene load starts from this click.
    if (config && config->isOfficialPackage && !engine::PlayerPrefs::HasKey(PlayerPrefsKeys::ComicFinish)) {
        if (engine::GameObject* bg = obj_Bg.Get()) bg->SetActive(false);
        if (engine::GameObject* canvas = mainMenuCanvas.Get()) canvas->SetActive(false);
        if (ComicManager* comic = ComicManager::Instance()) comic->OpenComicPanel();
        return;
    }
    if (SceneLoadManager* loader = sceneLoadManager.Get()) loader->StartButtonOnClick();
}

}  // namespace gg
