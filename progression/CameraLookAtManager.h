#pragma once
// STAND-IN for camera focusing: the interface of the camera visits, with no camera work. A visit runs its callback
// and finish action at once and clears the registry's panel-visit flag. Replace with the full class.
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/core/Transform.h"

namespace gg {

class CameraLookAtManager : public Singleton<CameraLookAtManager> {
public:
    using Action = std::function<void()>;

    /// Fits the camera bounds to the new scene.
    void ChangeCinemaBounds() {}
    void LookAtObj(const std::string& lookAtObjectName, Action callBackAction, Action finishAction);
    void LookAtObj(const std::string& lookAtObjectName, float delayTime);
    void LookAtDoorObj(const std::string& lookAtObjectName, Action callBackAction, Action finishAction);
    void LookAtPlayer(bool needAnim, float startCameraSize, float endCameraSize);
    void LookAtPlayer();
    void LooKAt(engine::Transform* tran);
    void SpecialLookAt(engine::Transform* tran, bool isLookAtPlayer);
};

}  // namespace gg
