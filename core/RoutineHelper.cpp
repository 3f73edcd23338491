/*
 * Holds the host in a static Ref that tests empty once its object is destroyed, so the next call
 * builds another.
 */
#include "core/RoutineHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"

namespace gg {

RoutineHelper* RoutineHelper::Instance() {
    if (!instance_) {
        engine::GameObject* go = engine::GameObject::Create("RoutineHelper");
        instance_ = go->AddComponent<RoutineHelper>();
        engine::DontDestroyOnLoad(go);
    }
    return instance_.Get();
}

}  // namespace gg
