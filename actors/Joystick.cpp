#include "actors/Joystick.h"

#include "core/SceneIds.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"

namespace gg {

void Joystick::Start() {
    ShowHide(false);
}

void Joystick::ShowHide(bool state) {
    if (engine::RectTransform* c = center.Get()) c->gameObject()->SetActive(state);
    if (engine::RectTransform* k = knob.Get()) k->gameObject()->SetActive(state);
}

void Joystick::CheckPanel() {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    // The camera looks straight down the z axis: its ray through the pointer meets what lies under that point.
    if (engine::Collider2D* hit = engine::Physics2D::OverlapPoint({world.x, world.y}))
        isOnPanel = hit->gameObject()->layer == 0;
}

void Joystick::Update() {
    if (engine::SceneManager::GetActiveScene().buildIndex() == BuildIndex(SceneId::Battle)) return;
    engine::Camera* camera = engine::Camera::main();
    const bool seen = camera && camera->gameObject()->activeInHierarchy();
    if (!isInput) {
        ShowHide(false);
        direction = {};
        // A touch that begins while the stick is off still keeps its own press point: held past the block (a camera
        // visit ending), it steers from where it began, not from the touch before it.
        if (seen && engine::Input::GetMouseButtonDown(0) && isOnPanel) {
            const engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
            start = {world.x, world.y};
            cameraAtPress_ = camera->transform()->position();
        }
        return;
    }
    if (!seen) return;
    engine::Vector3 world = camera->ScreenToWorldPoint(engine::Input::mousePosition());
    world.z = 0;
    engine::RectTransform* base = center.Get();
    engine::RectTransform* stick = knob.Get();
    if (engine::Input::GetMouseButtonDown(0) && isOnPanel) {
        ShowHide(true);
        start = {world.x, world.y};
        cameraAtPress_ = camera->transform()->position();
        if (stick) stick->SetPosition(world);
        if (base) base->SetPosition(world);
    } else if (engine::Input::GetMouseButton(0) && isOnPanel) {
        if (!stick || !base) return;
        if (!base->gameObject()->activeSelf()) ShowHide(true);
        // The stick is drawn on the screen: its base travels with the camera that follows the player, so a finger
        // held still keeps one direction.
        const engine::Vector3 cameraMoved = camera->transform()->position() - cameraAtPress_;
        base->SetPosition({start.x + cameraMoved.x, start.y + cameraMoved.y, 0});
        stick->SetPosition(world);
        engine::Vector3 offset = stick->position() - base->position();
        const float limit = base->sizeDelta().x * range;
        if (offset.sqrMagnitude() > limit * limit) offset = offset.normalized() * limit;
        stick->SetPosition(base->position() + offset);
        const engine::Vector3 along = stick->position() - base->position();
        const float length = along.magnitude();
        direction = length > 1e-5f ? engine::Vector2{along.x / length, along.y / length} : engine::Vector2{};
        if (engine::GameObject* skeleton = playerSkeleton.Get()) playerScale = skeleton->transform()->localScale();
    } else if (engine::Input::GetMouseButtonUp(0)) {
        ShowHide(false);
        direction = {};
        if (playerScale.x != 0) {
            if (engine::GameObject* skeleton = playerSkeleton.Get()) skeleton->transform()->SetLocalScale(playerScale);
        }
    }
}

}  // namespace gg
