#pragma once
// STAND-IN for the cashier manager: only the two calls the upgrade panel makes. It counts the cashiers asked for so
// the panel's flow is observable; the full class creates and places them. Replace with the full class.
#include "engine/core/Component.h"

namespace gg {

class CasherManager : public engine::Behaviour {
public:
    /// Cashiers the restaurant has.
    int casherAllCount = 0;
    /// How often every cashier was asked to be put in place.
    int setAllCasherCountCalls = 0;

    /// One more cashier.
    void ChangeCasherCount() { ++casherAllCount; }
    /// Puts every cashier of `casherAllCount` in place.
    void SetAllCasherCount() { ++setAllCasherCountCalls; }
};

}  // namespace gg
