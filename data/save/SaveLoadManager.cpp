/*
 * Runs saving and restoring for the whole game. Loading a scene starts a new visit, ReadSaveData
 * reads its stored slot back and marks the visit as restored, and only then may Save write that
 * slot. Saves are started by LateUpdate (on request or by interval), by quitting, and by losing
 * focus or pausing, and they all go through Save. Most steps run guarded, so one that throws a
 * standard exception is logged while the others still run.
 */
#include "data/save/SaveLoadManager.h"

#include "core/SceneIds.h"
#include "data/save/GlobalSaveParts.h"

#include <algorithm>
#include <exception>

#include "data/AppConfig.h"
#include "data/GlobalData.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/json/Json.h"
#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/KillSwitch.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PlayerPrefsGroup.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"

namespace gg {

namespace {

int ActiveBuildIndex() {
    return engine::SceneManager::GetActiveScene().buildIndex();
}

// The preference key of a scene's slot. Empty means "no slot": the scene is not a restaurant, the
// config is absent, or the map has no name. Callers must test for that before reading or writing.
std::string SlotKey(int index) {
    AppConfig* config = AppConfig::Instance();
    if (!config || !IsRestaurant(index)) return {};
    const std::string mapName = config->MapName(index);
    return mapName.empty() ? std::string() : PlayerPrefsKeys::SaveSlotKey(mapName);
}

// Runs one step and turns a std::exception into a log line, so the steps after it still run.
template <class F>
void Guarded(const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        engine::Log::Error("save manager: {} failed: {}", what, e.what());
    }
}

}  // namespace

void SaveLoadManager::Awake() {
    Singleton<SaveLoadManager>::Awake();
    // A duplicate does not subscribe, and its sceneSubscribed_ stays false, so OnDestroy has
    // nothing to undo for it.
    if (isDuplicate()) return;
    // The handlers hold a Ref instead of `this`, which reads null once the manager is destroyed.
    engine::Ref<SaveLoadManager> self(this);
    sceneToken_ = engine::SceneManager::sceneLoaded().Subscribe([self](engine::Scene&, engine::LoadSceneMode) {
        // A new visit: its slot is written again only after it has been read back.
        if (SaveLoadManager* manager = self.Get()) {
            ++manager->sceneVisit_;
            manager->sinceSave_ = 0;
            manager->saveRequested_ = false;
        }
    });
    sceneSubscribed_ = true;
}

void SaveLoadManager::OnDestroy() {
    if (sceneSubscribed_) {
        // During shutdown the engine may be gone before this object, hence the null check in place
        // of a direct unsubscribe.
        if (engine::Engine* e = engine::Engine::CurrentOrNull()) e->scenes().sceneLoaded().Unsubscribe(sceneToken_);
        sceneSubscribed_ = false;
    }
    Singleton<SaveLoadManager>::OnDestroy();
}

void SaveLoadManager::OnEnable() {
    if (isDuplicate()) return;
    engine::Ref<SaveLoadManager> self(this);
    quitToken_ = engine::Application::quitting().Subscribe([self] {
        if (SaveLoadManager* manager = self.Get()) manager->Save();
    });
}

void SaveLoadManager::OnDisable() {
    // A token of 0 means not subscribed, as on a duplicate, whose OnEnable returns early.
    if (quitToken_) engine::Application::quitting().Unsubscribe(quitToken_);
    quitToken_ = 0;
}

void SaveLoadManager::RegisterSaveable(ISaveable* saveable) {
    if (!saveable) return;
    // ISaveable is not an engine object by itself; this cross-cast finds the component that
    // implements it, and the list refers to that component.
    auto* owner = dynamic_cast<engine::Object*>(saveable);
    if (!owner || !owner->alive()) {
        engine::Log::Error("save manager: a saveable must be a live engine object; not registered");
        return;
    }
    // Destroyed entries are removed first, so the duplicate search compares live objects only.
    std::erase_if(saveableList, [](const engine::Ref<engine::Object>& e) { return !e; });
    for (const auto& e : saveableList)
        if (e.Get() == owner) return;
    saveableList.emplace_back(owner);
}

ISaveable* SaveLoadManager::AsSaveable(const engine::Ref<engine::Object>& entry) {
    return dynamic_cast<ISaveable*>(entry.Get());
}

// Comparing visit counts needs no reset on scene load: after a restore both are 1, the next load
// raises sceneVisit_ to 2, and the scene counts as not restored until it is read back.
bool SaveLoadManager::activeSceneRestored() const {
    return restoredVisit_ == sceneVisit_;
}

