#pragma once
// The persistent configuration object: which scene is active, the layout rows of the three restaurant maps, the list
// of preference keys written so far and the build flags. Map indices of the accessors are build indices: 1 hospital,
// 2 hamburger restaurant, 3 factory.
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "data/AppEnterState.h"
#include "data/DataRows.h"
#include "engine/core/Ref.h"

namespace gg {

class AppConfig : public Singleton<AppConfig> {
public:
    /// Names of the preference keys written so far, without duplicates; not stored.
    std::vector<std::string> playerPrefsList;
    /// The start-up object (a flow/AppEnter), as far as the data layer reads it.
    engine::Ref<AppEnterState> appEnter;
    bool isMap_Hamburger = false;
    bool isMap_Hospital = false;
    bool isMap_Factory = false;
    bool isMap_Battle = false;
    /// Multiplier of the skin price bonuses in created and collected money.
    int sceneMoneyValue = 0;
    std::vector<DataCollection::PanelsDataDetailsJson> configHospitalPanelsDataDetails;
    std::vector<DataCollection::PanelsDataDetailsJson> configHamburgerPanelsDataDetails;
    std::vector<DataCollection::PanelsDataDetailsJson> configFactoryPanelsDataDetails;
    std::vector<DataCollection::InitialDataDetailsJson> configHospitalFurnitureDataDetails;
    std::vector<DataCollection::InitialDataDetailsJson> configHamburgerFurnitureDataDetails;
    std::vector<DataCollection::InitialDataDetailsJson> configFactoryFurnitureDataDetails;
    bool isOfficialPackage = false;
    bool isNeedAd = false;
    /// The object of the button that opens the debug panel.
    engine::Ref<engine::GameObject> btn_GM;

    void Awake() override;
    void OnEnable() override;

    /// Sets the map flags and the player's money multiplier from the active build index.
    void GetScene();
    void AddKeyInPlayerPrefsList(std::string_view key);

    /// The panel rows of map 1, 2 or 3; null for any other index.
    std::vector<DataCollection::PanelsDataDetailsJson>* GetPanelsDataDetailsJson(int index);
    void SetPanelsDataDetailsJson(int index, std::vector<DataCollection::PanelsDataDetailsJson> list);
    /// The furniture rows of map 1, 2 or 3; null for any other index.
    std::vector<DataCollection::InitialDataDetailsJson>* GetInitialDataDetailsJson(int index);
    void SetInitialDataDetailsJson(int index, std::vector<DataCollection::InitialDataDetailsJson> list);
    /// Every row of map `index` named like `row` takes its IsActive, IsDestroy and StartMoney.
    void SetInitialDataDetailsJson(int index, const DataCollection::InitialDataDetailsJson& row);

    /// The start-up object's map name for `buildIndex`; empty (logged) when there is none.
    std::string MapName(int buildIndex) const;
    /// The map name of the active scene, empty when there is none.
    static std::string ActiveMapName();
    /// The start-up object's loading flag (false when there is no start-up object).
    static bool IsLoading();
    /// The map flag set: 0 hospital, 1 hamburger, 2 factory, -1 none (tested in that order).
    static int MapFlagIndex();
};

}  // namespace gg
