#include "rewards/ComicManager.h"

#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/core/ObjectOps.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

void ComicManager::OpenComicPanel() {
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeMusic(1, 0.25f);
    // The comic's end.
    if (GlobalData* global = GlobalData::Instance())
        if (engine::GameObject* fade = global->obj_Fade.Get()) fade->SetActive(true);
    HudLink::StartGameFromMenu();
    if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(PlayerPrefsKeys::ComicFinish);
    engine::PlayerPrefs::SetString(PlayerPrefsKeys::ComicFinish, "1");
    if (AudioManager* audio = AudioManager::Instance()) audio->ChangeMusic(0, 0.3f);
}

}  // namespace gg
