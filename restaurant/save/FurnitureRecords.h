#pragma once
// The furniture saves of every kind are one pair of templates. The scene half (FurnitureSave) is what the pieces
// register with when they are created: it keeps the registration records (a record's index is its registration
// position), recomputes the pieces' interactive-list membership and turns the registered pieces into save records.
// The persistent half (FurnitureSaveData) finds the scene half after every scene load, hands those records to the
// save manager under its GUID, and writes stored records back into every piece registered with the same index.
//
// A kind says only what differs: the names of its lists, what one record holds and how a piece takes a record. What
// every kind shares is here once: registration, the status walk, skipping pieces destroyed since they registered, the
// battle scene writing nothing, and the clamping of stored numbers, which are outside input.
//
// The members that touch a piece are templates of the kind's own source file, which knows the piece; the virtual
// entry points are declared by each kind and defined there too, so a file that only builds the component needs no
// piece header.
#include <algorithm>
#include <string>
#include <type_traits>
#include <vector>

#include "core/SceneIds.h"
#include "core/Singleton.h"
#include "data/save/DataGUID.h"
#include "data/save/GameSaveData.h"
#include "data/save/ISaveable.h"
#include "engine/core/Component.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"

namespace gg {

/// The piece a registration record refers to, from the record's member `engine::Ref<Piece> Record::*`.
template <class Member>
struct RegisteredPiece;
template <class Record, class Piece>
struct RegisteredPiece<engine::Ref<Piece> Record::*> {
    using RecordType = Record;
    using PieceType = Piece;
};

/// `f(piece, record)` for every registered piece that still exists, in registration order. It walks a copy, so a
/// piece destroyed on the way cannot stop the others.
template <class Record, class Piece, class F>
void ForEachRegistered(const std::vector<Record>& records, engine::Ref<Piece> Record::*piece, F&& f) {
    const std::vector<Record> copy = records;
    for (const Record& record : copy)
        if (Piece* p = (record.*piece).Get()) f(*p, record);
}

/// What a kind's stored record holds that the game uses as a count, a money value or a level. Every record has a
/// level; a kind names its item count (with the most its piece rebuilds) and its money pile's value, if it has them.
template <class Details>
struct StoredNumbers {
    int Details::*count = nullptr;
    int maxCount = 0;
    int Details::*money = nullptr;
};

/// Levels run from 1 to 3.
inline constexpr int kTopFurnitureLevel = 3;

/// `stored` with its numbers inside what the game can play: a level from 1 to 3, a count from 0 to the kind's most,
/// a money value not below 0.
template <class Details>
Details ClampedRecord(Details stored, const StoredNumbers<Details>& numbers) {
    stored.furnitureLevel = std::clamp(stored.furnitureLevel, 1, kTopFurnitureLevel);
    if (numbers.count) stored.*numbers.count = std::clamp(stored.*numbers.count, 0, numbers.maxCount);
    if (numbers.money) stored.*numbers.money = std::max(0, stored.*numbers.money);
    return stored;
}

/// The scene half. `Derived` names its lists with `kRegistrations` (the registration records) and `kDetails` (the
/// records last written), and makes one record of a piece with `static Details Write(const Piece&)` (the index is
/// filled in here). `PieceMember` is the registration record's reference to its piece.
template <class Derived, auto PieceMember, class Details>
class FurnitureSave : public engine::Behaviour {
public:
    using Record = typename RegisteredPiece<decltype(PieceMember)>::RecordType;
    using Piece = typename RegisteredPiece<decltype(PieceMember)>::PieceType;
    using DetailsType = Details;
    static constexpr auto kPiece = PieceMember;

    /// Appends `record`; a record without a piece is ignored.
    void AddRecord(const Record& record) {
        if (!(record.*PieceMember)) return;
        Registrations().push_back(record);
    }
    /// Registers `piece` at the next position.
    void Register(Piece* piece) { AddRecord(Record{static_cast<int>(Registrations().size()), piece}); }

