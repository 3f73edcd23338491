#pragma once
// Womble: makes an object breathe (its x and y scale pulse by up to `ammount` of their start) and sway (it rocks up to
// `angle` degrees either side of its starting angle), starting at a random point of both.
#include "engine/core/Component.h"

namespace gg {

class Womble : public engine::Behaviour {
public:
    float xrate = 0.02f;
    float yrate = 0.01f;
    float zrate = 0.5f;
    float ammount = 0.2f;
    float angle = 20;
    int xdir = 1, ydir = 1, zdir = 1;
    float xval = 0, yval = 0;
    float zval = 0;

    void Start() override;
    void Update() override;
};

}  // namespace gg
