#pragma once
// FurnitureManager: what every levelled, upgradable piece of the restaurant floor shares (tables, cash desks,
// machines, pack tables, pack cash desks, shelves, doors). Subclasses keep their own GetFurnitureStatusAndWaiter and
// rebuild operations; callers always hold the concrete class, so none of them is virtual.
//
// The three lookups are pure: they cut the kind name at the first "-" and read only the object's name (for the error
// line) and, for the money value, the active scene's build index.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace gg {

class CounterCollider;

class FurnitureManager : public engine::Behaviour {
public:
    /// Kind name set in the scene ("TableTwo-01"); the lookups use the part before the first "-".
    std::string furnitureName;
    /// Set by the build flow when the player has just built this piece: level-1 defaults and the build punch.
    bool isFirstCreate = false;
    engine::Ref<engine::SpriteRenderer> selfSpriteRender;
    /// Look variant chosen in the upgrade panel, 0 to 2.
    int spriteIndex = 0;
    /// Kept in the scene; not read by the game code.
    int index = 0;
    /// 1 to 3 in play.
    int furnitureLevel = 1;
    /// Premium variant of the current level; every level-up clears it.
    bool isMost = false;
    /// Seconds (per item produced, handed over or eaten, by kind).
    float speed = 0;
    int capacity = 0;
    int moneyValue = 0;
    engine::Ref<CounterCollider> counterCollider;
    /// Kept in the scene; not read by the game code.
    engine::Ref<engine::Transform> cameraLookAtPoint;
    /// Upgrade effect, switched on by the upgrade flow.
    engine::Ref<engine::GameObject> particle_Up;
    /// Kept in the scene; not read by the game code.
    engine::Ref<engine::GameObject> particle_Create;

    /// Seconds per unit of work; 5 (logged) for an unknown kind.
    float GetSpeed(std::string_view nameStr, int level, bool isMostFurniture) const;
    /// Multiplier times the active scene's build index; multiplier 1 (logged) for an unknown kind.
    int GetMoneyValue(std::string_view nameStr, int level, bool isMostFurniture) const;
    /// Most items held; 4 (logged) for an unknown kind.
    int GetCapacity(std::string_view nameStr, int level, bool isMostFurniture) const;

    /// Sets the premium flag and recomputes at once the values the kind uses: speed, and capacity (machines, pack
    /// table) or money value (tables, cash desks, pack cash desk).
    void SetIsMost(bool value);
    /// The build punch on `obj`'s scale; clears isFirstCreate at once.
    void PlayAnimation(engine::GameObject* obj);
    /// Bound to the upgrade button: opens the counter upgrade panel for this piece.
    void OpenCounterUpgradePanel();
    /// Right after a level-up: clears isMost, marks the first upgrade, may add stars, opens the panel.
    void FirstOpenCounterUpgradePanel();

    /// The kind part of a furniture name: up to the first "-", or the whole name.
    static std::string_view KindOf(std::string_view nameStr);

protected:
    /// What a piece does when it is created: it registers with its save component at the next position and finds
    /// its upgrade trigger among its children. The save component may be built in the same pass as the piece and not
    /// be awake yet, so it is looked for rather than asked for. `kind` names the piece in the log.
    template <class Save, class Piece>
    void RegisterWithSave(engine::Ref<Save>& save, Piece* piece, std::string_view kind) {
        if (!save) save = engine::FindObjectOfType<Save>(true);
        if (Save* s = save.Get())
            s->Register(piece);
        else
            engine::Log::Warn("[{}] {} has no save component to register with", kind, name());
        if (!counterCollider) counterCollider = gameObject()->template GetComponentInChildren<CounterCollider>(true);
    }
};

}  // namespace gg
