#pragma once
// AnimOverAction: the end of an object's animation hides the object.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace gg {

class AnimOverAction : public engine::Behaviour {
public:
    void CloseSelf() { gameObject()->SetActive(false); }
};

}  // namespace gg
