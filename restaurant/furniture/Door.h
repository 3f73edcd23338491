#pragma once
// STAND-IN for the restaurant door: the levelled piece the first build panel creates, and the fire effect its
// creation lights. Its animations and the toilet doors come with the full class.
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "restaurant/furniture/FurnitureManager.h"

namespace gg {

class Door : public FurnitureManager {
public:
    engine::Ref<engine::GameObject> fire;
};

}  // namespace gg
