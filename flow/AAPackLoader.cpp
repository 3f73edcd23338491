/*
 * Builds a scene's content in a coroutine while Update, running beside it each frame, turns the
 * same state into the loading bar. The coroutine waits for the layout tables, makes the load list,
 * then loads and creates one entry at a time; NowIdx, the current handle and the private flags
 * tell Update how far it is. Once the list is done and the bar is full, Update starts a timed
 * sequence once, which restores the save, opens the game and destroys the loader. Scenes with
 * build index 0 are left alone.
 */
#include "flow/AAPackLoader.h"

#include <cmath>

#include <fmt/format.h>

#include "actors/PhoneManager.h"
#include "core/PoolsManager.h"
#include "data/AppConfig.h"
#include "data/DataChange.h"
#include "data/GlobalData.h"
#include "data/save/SaveLoadManager.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/AppEnter.h"
#include "flow/MainMenuManager.h"
#include "flow/UIManager.h"
#include "flow/save/UIManagerSave.h"
#include "progression/AllObjectManager.h"
#include "restaurant/FloorNavigation.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIStarPassManagerSave.h"

namespace gg {

namespace {

// Null when the configuration or its start-up object is missing, so each caller checks the result.
AppEnter* Enter() {
    AppConfig* config = AppConfig::Instance();
    return config ? config->appEnter.As<AppEnter>().Get() : nullptr;
}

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
    // Clearing first keeps a second run from doubling the list. Without a configuration or saved
    // rows the list stays empty.
    allObjDataDetailsJson.clear();
    AppConfig* config = AppConfig::Instance();
    if (!config) return;
    const int index = engine::SceneManager::GetActiveScene().buildIndex();
    const auto* rows = config->GetInitialDataDetailsJson(index);
    const auto* panels = config->GetPanelsDataDetailsJson(index);
    if (!rows) return;
    // Each saved row is joined by name with the panel definitions. A row that matches two
    // definitions gives two entries, plus a plain one if its name has no "Panel" in it. A "Panel"
    // row without a definition gives none, as there would be no template type to build from.
    for (const DataCollection::InitialDataDetailsJson& row : *rows) {
        DataCollection::PanelsDataDetailsJson base;
        base.ID = row.ID;
        base.Name = row.Name;
        base.IsActive = DataChange::StringReturnBool(row.IsActive);
        base.IsDestroy = DataChange::StringReturnBool(row.IsDestroy);
        base.Pos = {ReadFloat(row.PosX, row.Name, "PosX"), ReadFloat(row.PosY, row.Name, "PosY")};
        if (panels)
            for (const DataCollection::PanelsDataDetailsJson& panel : *panels) {
                if (panel.Name != row.Name) continue;
                // The definition supplies the remaining fields, but the saved row decides
                // identity, state, position and StartMoney, so the player's layout overrides the
                // shared definition.
                DataCollection::PanelsDataDetailsJson entry = panel;
                entry.ID = base.ID;
                entry.Name = base.Name;
                entry.IsActive = base.IsActive;
                entry.IsDestroy = base.IsDestroy;
                entry.Pos = base.Pos;
                entry.StartMoney = ReadInt(row.StartMoney, row.Name, "StartMoney");
                allObjDataDetailsJson.push_back(std::move(entry));
            }
        if (row.Name.find("Panel") == std::string::npos) allObjDataDetailsJson.push_back(base);
    }
}

engine::Routine AAPackLoader::LoadAssetAsync() {
    const int index = engine::SceneManager::GetActiveScene().buildIndex();
    // The start-up object asks for the tables on its first frame; a scene entered at once may have to wait for them.
    if (AppEnter* enter = Enter(); enter && !enter->AreLayoutTablesSettled(index)) {
        // The weak reference lets the wait end if the start-up object goes away; a raw pointer
        // would dangle across the suspension.
        engine::Ref<AppEnter> ref(enter);
        co_await engine::WaitUntil{[ref, index] { return !ref || ref->AreLayoutTablesSettled(index); }};
    }

    if (AppConfig* config = AppConfig::Instance()) config->GetScene();
    if (AppEnter* enter = Enter()) enter->LoadPlayerMapPosition(index);
    if (GlobalData* global = GlobalData::Instance()) global->LoadGlobalData();

    InitPanelsDataDetailsJson();
    // Raised only after the list is built, because Update divides by the list's size from here on.
    listReady_ = true;
    listDone_ = false;
    const int count = static_cast<int>(allObjDataDetailsJson.size());
    for (int k = 0; k < count; ++k) {
        NowIdx = k;
        // A copy, so the entry stays valid across the suspension below even if the list is changed
        // meanwhile.
        const Entry entry = allObjDataDetailsJson[static_cast<std::size_t>(k)];
        LoadItemDetails(entry);
        // A null handle means that the entry has no template key: there is nothing to wait for,
        // and the completion step still runs and skips it. The lambda holds its own share of the
        // handle, which keeps it alive during the wait.
        if (std::shared_ptr<engine::PrefabLoadHandle> handle = asyncOperationHandle)
            co_await engine::WaitUntil{[handle] { return handle->IsDone(); }};
        LoadAssetAsyncCompleted(asyncOperationHandle, entry.IsActive);
    }
    // Also reached with an empty list, where the loop never runs; Progress then gives 1 and the
    // bar can close.
    listDone_ = true;
}

void AAPackLoader::ReLoadAsset() {
    // The old routine has to stop first, since two of them would overwrite each other's NowIdx and
    // handle.
    StopAllCoroutines();
    listReady_ = false;
    listDone_ = false;
    StartCoroutine(LoadAssetAsync());
}

std::optional<std::string> AAPackLoader::TemplateKey(const Entry& entry, std::string_view mapName) {
    if (entry.Name.find("Panel") != std::string::npos) {
        for (std::string_view panel : kPanelTemplates)
            if (entry.InstantiateType == panel) return std::string(panel);
        return std::nullopt;
    }
    const std::string kind(AllObjectManager::KindOf(entry.Name));
    // Office templates are shared by all maps and carry no prefix. With mapName "Map1", a kind
    // "Table" gives the key "Map1Table", while "OfficeHR" stays "OfficeHR".
    if (kind.find("OfficeHR") != std::string::npos || kind.find("OfficeUpgrade") != std::string::npos) return kind;
    return std::string(mapName) + kind;
}

void AAPackLoader::LoadItemDetails(const Entry& details) {
    // Both leftovers of the previous entry are dropped. A handle kept from it would make an entry
    // without a key build the previous entry's template.
    asyncOperationHandle.reset();
    currentFailed_ = false;
    if (std::optional<std::string> key = TemplateKey(details, mapName)) {
        asyncOperationHandle = engine::PrefabLoads::LoadAsync(*key);
        return;
    }
    // The layout data names no other panel kind; an entry that does has nothing to build from.
    currentFailed_ = true;
    engine::Log::Warn("AAPackLoader: panel \"{}\" names no panel template (InstantiateType \"{}\"); nothing is created",
                      details.Name, details.InstantiateType);
}

void AAPackLoader::LoadAssetAsyncCompleted(const std::shared_ptr<engine::PrefabLoadHandle>& handle, bool isReLoad) {
    if (NowIdx < 0 || static_cast<std::size_t>(NowIdx) >= allObjDataDetailsJson.size()) return;
    const Entry& entry = allObjDataDetailsJson[static_cast<std::size_t>(NowIdx)];
    if (entry.IsDestroy) return;
    // A null handle gets no message here because LoadItemDetails has already logged that entry.
    if (!handle || handle->Status() != engine::AsyncOperationStatus::Succeeded) {
        if (handle)
            engine::Log::Warn("AAPackLoader: template \"{}\" of \"{}\" did not load; nothing is created", handle->key(),
                              entry.Name);
        return;
    }
    engine::Transform* parent = furnitureTran.Get();
    engine::GameObject* obj = engine::PrefabRegistry::Build(handle->Result().name, parent, entry.Name);
    if (!obj) return;

    // The first matching branch wins, so a name that holds both "Panel" and "Door" is set up as a
    // panel only.
    if (entry.Name.find("Panel") != std::string::npos) {
        if (configurePanel) configurePanel(*obj, entry, parent);
    } else if (entry.Name.find("OfficeHR") != std::string::npos ||
               entry.Name.find("OfficeUpgrade") != std::string::npos) {
        AllObjectManager::ApplyOfficeArea(obj, entry.Name);
    } else if (entry.Name.find("Door") != std::string::npos) {
        const AppConfig* config = AppConfig::Instance();
        if (config && config->isMap_Hospital && hospitalDoorParent)
            if (engine::Transform* doorParent = hospitalDoorParent()) obj->transform()->SetParent(doorParent);
    }
    // Visibility and position come after the setup and any change of parent, so the entry's saved
    // values are the last ones written.
    obj->SetActive(isReLoad);
    obj->transform()->SetPosition({entry.Pos.x, entry.Pos.y, 0});

    if (AllObjectManager* registry = AllObjectManager::Instance())
        registry->nowObject.emplace_back(obj);
    else
        engine::Log::Warn("AAPackLoader: no registry in the scene; \"{}\" is not listed", entry.Name);
}

float AAPackLoader::Progress(int index, float percent, std::size_t count) {
    if (count == 0) return 1;
    const float n = static_cast<float>(count);
    // Finished entries count whole and the current one by its share: index 2 at 0.5 out of 4 gives
    // 0.5 + 0.125 = 0.625.
    return static_cast<float>(index) / n + percent / n;
}

float AAPackLoader::CurrentPercent() const {
    // After the last entry NowIdx stays at count - 1, so the 1 returned here brings the sum to a
    // full bar. An entry without a key counts as complete at once, as it has no handle to ask.
    if (listDone_ || currentFailed_) return 1;
    return asyncOperationHandle ? asyncOperationHandle->PercentComplete() : 0;
}

void AAPackLoader::Update() {
    AppEnter* enter = Enter();
    GlobalData* global = GlobalData::Instance();
    if (listReady_ && !isLoadingOver) {
        // Fractions may not add up to exactly 1 in floats, as with 2/3 + 1/3 for the last of three
        // entries, which is why the closing test below allows a small tolerance.
        TotalRat = Progress(NowIdx, CurrentPercent(), allObjDataDetailsJson.size());
        float fill = TotalRat;
        if (global) {
            if (engine::Image* bar = global->processImg.Get()) {
                bar->fillAmount = TotalRat;
                // Read back so that the closing test uses the value the bar really holds.
                fill = bar->fillAmount;
            }
            if (engine::Text* text = global->processText.Get()) text->text = fmt::format("{:.1f}%", TotalRat * 100.0f);
        }
        if (enter) enter->isLoading = true;
        // A full bar whose last object is not created yet waits for it: the restore must find every object.
        if (listDone_ && std::fabs(fill - 1.0f) < 1e-6f) isLoadingOver = true;
    }

    // A missing start-up object counts as loading; otherwise the scene would never be handed over
    // without one.
    const bool loading = !enter || enter->isLoading;
    if (!(loading && isLoadingOver && !isLoadingSceneOver)) return;
    // Set before the sequence starts, because Update goes on running during the delays and would
    // start another one each frame.
    isLoadingSceneOver = true;
    engine::ActionKit::Sequence()
        .Delay(kRestoreDelay,
               [] {
                   // The order matters: the pools are brought up before the save is read, and the
                   // star pass is updated last, from the HUD's level after the read.
                   if (PoolsManager* pools = PoolsManager::Instance()) pools->Init();
                   if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->ReadSaveData();
                   // The restored floor is what customers walk on from now on.
                   FloorNavigation::RequestRebuild();
                   UIStarPassManagerSave* passSave = UIStarPassManagerSave::Instance();
                   StarPassManager* pass = passSave ? passSave->starPassManager.Get() : nullptr;
                   if (pass && Hud()) pass->ChangeCanGetPassMoney(Hud()->currentStartLevel);
               })
        .Delay(kHandOverDelay,
               [this] {
                   // Comes 1.6 seconds after the bar closes (0.1 + 1.5). Saves stay held until
                   // then, so the restore steps cannot be overwritten by a half-built state.
                   if (AppEnter* e = Enter()) e->isLoading = false;
                   if (GlobalData* g = GlobalData::Instance()) SetActive(g->obj_Fade.Get(), false);
                   if (MainMenuManager* menu = MainMenuManager::Instance()) {
                       SetActive(menu->mainMenuCanvas.Get(), false);
                       SetActive(menu->obj_Bg.Get(), false);
                   }
                   if (UIManager* hud = Hud()) hud->EnterGame();
                   engine::Log::Info("结束加载物体");
                   // Last step, since the sequence runs on this loader and nothing may use it
                   // afterwards.
                   engine::Destroy(gameObject());
               })
        .Start(this);
}

}  // namespace gg
