#pragma once
// STAND-IN for the battle level flow: the flags the guns, the grid and the battle run read. Replace with the full
// class.
#include "core/Singleton.h"

namespace gg {

class LevelManager : public Singleton<LevelManager> {
public:
    /// The level id being fought.
    int currentLevel = 0;
    /// The level timer runs.
    bool isTimeLevel = false;
    /// The refuge has fallen in this battle.
    bool isDefeat = false;

    void EnterBattle() { isDefeat = false; }
    void ExitBattle() { isTimeLevel = false; }
};

}  // namespace gg
