#pragma once
// A persistent host for routines of code that has no scene object of its own (the resource loader, for one).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class RoutineHelper : public engine::Behaviour {
public:
    /// The helper, created on first use (and again after its object was destroyed); it survives scene loads.
    static RoutineHelper* Instance();

private:
    inline static engine::Ref<RoutineHelper> instance_;
};

}  // namespace gg
