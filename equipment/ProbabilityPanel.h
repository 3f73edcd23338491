#pragma once
// The chance of each grade of a supply machine, from the table's base weights (misses are not counted).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "equipment/Supply.h"

namespace engine {
class Text;
}

namespace gg {

class ProbabilityPanel : public engine::Behaviour {
public:
    engine::Ref<engine::Text> probabilitySSS, probabilityS, probabilityA, probabilityB, probabilityC, probabilityD;
    engine::Ref<engine::Text> probabilitySSSFragment, probabilitySFragment, probabilityAFragment, probabilityBFragment,
        probabilityCFragment, probabilityDFragment;

    void SetProbability(const std::vector<GashaponDetails>& gashaponDetailsList, bool isSenior);
};

}  // namespace gg
