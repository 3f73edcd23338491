#include "scenes/prefabs/GuidancePrefabs.h"

#include "actors/ArrowRotation.h"
#include "scenes/prefabs/PrefabKit.h"

namespace gg {

namespace {
// How long an opened arrow stays, seconds.
constexpr float kArrowSeconds = 10;
}  // namespace

ArrowRotation* BuildGuidanceArrow(engine::GameObject& player) {
    engine::GameObject* root = prefab::Child(player, "ArrowRotation");
    auto* guidance = root->AddComponent<ArrowRotation>();
    guidance->aroundPoint = player.transform();
    guidance->time = kArrowSeconds;
    // The looks point up; turned a quarter so that an angle of 0 points along x.
    engine::GameObject* arrow = prefab::Child(*root, "Arrow");
    engine::GameObject* arrowLook = prefab::Child(*arrow, "Look");
    arrowLook->transform()->SetLocalEulerAngles({0, 0, -90});
    prefab::Look(*arrowLook, "GuideArrow", prefab::Layer::Effects, 30);
    guidance->arrow = arrow;
    engine::GameObject* compass = prefab::Child(*root, "Compass", {0, 0, 0}, false);
    engine::GameObject* needle = prefab::Child(*compass, "Needle", {0.45f, 0, 0});
    needle->transform()->SetLocalEulerAngles({0, 0, -90});
    prefab::Look(*needle, "CompassNeedle", prefab::Layer::Characters, 2);
    guidance->compass = compass;
    return guidance;
}

}  // namespace gg
