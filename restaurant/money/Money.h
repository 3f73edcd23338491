#pragma once
// Money: one banknote of a money pile.
#include "engine/core/Component.h"

namespace gg {

class Money : public engine::Behaviour {
public:
    /// 1-based position in its pile, set when it is laid.
    int moneyIndex = 0;
};

}  // namespace gg
