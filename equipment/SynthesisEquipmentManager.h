#pragma once
// STAND-IN for the battle run: only the battle time the ranking divides by. Replace with the full class.
#include "core/Singleton.h"

namespace gg {

class SynthesisEquipmentManager : public Singleton<SynthesisEquipmentManager> {
public:
    /// Seconds of battle time counted in this battle.
    float accumulateBattleTime = 0;
};

}  // namespace gg
