#pragma once
// The defence line: a zombie body that enters it starts attacking the refuge.
#include "engine/core/Component.h"

namespace gg {

class ZombieTrigger : public engine::Behaviour {
public:
    void OnTriggerEnter2D(engine::Collider2D* other) override;
};

}  // namespace gg
