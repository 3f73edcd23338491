#pragma once
// A named component of the start scene without behaviour of its own.
#include "engine/core/Component.h"

namespace gg {

class InterludeFade : public engine::Behaviour {};

}  // namespace gg
