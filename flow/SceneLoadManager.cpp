/*
 * Runs scene changes through one routine, LoadScene, which shows the overlay, runs the leave steps
 * and loads after a short delay. The other entry points wrap it with the screens, banner, music
 * and bookkeeping their direction needs. Because the load is delayed, code placed after a
 * LoadScene call still runs in the old scene, and several callers use that to adjust what
 * LoadScene has just shown or hidden. A battle load also sets isLoadBattleScene, which lets Update
 * run a timed progress bar.
 */
#include "flow/SceneLoadManager.h"

#include <exception>

#include <fmt/format.h>

#include "actors/SpecialEvents.h"
#include "actors/WaiterManager.h"
#include "actors/save/WaiterSave.h"
#include "core/AudioManager.h"
#include "core/save/UISettingManagerSave.h"
#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/PlayerPrefsKeys.h"
#include "data/save/SaveLoadManager.h"
#include "engine/action/ActionKit.h"
#include "engine/audio/AudioKit.h"
#include "engine/core/ObjectOps.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/ResourceData.h"
#include "flow/AppEnter.h"
#include "flow/MainMenuManager.h"
#include "flow/SaveController.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "progression/AllObjectManager.h"
#include "progression/MapManager.h"
#include "progression/save/UIStaffPanelManagerSave.h"
#include "progression/save/UIUpgradeOfficeManagerSave.h"
#include "restaurant/DailyResourceManager.h"
#include "restaurant/RandomPropsManager.h"
#include "rewards/save/UIMapManagerSave.h"
#include "sdk/ADManager.h"

