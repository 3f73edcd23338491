#pragma once
// Beside a table, two levels below it: the player walking in starts clearing the table's garbage once the guests
// have gone. The table runs the clearing itself (TakeGarbage), one item per 0.1 s, and does not stop when the player
// leaves.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace gg {

class Table;

class TakeGarbageFromTableCollider : public engine::Behaviour {
public:
    /// The Table of the parent's parent, found when the trigger is created.
    engine::Ref<Table> table;

    void Awake() override;
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    engine::Routine IETakeGarbageFromTable();

private:
    engine::RoutineHandle routine_;
};

}  // namespace gg