void SaveLoadManager::MarkActiveSceneRestored() {
    restoredVisit_ = sceneVisit_;
}

// Parses the stored slot at most once per save. The cache is filled even when the key is empty or
// absent, so later calls do not try again. The pointer is valid until storedSlot_ is reset, which
// Save does before and after collecting.
const DataSlot* SaveLoadManager::StoredSlot(const std::string& key) {
    if (!storedSlot_) {
        storedSlot_.emplace();
        if (!key.empty() && engine::PlayerPrefs::HasKey(key))
            engine::FromJsonText(engine::PlayerPrefs::GetString(key), *storedSlot_);
    }
    return &*storedSlot_;
}

void SaveLoadManager::RequestSave() {
    if (SaveLoadManager* manager = Instance()) manager->saveRequested_ = true;
}

void SaveLoadManager::LateUpdate() {
    if (isDuplicate()) return;
    // The start menu, a loading scene and a visit not yet read back have nothing of their own to keep.
    if (AppConfig::IsLoading() || !activeSceneRestored()) {
        saveRequested_ = false;
        return;
    }
    sinceSave_ += engine::Time::unscaledDeltaTime();
    // A request saves in the same frame; otherwise 30 seconds must have added up.
    if (!saveRequested_ && sinceSave_ < kSaveInterval) return;
    // Read before Save, which clears the flag.
    const bool periodic = !saveRequested_;
    Save();
    if (periodic) engine::Log::Info("Save: {:.0f} s of play", engine::Time::unscaledTime());
}

void SaveLoadManager::Save() {
    if (AppConfig::IsLoading()) return;
    // Any save that gets this far restarts the interval and satisfies a pending request, whoever
    // called it.
    sinceSave_ = 0;
    saveRequested_ = false;
    // The slot, the goods and the global records describe one moment: steps that save on their own wait for the
    // end, so a kill keeps all of them or none. (The scope only marks the save for the kill test's trace.)
    engine::KillSwitch::SaveScope wholeSave;
    engine::PlayerPrefsGroup together;

    GlobalData* global = GlobalData::Instance();
    if (global) global->SaveGoods();
    const GlobalSaveParts& parts = GlobalSaveParts::Installed();
    // Until the resources have been restored, memory holds only starting values, and writing them
    // would replace the stored ones.
    if (resourcesRestored_ && parts.saveOwnedResources)
        Guarded("saving the owned resources", [&] { parts.saveOwnedResources(); });

    const int index = ActiveBuildIndex();
    const std::string key = SlotKey(index);
    // Drops a slot cached earlier, so the fallback below reads what is stored under this key now.
    storedSlot_.reset();

    DataSlot slot;
    std::erase_if(saveableList, [](const engine::Ref<engine::Object>& e) { return !e; });
    const auto entries = saveableList;  // a saveable may register another while it generates
    for (const auto& entry : entries) {
        ISaveable* saveable = AsSaveable(entry);
        if (!saveable) continue;
        std::string guid;
        try {
            guid = saveable->GUID();
        } catch (const std::exception& e) {
            engine::Log::Error("save manager: a saveable's GUID failed: {}", e.what());
            continue;
        }
        // Checked before GenerateSaveData, so the second saveable is not asked for a container at
        // all.
        if (slot.dataDict.count(guid)) {
            engine::Log::Error("save manager: two saveables share the GUID \"{}\"; the first one's record is kept",
                               guid);
            continue;
        }
        try {
            // The container is built before emplace inserts anything, so a throw leaves no
            // half-made entry under this GUID.
            slot.dataDict.emplace(guid, saveable->GenerateSaveData());
        } catch (const std::exception& e) {
            // Writing the slot without this record would lose it; the stored one is kept instead.
            engine::Log::Error("save manager: the record of \"{}\" failed: {}; the stored one is kept", guid, e.what());
            const DataSlot* stored = StoredSlot(key);
            if (auto it = stored->dataDict.find(guid); it != stored->dataDict.end())
                slot.dataDict.emplace(guid, it->second);
        }
    }
    storedSlot_.reset();

    const bool restored = activeSceneRestored();
    // The slot is written only when three things hold: the scene is a restaurant, this visit was
    // restored, and the key is not empty.
    if (IsRestaurant(index)) {
        if (!restored) {
            engine::Log::Debug("save manager: scene {} was not restored yet; its slot is not written", index);
        } else if (key.empty()) {
            engine::Log::Error("save manager: no map name for scene {}; its slot is not written", index);
        } else {
            DataSlot& kept = index == BuildIndex(SceneId::Hospital)    ? HospitalDataSlot
                             : index == BuildIndex(SceneId::Hamburger) ? HamburgerDataSlot
                                                                       : FactoryDataSlot;
            kept = slot;
            if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(key);
            engine::PlayerPrefs::SetString(key, engine::ToJsonText(slot, 2));
        }
    }

    // Not limited to restaurants: any restored visit writes its layout rows and player position.
    if (restored) {
        Guarded("saving the layout rows", [&] { RunPart(parts.saveLayoutRows, index); });
        Guarded("saving the player position", [&] { RunPart(parts.savePlayerPosition, index); });
    }
    if (global) Guarded("the global save", [&] { global->SaveGlobalData(); });
    engine::PlayerPrefs::Save();
}

