#pragma once
// What the furniture save classes share: walking their registration records, and writing and reading one list of
// records under a persistent half's GUID.
#include <string>
#include <vector>

#include "data/save/DataGUID.h"
#include "data/save/GameSaveData.h"
#include "data/save/ISaveable.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"

namespace gg {

/// The piece registered at `index`, or null.
template <class Record, class Piece>
Piece* RegisteredAt(const std::vector<Record>& records, int index, engine::Ref<Piece> Record::*piece) {
    if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
    return (records[static_cast<std::size_t>(index)].*piece).Get();
}

/// `f(piece, record)` for every registered piece that still exists, in registration order. It walks a copy, so a
/// piece destroyed on the way cannot stop the others.
template <class Record, class Piece, class F>
void ForEachRegistered(const std::vector<Record>& records, engine::Ref<Piece> Record::*piece, F&& f) {
    const std::vector<Record> copy = records;
    for (const Record& record : copy)
        if (Piece* p = (record.*piece).Get()) f(*p, record);
}

/// A persistent half's key: the DataGUID text on its object followed by the active build index.
inline std::string FurnitureGUID(const engine::Component& half) {
    const DataGUID* id = half.GetComponent<DataGUID>();
    return ISaveable::SceneGUID(id ? id->guid : std::string());
}

/// The battle scene has no furniture to write.
inline bool WritesFurnitureRecords() {
    return engine::SceneManager::GetActiveScene().buildIndex() != 4;
}

/// `rows` as the only entry of `dict`, under `guid`.
template <class Details>
void PutRecords(SaveDict<std::vector<Details>>& dict, const std::string& guid, const std::vector<Details>& rows) {
    dict.emplace();
    (*dict)[guid] = rows;
}

/// For each record stored under `guid`, in stored order: `restore(piece, stored)` for every piece registered with
/// the stored index (a stored index that matches none is ignored), then `afterEach()`.
template <class Details, class Record, class Piece, class Restore, class After>
void RestoreByIndex(const SaveDict<std::vector<Details>>& dict, const std::string& guid,
                    const std::vector<Record>& records, engine::Ref<Piece> Record::*piece, Restore&& restore,
                    After&& afterEach) {
    if (!dict) return;
    const auto found = dict->find(guid);
    if (found == dict->end()) return;
    for (const Details& stored : found->second) {
        ForEachRegistered(records, piece, [&](Piece& p, const Record& record) {
            if (record.index == stored.index) restore(p, stored);
        });
        afterEach();
    }
}

}  // namespace gg
