/*
 * Clicks once on a crate and once beside it, with no canvas in the scene, and counts the clicks
 * the crate receives. The camera turns world points into the screen points fed to the input, and
 * each press and release gets a frame of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventData.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ClickCounter : public Behaviour, public IPointerClickHandler {
public:
    int clicks = 0;
    void OnPointerClick(PointerEventData&) override { ++clicks; }
};

using WorldPickTest = testsupport::EngineTest;

// Without a picker of its own, the event system finds world objects through their colliders.
TEST_F(WorldPickTest, AClickWithNoUIUnderItReachesTheColliderBeneath) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>()->orthographicSize = 4.8f;
    GameObject* crate = GameObject::Create("crate");
    crate->transform()->SetPosition({1, 1, 0});
    crate->AddComponent<BoxCollider2D>()->size = {1, 1};
    auto* counter = crate->AddComponent<ClickCounter>();
    StepFrame();

    Vector3 onCrate = cam->GetComponent<Camera>()->WorldToScreenPoint({1, 1, 0});
    Vector3 beside = cam->GetComponent<Camera>()->WorldToScreenPoint({-2, -2, 0});
    for (Vector3 p : {onCrate, beside}) {
        Input::FeedPointerDown(p.xy());
        StepFrame();
        Input::FeedPointerUp(p.xy());
        StepFrame();
    }
    // The 1 x 1 crate at (1, 1) takes the first click; (-2, -2) is well outside it, so a count of
    // 2 would mean clicks land regardless of position.
    EXPECT_EQ(counter->clicks, 1);
}

}  // namespace
