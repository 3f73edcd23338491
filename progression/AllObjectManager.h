#pragma once
// STAND-IN for the registry of the scene's managers: only the car save the scene-leave step reaches through it.
// Replace with the full class.
#include "core/Singleton.h"
#include "data/save/CarSave.h"
#include "engine/core/Ref.h"

namespace gg {

class AllObjectManager : public Singleton<AllObjectManager> {
public:
    engine::Ref<CarSave> carSave;
};

}  // namespace gg
