#pragma once
// CameraLookAtManager: the restaurant camera's short visits. The camera normally follows the player; a visit sends it
// to a named scene object for a moment and brings it back, with the player's controls frozen meanwhile. Visits are
// fire-and-forget action sequences bound to this manager; several may overlap, each ending with its own restore.
//
// Targets are held as Refs (in the virtual camera and in the sequences), so an object destroyed during a visit is
// simply no longer followed: the camera holds where it last framed until the visit brings it back to the player.
#include <functional>
#include <string>

#include "core/Singleton.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
class CameraConfiner2D;
class VirtualCamera;
}  // namespace engine

namespace gg {

class CameraLookAtManager : public Singleton<CameraLookAtManager> {
public:
    using Action = std::function<void()>;

    engine::Ref<engine::VirtualCamera> virtualCamera;
    engine::Ref<engine::CameraConfiner2D> cameraConfiner;
    /// The lens size when the manager started; the door visit zooms it and it keeps the zoomed value.
    float cameraSize = 0;
    /// Lens size of the door visit.
    float cameraBigSize = 10;
    engine::Ref<engine::GameObject> player;
    /// The last started visit; kept for whoever wants to stop it.
    engine::ActionController actionController;

    /// Lens size every standard and delayed visit returns to.
    static constexpr float kPlayerCameraSize = 7;

    void Start() override;

    /// Confines the camera to the polygon of the scene's object tagged "Bounds" (a scene-load step).
    void ChangeCinemaBounds();
    /// 0.25 s: freeze and go to the object; 0.3 s: `callBackAction`; 1 s: back to the player; then `finishAction`,
    /// release, and the registry's panel visit ends. Either action may be empty.
    void LookAtObj(const std::string& lookAtObjectName, Action callBackAction, Action finishAction);
    /// After `delayTime` s: freeze and go to the object; 0.75 s later back to the player; release.
    void LookAtObj(const std::string& lookAtObjectName, float delayTime);
    /// Freezes at once; 0.5 s: go to the object and zoom to `cameraBigSize` over 1 s; 0.3 s: `callBackAction`;
    /// 1.5 s: `finishAction`. It neither comes back nor releases: the caller's actions do.
    void LookAtDoorObj(const std::string& lookAtObjectName, Action callBackAction, Action finishAction);
    /// Follows the player again. Without `needAnim` the lens jumps to `endCameraSize` and the player is released;
    /// with it the lens is tweened from `startCameraSize` over 1.5 s and the player is released at the end.
    void LookAtPlayer(bool needAnim, float startCameraSize, float endCameraSize);
    /// Shows the player, follows it and re-applies its vehicle layer; input is left as it is.
    void LookAtPlayer();
    /// Follows and looks at `tran`, nothing else.
    void LooKAt(engine::Transform* tran);
    /// Back to the player and release, or follow `tran` and freeze.
    void SpecialLookAt(engine::Transform* tran, bool isLookAtPlayer);

    /// Joystick input and player movement off (Freeze) or on (Release).
    static void Freeze();
    static void Release();

private:
    /// The registry's object of that name, or null after logging that there is none.
    static engine::GameObject* FindTarget(const std::string& name);
    void Follow(engine::Transform* target);
    void SetLens(float size);
};

}  // namespace gg
