#pragma once
// The scene-content loader of a restaurant scene. It merges the map's saved furniture rows with its panel definitions
// into one load list and works through it while it drives the loading overlay; when the bar is full it brings up
// the pools and the saved game, waits, hides the loading screens, hands over to the HUD (EnterGame) and destroys
// itself. Saves are held (AppEnter.isLoading) the whole time.
//
// STAND-IN for the template loading: CreateEntry is where each entry's template will be loaded and placed under
// `furnitureTran`; for now the list is only counted through, one entry per frame, so the bar, the order of the steps
// and the hand-over are those of the full loader.
//
// Two choices where the loader would otherwise never finish or build an empty scene: it waits until the start-up
// object's layout tables of this map have arrived before it builds the list, and an empty list counts as fully loaded.
#include <string>
#include <vector>

#include "data/DataRows.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/routine/Routine.h"

namespace gg {

class AAPackLoader : public engine::Behaviour {
public:
    /// Prefix of the furniture template keys of this map; set in the scene.
    std::string mapName;
    std::string mapIndex;
    /// The load list, built when the loading routine starts.
    std::vector<DataCollection::PanelsDataDetailsJson> allObjDataDetailsJson;
    /// Parent of every created object; set in the scene.
    engine::Ref<engine::Transform> furnitureTran;
    /// The entry being loaded.
    int NowIdx = 0;
    /// Share loaded, 0 to 1.
    float TotalRat = 0;
    bool isLoadingOver = false;
    bool isLoadingSceneOver = false;

    /// Seconds from a full bar to the restore steps, and from those to the hand-over.
    static constexpr float kRestoreDelay = 0.1f;
    static constexpr float kHandOverDelay = 1.5f;

    void Awake() override;
    void Start() override;
    void Update() override;

    /// Builds the load list from the active map's furniture rows and panel definitions.
    void InitPanelsDataDetailsJson();
    engine::Routine LoadAssetAsync();

private:
    /// Where an entry's template is loaded, created, configured and registered.
    void CreateEntry(const DataCollection::PanelsDataDetailsJson& entry);
    /// The share of the current entry that has loaded.
    float currentPercent_ = 0;
    bool listReady_ = false;
};

}  // namespace gg
