#pragma once
// The scene-content loader of a restaurant scene. It merges the map's saved furniture rows with its panel definitions
// into one load list and loads each entry's template by key, one after the other, while it drives the loading
// overlay: every object is created under `furnitureTran`, named, configured, shown or hidden, placed and listed with
// the registry (AllObjectManager). When the bar is full it brings up the pools and the saved game, waits, hides the
// loading screens, hands over to the HUD (EnterGame) and destroys itself. Saves are held (AppEnter.isLoading) the
// whole time.
//
// Choices where the loader would otherwise hang or build a wrong scene: it waits until the start-up object's layout
// tables of this map have arrived before it builds the list; an empty list counts as fully loaded; a failed template
// load, and a panel whose InstantiateType names no panel template, create nothing (logged) and count as done; the bar
// only closes once the last entry has been handled.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/DataRows.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/scene/PrefabLoad.h"

namespace gg {

class AAPackLoader : public engine::Behaviour {
public:
    using Entry = DataCollection::PanelsDataDetailsJson;
    /// Configures a freshly created build panel from its entry (the build panel's SetCreatePanelDetails); installed
    /// by the panel code. `parent` is the loader's furnitureTran.
    using PanelSetup = std::function<void(engine::GameObject& panel, const Entry& entry, engine::Transform* parent)>;
    /// The hospital area's door parent; installed by the area code. Null keeps a door under furnitureTran.
    using DoorParent = std::function<engine::Transform*()>;

    static inline PanelSetup configurePanel;
    static inline DoorParent hospitalDoorParent;
    static void ResetHooks() {
        configurePanel = nullptr;
        hospitalDoorParent = nullptr;
    }

    /// Prefix of the furniture template keys of this map; set in the scene.
    std::string mapName;
    std::string mapIndex;
    /// The load list, built when the loading routine starts.
    std::vector<Entry> allObjDataDetailsJson;
    /// Parent of every created object; set in the scene.
    engine::Ref<engine::Transform> furnitureTran;
    /// The entry being loaded.
    int NowIdx = 0;
    /// Share loaded, 0 to 1.
    float TotalRat = 0;
    bool isLoadingOver = false;
    bool isLoadingSceneOver = false;
    /// The current template load; null while none runs and for an entry that has no template key.
    std::shared_ptr<engine::PrefabLoadHandle> asyncOperationHandle;

    /// Seconds from a full bar to the restore steps, and from those to the hand-over.
    static constexpr float kRestoreDelay = 0.1f;
    static constexpr float kHandOverDelay = 1.5f;
    /// The four panel templates an entry's InstantiateType may name.
    static constexpr std::string_view kPanelTemplates[] = {"Panel-Horizontal", "Panel-Vertical", "Panel-UnLock",
                                                           "Panel-NewZone"};

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Builds the load list from the active map's furniture rows and panel definitions.
    void InitPanelsDataDetailsJson();
    engine::Routine LoadAssetAsync();
    /// Starts the template load of one entry (asyncOperationHandle); an entry without a key leaves it null.
    void LoadItemDetails(const Entry& details);
    /// Creates entry NowIdx's object from a finished load; `isReLoad` is the entry's IsActive.
    void LoadAssetAsyncCompleted(const std::shared_ptr<engine::PrefabLoadHandle>& handle, bool isReLoad);
    /// Runs the loading routine again (nothing in the game calls it).
    void ReLoadAsset();

    /// The template key of an entry: a panel's InstantiateType when it is one of the four panel templates (none
    /// otherwise); an office's kind; any other furniture's kind prefixed with `mapName`.
    static std::optional<std::string> TemplateKey(const Entry& entry, std::string_view mapName);
    /// The share loaded with `index` entries done and the current one `percent` loaded, out of `count`.
    static float Progress(int index, float percent, std::size_t count);

private:
    float CurrentPercent() const;
    bool listReady_ = false;
    /// Every entry has been handled (created or skipped).
    bool listDone_ = false;
    /// The current entry has no template key: a failed load at once.
    bool currentFailed_ = false;
};

}  // namespace gg
