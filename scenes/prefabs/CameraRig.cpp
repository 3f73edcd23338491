/*
 * Builds the restaurant camera as two separate root objects: a polygon outline, and a rig whose
 * manager receives pointers to its virtual camera and confiner. No pointer joins the outline to
 * the confiner here; the outline carries just the "Bounds" name and tag. The shorter overload
 * fills a CameraRigDef and passes it on, so both ways in share one construction path.
 */
#include "scenes/prefabs/CameraRig.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/CameraConfiner2D.h"
#include "engine/render/VirtualCamera.h"
#include "progression/CameraLookAtManager.h"

namespace gg {

CameraLookAtManager* BuildRestaurantCameraRig(engine::Transform* player, const CameraRigDef& def) {
    engine::GameObject* boundsObj = engine::GameObject::Create("Bounds");
    boundsObj->tag = "Bounds";
    auto* shape = boundsObj->AddComponent<engine::PolygonCollider2D>();
    shape->SetPoints(def.boundsPolygon);
    // Only the camera reads this outline; as a live collider it would catch triggers and pointer picks floor-wide.
    shape->SetEnabled(false);

    engine::GameObject* rig = engine::GameObject::Create("CameraRig");
    auto* manager = rig->AddComponent<CameraLookAtManager>();
    engine::GameObject* vcamObj = engine::GameObject::Create("PlayerVirtualCamera", rig->transform());
    auto* vcam = vcamObj->AddComponent<engine::VirtualCamera>();
    vcam->m_Lens.OrthographicSize = def.cameraSize;
    // A null player still gives a complete rig, but the camera is left without a target and the
    // manager without a player.
    if (player) {
        vcam->Follow = player;
        vcam->LookAt = player;
        vcamObj->transform()->SetPosition(player->position());
    }
    auto* confiner = vcamObj->AddComponent<engine::CameraConfiner2D>();

    manager->virtualCamera = vcam;
    manager->cameraConfiner = confiner;
    manager->cameraBigSize = def.cameraBigSize;
    if (player) manager->player = player->gameObject();
    return manager;
}

CameraLookAtManager* BuildRestaurantCameraRig(engine::Transform* player, std::vector<engine::Vector2> boundsPolygon,
                                              float cameraBigSize) {
    // cameraSize is not a parameter here, so the lens keeps the struct's default of 7.
    CameraRigDef def;
    def.boundsPolygon = std::move(boundsPolygon);
    def.cameraBigSize = cameraBigSize;
    return BuildRestaurantCameraRig(player, def);
}

}  // namespace gg
