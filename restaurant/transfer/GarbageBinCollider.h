#pragma once
// Beside a garbage bin: the player walking in throws everything carried into the bin, one item per 1/60 s, whatever
// its kind. Leaving stops the throwing; what is left stays carried.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace gg {

class GarbageBin;

class GarbageBinCollider : public engine::Behaviour {
public:
    static constexpr float kStepSeconds = 1.0f / 60.0f;

    engine::Ref<GarbageBin> garbageBin;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

    engine::Routine IEGarbageBinCollider();

private:
    engine::RoutineHandle routine_;
};

}  // namespace gg
