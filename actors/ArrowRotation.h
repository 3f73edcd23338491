#pragma once
// ArrowRotation: the player's guidance. The arrow circles the player towards the build panel offered now (the first
// child of the object tagged "Panel"), closer in as the panel comes nearer and hidden within 1; the compass always
// turns towards it. An opened arrow (`isOpenArrow`) shows for `time` seconds; the first opening after construction
// counts from 5, so it lasts `time` - 5. The arrow needs guidance switched on (`isOpenArrowPointing`).
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class ArrowRotation : public engine::Behaviour {
public:
    /// The centre the arrow circles (the player).
    engine::Ref<engine::Transform> aroundPoint;
    float minDistance = 1;
    float maxDistance = 3;
    float maxRadius = 1.2f;
    float minRadius = 0.8f;
    engine::Ref<engine::GameObject> arrow;
    engine::Ref<engine::GameObject> compass;
    bool isOpenArrow = false;
    float timeCounter = 5;
    /// How long an opened arrow stays, seconds.
    float time = 10;
    bool isOpenArrowPointing = false;
    engine::Ref<engine::Transform> target;

    void Start() override;
    void Update() override;
    void FixedUpdate() override;

    void CalculateAngle(engine::Transform& targetPoint);
    void CalculateCompassAngle(engine::Transform& targetPoint);

private:
    void HideArrow();
};

}  // namespace gg