    /// Every registered piece recomputes its list membership, in registration order.
    void UpdateStatus() {
        ForEachRegistered(Registrations(), PieceMember,
                          [](Piece& piece, const Record&) { piece.GetFurnitureStatusAndWaiter(); });
    }

    /// The piece registered at `index`, or null.
    Piece* At(int index) const {
        const auto& records = Registrations();
        if (index < 0 || index >= static_cast<int>(records.size())) return nullptr;
        return (records[static_cast<std::size_t>(index)].*PieceMember).Get();
    }

protected:
    /// Replaces the written records by one per registered piece that still exists, in registration order.
    void WriteRecords() {
        auto& rows = Self().*Derived::kDetails;
        rows.clear();
        ForEachRegistered(Registrations(), PieceMember, [&rows](const Piece& piece, const Record& record) {
            Details details = Derived::Write(piece);
            details.index = record.index;
            rows.push_back(details);
        });
    }

private:
    Derived& Self() { return static_cast<Derived&>(*this); }
    std::vector<Record>& Registrations() { return Self().*Derived::kRegistrations; }
    const std::vector<Record>& Registrations() const {
        return static_cast<const Derived&>(*this).*Derived::kRegistrations;
    }
};

/// The persistent half of scene half `Scene`. `Derived` names its reference to the scene half with `kSceneHalf`,
/// its dictionary in the save container with `kDict`, the scene half's record writing with `kWrite`, its stored
/// numbers with `kStored`, and restores one piece from a clamped record with
/// `static void Restore(Piece&, const Details&)`; `static void AfterEachRecord(Scene&)`, when declared, runs after
/// each stored record.
template <class Derived, class Scene>
class FurnitureSaveData : public Singleton<Derived>, public ISaveable {
public:
    using Piece = typename Scene::Piece;
    using Details = typename Scene::DetailsType;

    void Start() override { RegisterSaveable(); }

    /// Finds this save's scene half in the new scene (null in a scene without the kind).
    void GetSceneComponent() { SceneHalf() = engine::FindObjectOfType<Scene>(true); }

    /// The DataGUID text on this object followed by the active build index.
    std::string GUID() const override {
        const DataGUID* id = this->template GetComponent<DataGUID>();
        return SceneGUID(id ? id->guid : std::string());
    }

protected:
    /// One record per registered piece that still exists under GUID; nothing in the battle scene, which has no
    /// furniture.
    GameSaveData GenerateRecords() {
        GameSaveData data;
        Scene* save = SceneHalf().Get();
        if (!save || engine::SceneManager::GetActiveScene().buildIndex() == BuildIndex(SceneId::Battle)) return data;
        (save->*Derived::kWrite)();
        auto& dict = data.*Derived::kDict;
        dict.emplace();
        (*dict)[GUID()] = save->*Scene::kDetails;
        return data;
    }

    /// For each record stored under GUID, in stored order: every piece registered with the stored index (normally
    /// one; an index that matches none is ignored) takes the record, its numbers clamped, then the kind's after-step.
    void RestoreRecords(const GameSaveData& saveData) {
        Scene* save = SceneHalf().Get();
        const auto& dict = saveData.*Derived::kDict;
        if (!save || !dict) return;
        const auto found = dict->find(GUID());
        if (found == dict->end()) return;
        const engine::Ref<Scene> scene(save);
        for (const Details& stored : found->second) {
            Scene* half = scene.Get();
            if (!half) return;
            const Details clean = ClampedRecord(stored, Derived::kStored);
            ForEachRegistered(half->*Scene::kRegistrations, Scene::kPiece,
                              [&clean](Piece& piece, const typename Scene::Record& record) {
                                  if (record.index == clean.index) Derived::Restore(piece, clean);
                              });
            if constexpr (requires(Scene & s) { Derived::AfterEachRecord(s); })
                if (Scene* after = scene.Get()) Derived::AfterEachRecord(*after);
        }
    }

private:
    engine::Ref<Scene>& SceneHalf() { return static_cast<Derived&>(*this).*Derived::kSceneHalf; }
};

}  // namespace gg
