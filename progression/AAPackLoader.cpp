/*
 * Splits the loading between a coroutine and the per-frame Update. LoadAssetAsync waits for the
 * layout tables, builds the list and advances NowIdx and currentPercent_; Update turns those two
 * into the bar's fill and, once it is full, starts the delayed restore and hand-over. The flags
 * listReady_, isLoadingOver and isLoadingSceneOver are only ever raised here and keep these phases
 * in order. Start begins no loading in the scene with build index 0.
 */
#include "progression/AAPackLoader.h"

#include <cmath>

#include <fmt/format.h>

#include "actors/PhoneManager.h"
#include "core/AppEnter.h"
#include "core/MainMenuManager.h"
#include "core/PoolsManager.h"
#include "core/UIManager.h"
#include "data/AppConfig.h"
#include "data/DataChange.h"
#include "data/GlobalData.h"
#include "data/save/SaveLoadManager.h"
#include "data/save/UIManagerSave.h"
#include "data/save/UIStarPassManagerSave.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "rewards/StarPassManager.h"

namespace gg {

namespace {

AppEnter* Enter() {
    AppConfig* config = AppConfig::Instance();
    return config ? config->appEnter.Get() : nullptr;
}

// The HUD is reached through its save component, so this is null while either the component or its
// reference is missing.
UIManager* Hud() {
    UIManagerSave* save = UIManagerSave::Instance();
    return save ? save->UIManager.Get() : nullptr;
}

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

// Rows that come back from the preferences may hold anything; a field that does not read is logged and taken as 0.
int ReadInt(const std::string& text, const std::string& row, const char* field) {
    if (auto v = DataCollection::DataChange::TryStringReturnInt(text)) return *v;
    engine::Log::Warn("AAPackLoader: {} \"{}\" of \"{}\" is not a number; 0 is used", field, text, row);
    return 0;
}

float ReadFloat(const std::string& text, const std::string& row, const char* field) {
    if (auto v = DataCollection::DataChange::TryStringReturnFloat(text)) return *v;
    engine::Log::Warn("AAPackLoader: {} \"{}\" of \"{}\" is not a number; 0 is used", field, text, row);
    return 0;
}

}  // namespace

void AAPackLoader::Awake() {
    if (PhoneManager* phones = PhoneManager::Instance()) phones->AfterSceneLoad();
    // Nothing may be saved from the moment the scene exists until it is built and restored.
    if (engine::SceneManager::GetActiveScene().buildIndex() != 0)
        if (AppEnter* enter = Enter()) enter->isLoading = true;
}

void AAPackLoader::Start() {
    if (engine::SceneManager::GetActiveScene().buildIndex() == 0) return;
    engine::Log::Info("开始加载物体");
    StartCoroutine(LoadAssetAsync());
}

void AAPackLoader::InitPanelsDataDetailsJson() {
    using DataCollection::DataChange;
    allObjDataDetailsJson.clear();
    AppConfig* config = AppConfig::Instance();
    if (!config) return;
    const int index = engine::SceneManager::GetActiveScene().buildIndex();
    const auto* rows = config->GetInitialDataDetailsJson(index);
    const auto* panels = config->GetPanelsDataDetailsJson(index);
    // The saved rows drive the list: without them it stays empty, which Update counts as fully
    // loaded. Missing panel definitions are tolerated, and then only rows without "Panel" in their
    // name are listed.
    if (!rows) return;
    for (const DataCollection::InitialDataDetailsJson& row : *rows) {
        DataCollection::PanelsDataDetailsJson base;
        base.ID = row.ID;
        base.Name = row.Name;
        base.IsActive = DataChange::StringReturnBool(row.IsActive);
        base.IsDestroy = DataChange::StringReturnBool(row.IsDestroy);
        base.Pos = {ReadFloat(row.PosX, row.Name, "PosX"), ReadFloat(row.PosY, row.Name, "PosY")};
        if (panels)
            for (const DataCollection::PanelsDataDetailsJson& panel : *panels) {
                // The loop does not stop at the first match, so a name defined twice gives two
                // entries, both with this row's state.
                if (panel.Name != row.Name) continue;
                // The definition is copied whole and the saved row's fields are laid over it, so
                // ID, active and destroyed state, position and starting money come from the save
                // and the rest from the definition.
                DataCollection::PanelsDataDetailsJson entry = panel;
                entry.ID = base.ID;
                entry.Name = base.Name;
                entry.IsActive = base.IsActive;
                entry.IsDestroy = base.IsDestroy;
                entry.Pos = base.Pos;
                entry.StartMoney = ReadInt(row.StartMoney, row.Name, "StartMoney");
                allObjDataDetailsJson.push_back(std::move(entry));
            }
        // A row with "Panel" in its name gets in only through a matching definition above; without
        // one it is left out. Any other row is added with just its base fields, and its StartMoney
        // is not read.
        if (row.Name.find("Panel") == std::string::npos) allObjDataDetailsJson.push_back(base);
    }
}

engine::Routine AAPackLoader::LoadAssetAsync() {
    const int index = engine::SceneManager::GetActiveScene().buildIndex();
    // The start-up object asks for the tables on its first frame; a scene entered at once may have to wait for them.
    if (AppEnter* enter = Enter(); enter && !enter->AreLayoutTablesSettled(index)) {
        // The wait spans frames in which the AppEnter may be destroyed, so the condition holds a
        // Ref instead of the raw pointer, and a dead reference ends the wait.
        engine::Ref<AppEnter> ref(enter);
        co_await engine::WaitUntil{[ref, index] { return !ref || ref->AreLayoutTablesSettled(index); }};
    }

    if (AppConfig* config = AppConfig::Instance()) config->GetScene();
    if (AppEnter* enter = Enter()) enter->LoadPlayerMapPosition(index);
    if (GlobalData* global = GlobalData::Instance()) global->LoadGlobalData();

    InitPanelsDataDetailsJson();
    // Raised only after the list is complete: before that Update would see a size of 0, take the
    // share as 1 and finish the loading at once.
    listReady_ = true;
    const int count = static_cast<int>(allObjDataDetailsJson.size());
    for (int k = 0; k < count; ++k) {
        // Index and share change together before the yield, so the bar never jumps. With 4
        // entries, finishing entry 0 gives 0/4 + 1/4 = 0.25, and moving on to entry 1 gives 1/4 +
        // 0 = 0.25 again.
        NowIdx = k;
        currentPercent_ = 0;
        co_await engine::NextFrame{};
        CreateEntry(allObjDataDetailsJson[static_cast<std::size_t>(k)]);
        currentPercent_ = 1;
    }
}

void AAPackLoader::CreateEntry(const DataCollection::PanelsDataDetailsJson& entry) {
    engine::Log::Debug("AAPackLoader: entry {} \"{}\" (templates come with the furniture)", entry.ID, entry.Name);
}

void AAPackLoader::Update() {
    AppEnter* enter = Enter();
    GlobalData* global = GlobalData::Instance();
    if (listReady_ && !isLoadingOver) {
        const std::size_t count = allObjDataDetailsJson.size();
        // The empty case also avoids a division by zero. For the last of 4 entries the sum reaches
        // 3/4 + 1/4 = 1.
        TotalRat = count == 0 ? 1.0f
                              : static_cast<float>(NowIdx) / static_cast<float>(count) +
                                    currentPercent_ / static_cast<float>(count);
        float fill = TotalRat;
        if (global) {
            if (engine::Image* bar = global->processImg.Get()) {
                bar->fillAmount = TotalRat;
                // Read back from the image, so the end test below uses the value the bar really
                // holds; without a bar the computed share is used.
                fill = bar->fillAmount;
            }
            if (engine::Text* text = global->processText.Get()) text->text = fmt::format("{:.1f}%", TotalRat * 100.0f);
        }
        // Raised again on every frame of the loading, so saves stay held even if other code lowers
        // the flag meanwhile.
        if (enter) enter->isLoading = true;
        // The sum of two rounded quotients can miss 1 by a tiny amount, so an exact comparison
        // could leave the loading unfinished.
        if (std::fabs(fill - 1.0f) < 1e-6f) isLoadingOver = true;
    }

    // A missing AppEnter counts as loading; otherwise the restore and hand-over would not start
    // without it.
    const bool loading = !enter || enter->isLoading;
    if (!(loading && isLoadingOver && !isLoadingSceneOver)) return;
    // Set before the sequence starts, because its two delays last 1.6 seconds and each frame in
    // between would start another one.
    isLoadingSceneOver = true;
    engine::ActionKit::Sequence()
        .Delay(kRestoreDelay,
               [] {
                   if (PoolsManager* pools = PoolsManager::Instance()) pools->Init();
                   if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->ReadSaveData();
                   UIStarPassManagerSave* passSave = UIStarPassManagerSave::Instance();
                   StarPassManager* pass = passSave ? passSave->starPassManager.Get() : nullptr;
                   // Has to follow ReadSaveData: the HUD's star level is put back by
                   // UIManagerSave::RestoreData, and before that this would pass on the level from
                   // before the restore.
                   if (pass && Hud()) pass->ChangeCanGetPassMoney(Hud()->currentStartLevel);
               })
        .Delay(kHandOverDelay,
               [this] {
                   // Ends the hold on saves, 1.5 seconds after the restore steps, so that a
                   // half-restored scene is not written back.
                   if (AppEnter* e = Enter()) e->isLoading = false;
                   if (GlobalData* g = GlobalData::Instance()) SetActive(g->obj_Fade.Get(), false);
                   if (MainMenuManager* menu = MainMenuManager::Instance()) {
                       SetActive(menu->mainMenuCanvas.Get(), false);
                       SetActive(menu->obj_Bg.Get(), false);
                   }
                   if (UIManager* hud = Hud()) hud->EnterGame();
                   engine::Log::Info("结束加载物体");
                   engine::Destroy(gameObject());
               })
        .Start(this);
}

}  // namespace gg
