#pragma once
// STAND-IN for the registry of the scene's managers: only the car save the scene-leave step reaches through it.
// Replace with the full class.
#include "core/Singleton.h"
#include "data/save/CarSave.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "restaurant/PropsSpawner.h"
#include "restaurant/RandomPropsManager.h"

namespace gg {

class AllObjectManager : public Singleton<AllObjectManager> {
public:
    engine::Ref<CarSave> carSave;
    engine::Ref<PropsSpawner> propsSpawner;
    engine::Ref<RandomPropsManager> randomPropsManager;
    /// The hand-placed free props of the hospital map.
    engine::Ref<engine::GameObject> freeProps;
};

}  // namespace gg
