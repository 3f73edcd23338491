#pragma once
// The start-up reading of the configuration tables, in the order the battle, the equipment, the rewards and the
// institute depend on them. The start scene's data root holds the table components for the whole run
// (AddConfigTables) and one of these, so the restaurant has its tables before any battle; the battle scene brings
// another, whose requests start nothing because every table is read once per process.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gg {

class LoadBattleData : public engine::Behaviour {
public:
    /// Asks every table it reads for its rows; the rows arrive in later frames and nothing waits for them.
    void Start() override;

    /// The table components the game reads, on `holder` (the kill-streak table included, which the global load
    /// reads).
    static void AddConfigTables(engine::GameObject& holder);
};

}  // namespace gg
