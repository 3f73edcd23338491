#pragma once
// AreaTrigger: a trigger area that only carries what kind of area it is; contacts do nothing.
#include <string>

#include "engine/core/Component.h"

namespace gg {

class AreaTrigger : public engine::Behaviour {
public:
    std::string type;
};

}  // namespace gg
