/*
 * Reverses a direction sign whenever scale or angle has left its band around the start values,
 * then takes one fixed step per frame, independent of frame time.
 */
#include "actors/Womble.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/time/Random.h"

namespace gg {

void Womble::Start() {
    engine::Transform* t = transform();
    const engine::Vector3 scale = t->localScale();
    xval = scale.x;
    yval = scale.y;
    zval = t->localEulerAngles().z;
    // The start values are stored before this random growth, so the band stays centred on the
    // original scale.
    t->SetLocalScale({scale.x + engine::Random::Range(0.0f, ammount * xval),
                      scale.y + engine::Random::Range(0.0f, ammount * yval), scale.z});
    t->Rotate({0, 0, engine::Random::Range(0.0f, angle)});
}

void Womble::Update() {
    engine::Transform* t = transform();
    const float e = t->localEulerAngles().z;
    // Adding `angle` before the modulo handles the wrap at 360: with start 0 and angle 20, 350
    // degrees gives 10 and passes, while 21 gives 41, over 40, and turns back.
    const float r = std::fmod(std::fabs(e - zval) + angle, 360.0f);
    if (r < 0 || r > 2 * angle) zdir = -zdir;
    // The world scale against the local start: under a scaled parent the pulse turns every frame.
    const engine::Vector3 world = t->lossyScale();
    if (std::fabs(world.x - xval) > ammount * xval) xdir = -xdir;
    if (std::fabs(world.y - yval) > ammount * yval) ydir = -ydir;
    t->Rotate({0, 0, zrate * static_cast<float>(zdir)});
    const engine::Vector3 scale = t->localScale();
    t->SetLocalScale({scale.x + xval * xrate * ammount * static_cast<float>(xdir),
                      scale.y + yval * yrate * ammount * static_cast<float>(ydir), scale.z});
}

}  // namespace gg
