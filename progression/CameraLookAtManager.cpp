/*
 * Steers one virtual camera between the player and objects that AllObjectManager lists by name,
 * holding the joystick and the player still meanwhile. The two LookAtObj visits are timed
 * sequences that go out, come back to the player, release the input and clear isLookAtPanel.
 * LookAtDoorObj only goes out, so its caller has to bring the camera back and release the player,
 * for example through SpecialLookAt. ChangeCinemaBounds stands apart: it gives the camera confiner
 * the outline of the current scene.
 */
#include "progression/CameraLookAtManager.h"

#include <vector>

#include "actors/Joystick.h"
#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "data/GlobalData.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/platform/Log.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/DOTween.h"
#include "progression/AllObjectManager.h"

namespace gg {

namespace {

// Only path 0 is read. The offset is in the collider's local space, so it is added before the
// transform: point (1, 0) with offset (2, 0) on an unrotated, unscaled object at (10, 0) gives
// (13, 0).
std::vector<engine::Vector2> WorldOutline(const engine::PolygonCollider2D& shape) {
    std::vector<engine::Vector2> out;
    if (shape.pathCount() < 1) return out;
    const engine::Transform* t = shape.transform();
    for (const engine::Vector2& p : shape.GetPath(0)) {
        engine::Vector3 w = t->TransformPoint({p.x + shape.offset.x, p.y + shape.offset.y, 0});
        out.push_back({w.x, w.y});
    }
    return out;
}

void EndPanelVisit() {
    if (AllObjectManager* objects = AllObjectManager::Instance()) objects->isLookAtPanel = false;
}

}  // namespace

void CameraLookAtManager::Start() {
    // Remembers the lens size set in the scene; the zoom in LookAtDoorObj starts from it.
    if (engine::VirtualCamera* vcam = virtualCamera.Get()) cameraSize = vcam->m_Lens.OrthographicSize;
}

// These are plain flags without a count, so a single Release undoes every Freeze before it, even
// one from an overlapping visit.
void CameraLookAtManager::Freeze() {
    if (Joystick* joystick = Joystick::Instance()) joystick->isInput = false;
    if (PlayerController* controller = PlayerController::Instance()) controller->canMove = false;
}

void CameraLookAtManager::Release() {
    if (Joystick* joystick = Joystick::Instance()) joystick->isInput = true;
    if (PlayerController* controller = PlayerController::Instance()) controller->canMove = true;
}

void CameraLookAtManager::ChangeCinemaBounds() {
    engine::GameObject* boundsObj = engine::GameObject::FindWithTag("Bounds");
    engine::PolygonCollider2D* bounds = boundsObj ? boundsObj->GetComponent<engine::PolygonCollider2D>() : nullptr;
    // An outline of fewer than 3 points bounds nothing; it is no better than a missing one.
    if (!bounds || bounds->pathCount() < 1 || bounds->GetPath(0).size() < 3) {
        engine::Log::Error("没有找到Bounds");
        return;
    }
    // The confiner reads a shape that outlives the scene; it takes the outline in world space, so the copy is the
    // same place on the floor whatever the two objects' transforms are.
    engine::PolygonCollider2D* holder = nullptr;
    if (GlobalData* global = GlobalData::Instance()) holder = global->polygonCollider2D.Get();
    // If the global shape is the scene's own one, it already has the right points and needs no
    // copy.
    if (holder && holder != bounds) {
        std::vector<engine::Vector2> local;
        for (const engine::Vector2& w : WorldOutline(*bounds)) {
            engine::Vector3 l = holder->transform()->InverseTransformPoint({w.x, w.y, 0});
            // Reverses the steps of WorldOutline, which adds the offset before transforming. World
            // x 13 with an unrotated, unscaled holder at 5 and offset 1 is stored as 8 - 1 = 7,
            // and reads back as 7 + 1 + 5 = 13.
            local.push_back({l.x - holder->offset.x, l.y - holder->offset.y});
        }
        holder->SetPoints(local);
    } else if (!holder) {
        engine::Log::Warn("camera bounds: no global bounds shape; the scene's own \"Bounds\" shape is used");
        holder = bounds;
    }
    engine::CameraConfiner2D* confiner = cameraConfiner.Get();
    if (!confiner) {
        engine::Log::Warn("camera bounds: no confiner to bound");
        return;
    }
    // The confiner keeps the callback, which may run after the shape is gone; through the Ref it
    // then returns an empty outline instead of using a dead pointer.
    engine::Ref<engine::PolygonCollider2D> shape(holder);
    confiner->SetBoundingShape(holder->gameObject(), [shape] {
        const engine::PolygonCollider2D* s = shape.Get();
        return s ? WorldOutline(*s) : std::vector<engine::Vector2>{};
    });
    // The holder can be the same object as before with new points, so an outline cached from the
    // previous scene has to be dropped.
    confiner->InvalidateCache();
}

engine::GameObject* CameraLookAtManager::FindTarget(const std::string& name) {
    AllObjectManager* objects = AllObjectManager::Instance();
    // The lookup also returns inactive objects, so a visit can show something that is not switched
    // on yet.
    engine::GameObject* target = objects ? objects->ReturnNowObjActiveWithName(name) : nullptr;
    // A level's visit may name a panel the player has already paid: noted, not an error.
    if (!target) engine::Log::Warn("没有找到{}物体", name);
    return target;
}

void CameraLookAtManager::Follow(engine::Transform* target) {
    engine::VirtualCamera* vcam = virtualCamera.Get();
    // A missing target leaves the camera on whatever it follows now.
    if (!vcam || !target) return;
    vcam->Follow = target;
    vcam->LookAt = target;
}

void CameraLookAtManager::SetLens(float size) {
    if (engine::VirtualCamera* vcam = virtualCamera.Get()) vcam->m_Lens.OrthographicSize = size;
}

// If the object is not listed, neither action is called and nothing is frozen, so callers must not
// rely on finishAction to continue. Otherwise the player is frozen at 0.25 seconds, callBackAction
// runs at 0.55 and the camera returns at 1.55.
void CameraLookAtManager::LookAtObj(const std::string& lookAtObjectName, Action callBackAction, Action finishAction) {
    engine::GameObject* found = FindTarget(lookAtObjectName);
    if (!found) return;
    // The object may be destroyed during the delays. The move to it is then skipped, but the
    // sequence runs on and still releases the player.
    engine::Ref<engine::GameObject> target(found);
    actionController = engine::ActionKit::Sequence()
                           .Delay(0.25f,
                                  [this, target] {
                                      Freeze();
                                      if (engine::GameObject* t = target.Get()) Follow(t->transform());
                                  })
                           .Delay(0.3f,
                                  [callBackAction] {
                                      if (callBackAction) callBackAction();
                                  })
                           .Delay(1.0f, [this] { LookAtPlayer(false, kPlayerCameraSize, kPlayerCameraSize); })
                           .Start(this, [finishAction] {
                               // Called before Release, so a freeze made inside finishAction does
                               // not last.
                               if (finishAction) finishAction();
                               Release();
                               EndPanelVisit();
                           });
}

// The same visit without callbacks and with a delay chosen by the caller: with 1 second the player
// is frozen at 1.0 and the camera returns at 1.75.
void CameraLookAtManager::LookAtObj(const std::string& lookAtObjectName, float delayTime) {
    engine::GameObject* found = FindTarget(lookAtObjectName);
    if (!found) return;
    engine::Ref<engine::GameObject> target(found);
    actionController = engine::ActionKit::Sequence()
                           .Delay(delayTime,
                                  [this, target] {
                                      Freeze();
                                      if (engine::GameObject* t = target.Get()) Follow(t->transform());
                                  })
                           .Delay(0.75f, [this] { LookAtPlayer(false, kPlayerCameraSize, kPlayerCameraSize); })
                           .Start(this, [] {
                               Release();
                               EndPanelVisit();
                           });
}

void CameraLookAtManager::LookAtDoorObj(const std::string& lookAtObjectName, Action callBackAction,
                                        Action finishAction) {
    engine::GameObject* found = FindTarget(lookAtObjectName);
    if (!found) return;
    engine::Ref<engine::GameObject> target(found);
    // Unlike in the LookAtObj visits, the player is stopped at once, not after the first delay.
    Freeze();
    actionController = engine::ActionKit::Sequence()
                           .Delay(0.5f,
                                  [this, target] {
                                      if (engine::GameObject* t = target.Get()) Follow(t->transform());
                                      // Runs from 0.5 to 1.5 seconds, while callBackAction fires
                                      // at 0.8 and the sequence ends at 2.3, so the zoom is over
                                      // before finishAction. The tween writes cameraSize as well
                                      // as the lens, so the field ends at cameraBigSize.
                                      engine::DOTween::To([this] { return cameraSize; },
                                                          [this](float v) {
                                                              cameraSize = v;
                                                              SetLens(cameraSize);
                                                          },
                                                          cameraBigSize, 1.0f)
                                          .SetLink(gameObject());
                                  })
                           .Delay(0.3f,
                                  [callBackAction] {
                                      if (callBackAction) callBackAction();
                                  })
                           .Delay(1.5f)
                           .Start(this, [finishAction] {
                               // There is no release here: the camera stays on the target and the
                               // player stays frozen after the sequence ends.
                               if (finishAction) finishAction();
                           });
}

void CameraLookAtManager::LookAtPlayer(bool needAnim, float startCameraSize, float endCameraSize) {
    if (engine::GameObject* p = player.Get()) Follow(p->transform());
    if (!needAnim) {
        // Without the animation startCameraSize is ignored and the lens jumps straight to the end
        // size.
        SetLens(endCameraSize);
        Release();
        return;
    }
    // Nothing calls the animated return yet; it keeps the player frozen until the lens has arrived.
    SetLens(startCameraSize);
    engine::DOVirtual::Float(startCameraSize, endCameraSize, 1.5f, [this](float v) { SetLens(v); })
        .SetLink(gameObject())
        .OnComplete([] { Release(); });
}

// Unlike the overload with sizes, this one switches the player object on, leaves the lens alone
// and does not release the input; SpecialLookAt calls Release itself.
void CameraLookAtManager::LookAtPlayer() {
    engine::GameObject* p = player.Get();
    if (!p) return;
    p->SetActive(true);
    Follow(p->transform());
    // The argument true includes inactive children; if none is found, the controller's own
    // reference is used.
    PlayerAnimation* animation = p->GetComponentInChildren<PlayerAnimation>(true);
    if (!animation)
        if (PlayerController* controller = PlayerController::Instance()) animation = controller->playerAnimation.Get();
    // Passes the index the animation already has, so the current layer is applied again, not
    // changed.
    if (animation) animation->ChangeAnimLayer(animation->animLayerIndex);
}

void CameraLookAtManager::LooKAt(engine::Transform* tran) {
    Follow(tran);
}

// With isLookAtPlayer set, tran is not used and may be null. Otherwise the camera stays on tran
// and the player stays frozen until a later call releases the input, so calls are meant to come in
// pairs.
void CameraLookAtManager::SpecialLookAt(engine::Transform* tran, bool isLookAtPlayer) {
    if (isLookAtPlayer) {
        LookAtPlayer();
        Release();
        return;
    }
    Follow(tran);
    Freeze();
}

}  // namespace gg
