#pragma once
// The start-up component of the start scene: it loads the layout tables of every map, keeps the player's position on
// each map, and carries the loading flag that holds saves while a scene is being built. It lives on a persistent
// object, so one instance serves the whole run; other code reaches it as `AppConfig.appEnter`.
//
// Stored texts are read defensively: an unreadable "PlayerInfo" or furniture preference is logged and replaced by the
// scene's defaults. A map's furniture rows are written to the preferences only once that map's table has been read in
// this process, so a save that comes before the table arrives (or for a map without one) never stores an empty
// layout over the player's.
#include <string>
#include <vector>

#include "data/AppEnterState.h"
#include "data/SerializableVector3.h"
#include "engine/core/Component.h"

namespace gg {

class AppEnter : public AppEnterState {
public:
    /// The player's position on each map, by build index; the scene's entries are the default positions.
    std::vector<SerializableVector3> playerMapPosition;
    std::string DataSaveFolder = "ExcelConfig";
    std::string PanelDataSaveFiles = "_PanelsDataDetailsProperty";
    std::string FurnitureDataSaveFiles = "_FurnitureDataDetailsProperty";
    /// Set in the scene: the furniture layout tables are kept in the preferences.
    bool isSaveWithPlayerPrefs = false;
    /// The JSON text of the furniture layout table read last.
    std::string initObjectDataDetailsStr;

    void Awake() override;
    /// Loads the layout tables of maps 1 up to (not including) the last map name.
    void Start() override;

    /// Loads the panel layout of map `index` into the configuration (asynchronous).
    void LoadPanelsDataDetails(int index);
    /// Loads the furniture layout of map `index`: from the preferences when stored, else from the text asset (which
    /// is then stored).
    void LoadDataDetailsWithPlayerPrefs(int index);
    /// Writes the furniture layout of map `index` to the preferences, indented, and flushes them. Nothing is written
    /// for a map whose table has not been read in this process.
    void SaveDataDetailsWithPlayerPrefs(int index);
    /// Places the player at the stored position of map `index` (storing the defaults on first use).
    void LoadPlayerMapPosition(int index);
    /// Stores the player's current position as that of map `index` (not in the battle scene); the caller flushes.
    void SavePlayerMapPosition(int index);

    /// The map name of `index`, or empty (logged) when the list has none.
    std::string MapNameAt(int index) const;
    /// True once map `index`'s furniture table was read (from the preferences or the asset) in this process.
    bool IsFurnitureTableRead(int index) const;
    /// True once the layout loads of map `index` have finished, read or not (a scene builder may wait for this).
    bool AreLayoutTablesSettled(int index) const;

private:
    struct MapTables {
        bool panelsRequested = false;
        bool panelsSettled = false;
        bool furnitureRequested = false;
        bool furnitureSettled = false;
        bool furnitureRead = false;
    };
    MapTables* Tables(int index);
    const MapTables* Tables(int index) const;
    bool ApplyFurnitureText(int index, const std::string& text, const std::string& source);
    void LoadFurnitureAsset(int index);
    void MovePlayerTo(const SerializableVector3& position);

    std::vector<MapTables> tables_;
};

}  // namespace gg
