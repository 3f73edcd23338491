#pragma once
// STAND-IN: only the order counts that the take-away phone panel reads. Replace with the full class.
#include "engine/core/Component.h"

namespace gg {

class TakeAwayCustomer : public engine::Behaviour {
public:
    /// Burgers still to be handed over.
    int takeAwayCount = 0;
    /// Burgers ordered.
    int takeAwayNumber = 0;
};

}  // namespace gg
