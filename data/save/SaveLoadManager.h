#pragma once
// The core of persistence. Saveables register once; a save asks each for its container, collects the active
// restaurant scene's containers into one slot and writes it as indented JSON under "<map name>_SaveData"; a restore
// hands each saveable the container stored under its GUID. State that spans all scenes is saved and loaded through
// the global data.
//
// Saves before loads: a save writes only what this process has restored. The active scene's slot (and the layout
// and position steps of the start-up object) only once that scene visit has been read back; the owned resources
// only once they were restored; the goods and the global records only once the global data loaded them. So a save on
// the start menu of a launch, or between a scene load and its restore, changes no stored value.
//
// A desktop gets no warning before its process is killed, so besides the platform's moments (quit, focus loss,
// pause, scene change) a restored visit is also saved after each paid panel or upgrade and every `kSaveInterval`
// seconds of play: a kill loses at most that much.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "data/save/GameSaveData.h"
#include "data/save/ISaveable.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace gg {

class SaveLoadManager : public Singleton<SaveLoadManager> {
public:
    /// Seconds of play (unscaled frame time: the player's time, whatever the game speed) between two saves.
    static constexpr float kSaveInterval = 30;

    /// In registration order; each entry is a component implementing ISaveable, so a destroyed one reads null.
    std::vector<engine::Ref<engine::Object>> saveableList;
    /// The last slot saved or read for scenes 1, 2 and 3.
    DataSlot HospitalDataSlot;
    DataSlot HamburgerDataSlot;
    DataSlot FactoryDataSlot;
    DataSlot dataSlot;

    /// Appends `saveable` unless it is already listed. It must be an engine object.
    void RegisterSaveable(ISaveable* saveable);
    /// Saves everything this process has restored; nothing at all while the start-up object is loading.
    void Save();
    /// Restores the active scene when a save exists, else creates the marker "SaveData". Once per scene visit, after
    /// the scene's objects are built.
    void ReadSaveData();
    /// The restore itself.
    void LoadWithPlayerPrefs();
    /// Something worth keeping happened (a panel paid, a piece upgraded): save at the end of this frame, once the
    /// step that asked has written all it changes. Nothing while no restored visit is being played.
    static void RequestSave();

    /// The saveable behind a list entry, or null once it is destroyed.
    static ISaveable* AsSaveable(const engine::Ref<engine::Object>& entry);

    /// True once the active scene visit has been read back (so its slot may be written).
    bool activeSceneRestored() const;
    bool resourcesRestored() const { return resourcesRestored_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationPause(bool paused) override;

private:
    void MarkActiveSceneRestored();
    void OnComeBack();
    /// The slot as stored for the active scene, read once per save when a record has to be kept from it.
    const DataSlot* StoredSlot(const std::string& key);

    engine::EventToken quitToken_ = 0;
    engine::EventToken sceneToken_ = 0;
    bool sceneSubscribed_ = false;
    /// Counts scene loads; the visit whose slot was read is remembered by its count.
    std::uint64_t sceneVisit_ = 1;
    std::uint64_t restoredVisit_ = 0;
    bool resourcesRestored_ = false;
    std::optional<DataSlot> storedSlot_;
    float sinceSave_ = 0;
    bool saveRequested_ = false;
};

}  // namespace gg