namespace gg {

namespace {

// One failing step of a scene change must not keep the scene from changing.
template <class F>
void Step(const char* what, F&& f) {
    // Only exceptions derived from std::exception are logged and swallowed; anything else thrown
    // still reaches the caller.
    try {
        f();
    } catch (const std::exception& e) {
        engine::Log::Error("SceneLoadManager: {} failed: {}", what, e.what());
    }
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

UIManager* Hud() {
    UIManagerSave* save = UIManagerSave::Instance();
    return save ? save->UIManager.Get() : nullptr;
}

AppEnter* Enter() {
    AppConfig* config = AppConfig::Instance();
    return config ? config->appEnter.As<AppEnter>().Get() : nullptr;
}

void SetTip(const std::string& tipId) {
    if (UIManager* hud = Hud()) hud->UpdateTipMultilingualConfig(tipId);
}

void Banner(bool show) {
    if (ADManager* ads = ADManager::Instance()) {
        if (show)
            ads->ShowBanner();
        else
            ads->RemoveBanner();
    }
}

}  // namespace

void SceneLoadManager::Awake() {
    // The root is marked rather than this object, so the whole hierarchy holding the component
    // stays across loads.
    engine::DontDestroyOnLoad(gameObject()->transform()->root()->gameObject());
    engine::Ref<SceneLoadManager> self(this);
    sceneToken_ = engine::SceneManager::sceneLoaded().Subscribe([self](engine::Scene& scene, engine::LoadSceneMode m) {
        if (SceneLoadManager* loader = self.Get()) loader->OnSceneLoaded(scene, m);
    });
    subscribed_ = true;
}

void SceneLoadManager::OnDestroy() {
    // At shutdown the engine can be gone before this component, so its existence is checked before
    // the event is touched.
    if (subscribed_ && engine::Engine::CurrentOrNull()) engine::SceneManager::sceneLoaded().Unsubscribe(sceneToken_);
    subscribed_ = false;
}

std::string SceneLoadManager::FormatPercent(float share) {
    // Half of the battle bar, 1.5 of 3 seconds, is a share of 0.5 and reads "50.0%". The plain
    // "0%" and "100%" at the two ends are written directly, not through this method.
    return fmt::format("{:.1f}%", share * 100.0f);
}

int SceneLoadManager::SavedSceneIndex() {
    return PlayerPrefsKeys::ReadSceneIndex().value_or(1);
}

// Resets the bar and text before showing the overlay, so the end state of an earlier load is not
// seen. Within this class only Update hides the overlay again, when the battle bar ends.
void SceneLoadManager::ShowLoadingOverlay() {
    GlobalData* global = GlobalData::Instance();
    if (!global) return;
    if (engine::Image* bar = global->processImg.Get()) bar->fillAmount = 0;
    if (engine::Text* text = global->processText.Get()) text->text = "0%";
    SetActive(global->obj_Fade.Get(), true);
}

void SceneLoadManager::ShowRestaurantScreens() {
    SetActive(UI_Canvas.Get(), true);
    SetActive(UI_Normal.Get(), true);
    SetActive(UI_StarPass.Get(), true);
    SetActive(mainCamera.Get(), true);
}

void SceneLoadManager::ApplyLanguageLater() {
    // The delay counts from this call, not from the load: with the load due at 0.1 s, the language
    // follows about 0.9 s after it. The settings are looked up only when the delay ends, so they
    // are the ones present by then.
    engine::ActionKit::Delay(kLanguageDelay, [] {
        UISettingManagerSave* settings = UISettingManagerSave::Instance();
        if (LanguageManager* language = settings ? settings->languageManager.Get() : nullptr) language->LoadScene();
    }).Start(this);
}

void SceneLoadManager::StartButtonOnClick() {
    // With the key present, the value still goes through SavedSceneIndex, which falls back to 1
    // when no valid index can be read. Without it, 1 is stored at once instead of waiting for the
    // delayed load.
    if (engine::PlayerPrefs::HasKey(PlayerPrefsKeys::sceneIndex)) {
        const int saved = SavedSceneIndex();
        LoadScene(saved);
        sceneIndex = saved;
    } else {
        engine::PlayerPrefs::SetInt(PlayerPrefsKeys::sceneIndex, 1);
        LoadScene(1);
        sceneIndex = 1;
    }
    // LoadScene has just shown the fade background and hidden obj_Main. Both are put back here and
    // the whole menu canvas is hidden instead, so the menu's inner parts are in their normal state
    // when the canvas is shown again.
    if (MainMenuManager* menu = MainMenuManager::Instance()) {
        menu->SetFadeBgActive(false);
        SetActive(menu->obj_Main.Get(), true);
        SetActive(menu->mainMenuCanvas.Get(), false);
    }
    Banner(true);
}

void SceneLoadManager::LoadScene(int index, std::function<void()> action) {
    // The check comes before any visible change or leave step, so a bad index leaves the current
    // scene as it was. With 5 scenes in the build, 0 to 4 pass.
    if (index < 0 || index >= engine::SceneManager::sceneCountInBuildSettings()) {
        engine::Log::Error("SceneLoadManager: no scene with build index {}; nothing loads", index);
        return;
    }
    if (MainMenuManager* menu = MainMenuManager::Instance()) {
        menu->SetFadeBgActive(true);
        SetActive(menu->obj_Main.Get(), false);
    }
    ShowLoadingOverlay();

    // The start scene skips the leave steps; restaurants and the battle both run them.
    if (engine::SceneManager::GetActiveScene().buildIndex() != kStartScene) {
        // Saving has to come first: the steps after it destroy the cars and clear the pools, so a
        // later save would meet a partly emptied scene. Each step has its own guard, so if one
        // fails with a logged error the rest still run.
        Step("the save", [] {
            if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
        });
        Step("the save controller", [this] {
            if (SaveController* controller = saveController.Get()) controller->BeforeSceneLoad();
        });
        Step("the HUD", [] {
            if (UIManager* hud = Hud()) hud->LoadScene();
        });
        Step("the staff panel", [] {
            if (UIStaffPanelManagerSave* staff = UIStaffPanelManagerSave::Instance()) staff->LoadScene();
        });
        Step("the upgrade office panel", [] {
            if (UIUpgradeOfficeManagerSave* office = UIUpgradeOfficeManagerSave::Instance()) office->LoadScene();
        });
        Step("the carried stack", [] {
            if (DailyResourceManager* stack = DailyResourceManager::Instance()) stack->LoadScene();
        });
        Step("the special events", [] {
            if (SpecialEvents* events = SpecialEvents::Instance()) events->BeforeSceneLoad();
        });
        Step("the waiters", [] {
            WaiterSave* waiters = WaiterSave::Instance();
            if (WaiterManager* manager = waiters ? waiters->waiterManager.Get() : nullptr) manager->LoadScene();
        });
    }

    // The index and the callback are stored in the delayed step, since this call returns before it
    // runs. The callback still sees the old scene, and an exception it throws is logged without
    // stopping the load.
    engine::ActionKit::Delay(kLoadDelay, [index, action = std::move(action)] {
        if (action) Step("the scene-change callback", action);
        engine::SceneManager::LoadScene(index);
        Banner(true);
        // Only restaurants are remembered.
        if (index >= 1 && index <= 3) engine::PlayerPrefs::SetInt(PlayerPrefsKeys::sceneIndex, index);
    }).Start(this);
}

void SceneLoadManager::LoadBattleScene() {
    engine::AudioKit::Settings().VoiceVolume = 0.0f;
    if (AllObjectManager* objects = AllObjectManager::Instance())
        if (RandomPropsManager* props = objects->randomPropsManager.Get()) props->HideVehicleButtons();
    SetTip("9999");
    // The restaurant's build index must be noted while its scene is still active.
    // ClearanceBackToMainScene reads it later to decide which restaurant gets the clearance.
    if (ResourceData* resources = ResourceData::Instance())
        resources->beforeLoadSceneIndex = engine::SceneManager::GetActiveScene().buildIndex();
    LoadScene(kBattleScene);
    // Undoes the menu changes LoadScene has just made; the battle shows its progress on the
    // overlay instead.
    if (MainMenuManager* menu = MainMenuManager::Instance()) {
        menu->SetFadeBgActive(false);
        SetActive(menu->obj_Main.Get(), true);
    }
    // The two HUDs and the camera go off at once, but UI_Canvas stays on until Update finishes the
    // bar.
    SetActive(UI_Normal.Get(), false);
    SetActive(UI_StarPass.Get(), false);
    SetActive(mainCamera.Get(), false);
    // Setting the flag and zeroing the timer starts the bar in Update. They follow LoadScene,
    // which uses neither.
    isLoadBattleScene = true;
    timer = 0;
    Banner(false);
    ApplyLanguageLater();
}

void SceneLoadManager::Update() {
    if (!isLoadBattleScene) return;
    GlobalData* global = GlobalData::Instance();
    AppEnter* enter = Enter();
    // The bar follows elapsed time and does not ask how far the load has come. With the timer at
    // 2.9 s, a frame of 0.2 s brings it to 3.1 s, the share is held at 1.0, and the next frame
    // takes the finishing branch below.
    if (timer < kBattleLoadTime) {
        timer += engine::Time::deltaTime();
        // The last step may pass the end; the bar never shows more than full.
        const float share = std::min(timer / kBattleLoadTime, 1.0f);
        if (global) {
            if (engine::Image* bar = global->processImg.Get()) bar->fillAmount = share;
            if (engine::Text* text = global->processText.Get()) text->text = FormatPercent(share);
        }
        // Set again on every frame of the bar, so an AppEnter that becomes available halfway
        // through is marked too. The finishing branch clears it.
        if (enter) enter->isLoading = true;
        return;
    }
    timer = 0;
    if (global)
        if (engine::Text* text = global->processText.Get()) text->text = "100%";
    // Clearing the flag makes the finishing branch run once per battle load; later frames return
    // at the top of Update.
    isLoadBattleScene = false;
    if (enter) enter->isLoading = false;
    if (global) SetActive(global->obj_Fade.Get(), false);
    SetActive(UI_Canvas.Get(), false);
}

void SceneLoadManager::BackToMainScene() {
    Step("the save", [] {
        if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
    });
    // Turns back on what was hidden for the battle: the two HUDs and the camera by
    // LoadBattleScene, the canvas by Update.
    ShowRestaurantScreens();
    ShowLoadingOverlay();
    if (AudioManager* audio = AudioManager::Instance())
        audio->ChangeMusic(AudioManager::kRestaurantTrack, AudioManager::kRestaurantVolume);
    const int saved = SavedSceneIndex();
    // The active scene is still the battle, so LoadScene runs its own save and the other leave
    // steps as well.
    LoadScene(saved);
    if (MainMenuManager* menu = MainMenuManager::Instance()) {
        menu->SetFadeBgActive(false);
        SetActive(menu->obj_Main.Get(), true);
    }
    sceneIndex = saved;
    SetTip("9999");
    if (UIManager* hud = Hud()) hud->isShowInst = true;
    Banner(true);
    ApplyLanguageLater();
}

void SceneLoadManager::ClearanceBackToMainScene() {
    Step("the save", [] {
        if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
    });
    ShowRestaurantScreens();
    ShowLoadingOverlay();

    static constexpr const char* kClearanceEvents[] = {
        "HospitalScene BattleIsClearance", "HamburgerScene BattleIsClearance", "FactoryScene BattleIsClearance"};
    const ResourceData* resources = ResourceData::Instance();
    // Without a ResourceData the origin counts as 0, which lies outside 1 to 3, so no event is
    // recorded and no map item is marked. The way back to the restaurant goes on regardless.
    const int from = resources ? resources->beforeLoadSceneIndex : 0;
    if (from >= 1 && from <= 3) {
        // Restaurants count from 1 while the events and map items count from 0: coming from
        // restaurant 2 records kClearanceEvents[1] and marks Item(1).
        if (ADManager* ads = ADManager::Instance()) ads->OnRecordEvent(kClearanceEvents[from - 1]);
        UIMapManagerSave* map = UIMapManagerSave::Instance();
        MapManager* maps = map ? map->mapManager.Get() : nullptr;
        if (MapItem* item = maps ? maps->Item(from - 1) : nullptr)
            item->isClearanceBattle = true;
        else
            engine::Log::Warn("SceneLoadManager: no map item {} to mark cleared", from - 1);
    }

    if (AudioManager* audio = AudioManager::Instance())
        audio->ChangeMusic(AudioManager::kRestaurantTrack, AudioManager::kRestaurantVolume);
    if (UIManager* hud = Hud()) hud->isShowInst = true;

    // The sequence is started last, after the clearance is marked and the music changed. The
    // restaurant index is read inside the callback, when the load is actually requested.
    engine::ActionKit::Sequence()
        .Callback([this] {
            Banner(true);
            const int saved = SavedSceneIndex();
            LoadScene(saved);
            sceneIndex = saved;
        })
        .Start(this);
}

void SceneLoadManager::OnSceneLoaded(engine::Scene& /*scene*/, engine::LoadSceneMode /*mode*/) {
    // The five roots are marked after every scene load, whichever scene it was; references that
    // are empty are passed over.
    for (const auto& root : {obj_Manager, obj_Data, obj_Canvas, obj_MainCameraData, obj_SaveData})
        if (engine::GameObject* go = root.Get()) engine::DontDestroyOnLoad(go);
}

}  // namespace gg
