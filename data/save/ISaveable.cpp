/*
 * Connects saveables to the save manager and builds their per-scene keys; without a manager,
 * registering only logs an error.
 */
#include "data/save/ISaveable.h"

#include "data/save/SaveLoadManager.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneManager.h"

namespace gg {

void ISaveable::RegisterSaveable() {
    if (SaveLoadManager* manager = SaveLoadManager::Instance())
        manager->RegisterSaveable(this);
    else
        engine::Log::Error("no save manager: a saveable could not register");
}

// The text "ab" in build index 2 gives "ab2".
std::string ISaveable::SceneGUID(const std::string& guid) {
    return guid + std::to_string(engine::SceneManager::GetActiveScene().buildIndex());
}

}  // namespace gg