void SaveLoadManager::ReadSaveData() {
    // Only the presence of the marker counts here; its value is not looked at.
    if (engine::PlayerPrefs::HasKey(PlayerPrefsKeys::SaveData)) {
        LoadWithPlayerPrefs();
        return;
    }
    if (AppConfig* config = AppConfig::Instance()) config->AddKeyInPlayerPrefsList(PlayerPrefsKeys::SaveData);
    engine::PlayerPrefs::SetString(PlayerPrefsKeys::SaveData, "");
    // Nothing was ever saved: what this process holds is all there is, so later saves may write it.
    resourcesRestored_ = true;
    MarkActiveSceneRestored();
}

void SaveLoadManager::LoadWithPlayerPrefs() {
    // Each step on its own: an unreadable part must not keep the scene's records from being restored.
    if (GlobalData* global = GlobalData::Instance()) Guarded("loading the goods", [&] { global->LoadGoods(); });
    if (AppConfig* config = AppConfig::Instance()) config->GetScene();
    if (const auto& load = GlobalSaveParts::Installed().loadOwnedResources)
        Guarded("restoring the owned resources", [&] { load(); });
    resourcesRestored_ = true;

    const int index = ActiveBuildIndex();
    const std::string key = SlotKey(index);
    // Marked before the slot is looked up, so a scene entered for the first time, which has no
    // slot yet, can still be saved later.
    MarkActiveSceneRestored();
    if (key.empty() || !engine::PlayerPrefs::HasKey(key)) return;

    DataSlot slot;
    // Parsing goes into a local slot, so a failure leaves the member slots and the saveables
    // untouched.
    if (!engine::FromJsonText(engine::PlayerPrefs::GetString(key), slot)) {
        engine::Log::Error("save manager: the slot \"{}\" does not read; the scene keeps the state it was built with",
                           key);
        return;
    }
    if (index == BuildIndex(SceneId::Factory))
        FactoryDataSlot = slot;
    else if (index == BuildIndex(SceneId::Hamburger))
        HamburgerDataSlot = slot;
    else if (index == BuildIndex(SceneId::Hospital))
        HospitalDataSlot = slot;

    // Iterates over a copy, since a saveable may register another while restoring and that could
    // reallocate the list.
    const auto entries = saveableList;
    for (const auto& entry : entries) {
        ISaveable* saveable = AsSaveable(entry);
        if (!saveable) continue;
        Guarded("restoring a record", [&] {
            // GUID() is called inside the guard too, so a throw there skips this saveable only.
            // One without a stored record keeps its built state.
            auto it = slot.dataDict.find(saveable->GUID());
            if (it != slot.dataDict.end()) saveable->RestoreData(it->second);
        });
    }
}

// Shared by regained focus and by resuming from pause; a platform that reports both runs it for
// each.
void SaveLoadManager::OnComeBack() {
    const GlobalSaveParts& parts = GlobalSaveParts::Installed();
    if (parts.loadOfflineTime) Guarded("the offline time", [&] { parts.loadOfflineTime(); });
    if (GlobalData* global = GlobalData::Instance()) Guarded("loading the goods", [&] { global->LoadGoods(); });
    // The owned goods are not read back: memory is their truth while the process lives, and grants made while the
    // app was away (an advert's reward) would be lost to the last stored record.
}

void SaveLoadManager::OnApplicationFocus(bool focused) {
    if (focused) {
        OnComeBack();
        return;
    }
    // Bypasses LateUpdate's restored check; the conditions inside Save decide which parts are
    // written.
    Save();
    engine::Log::Info("Save");
}

void SaveLoadManager::OnApplicationPause(bool paused) {
    if (!paused) {
        OnComeBack();
        return;
    }
    Save();
    engine::Log::Info("Save");
}

}  // namespace gg
