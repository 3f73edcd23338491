/*
 * Runs the opening comic from first frame to game start. OpenComicPanel links the panel to this
 * manager, and the panel in turn stores its current frame in comicItem and raises isCanOnClick.
 * Update passes taps to that frame while the flag is up. The panel calls FinishComic after its
 * last frame.
 */
#include "rewards/ComicManager.h"

#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

void ComicManager::Update() {
    if (!isCanOnClick || !engine::Input::GetMouseButtonDown(0)) return;
    if (ComicItem* item = comicItem.Get()) item->OnClickContinue();
}

void ComicManager::OpenComicPanel() {
    if (engine::GameObject* panel = comicPanel.Get()) panel->SetActive(true);
    if (ComicPanel* frames = comicPanelScript.Get()) {
        // Must come before the panel opens: its StartComic uses this link to register the first
        // frame for taps.
        frames->comicManager = this;
        frames->OpenComicPanel();
    } else {
        // Without frames there is nothing to watch: the comic ends as it would after its last frame.
        FinishComic();
        return;
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeMusic(1, 0.25f);
}

void ComicManager::CloseComicPanel() {
    if (engine::GameObject* panel = comicPanel.Get()) panel->SetActive(false);
}

void ComicManager::FinishComic() {
    if (GlobalData* global = GlobalData::Instance())
        if (engine::GameObject* fade = global->obj_Fade.Get()) fade->SetActive(true);
    HudLink::StartGameFromMenu();
    if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(PlayerPrefsKeys::ComicFinish);
    engine::PlayerPrefs::SetString(PlayerPrefsKeys::ComicFinish, "1");
    // Written out at once, so the comic counts as seen even if the game is closed right after.
    engine::PlayerPrefs::Save();
    CloseComicPanel();
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeMusic(0, 0.3f);
    // The last press of the continue button raised this flag again; left up, taps during the game
    // would still reach the last frame.
    isCanOnClick = false;
}

}  // namespace gg
