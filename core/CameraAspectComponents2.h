#pragma once
// CameraAspectComponents2: its camera's lens for the screen's shape; a screen narrower than 9:16 gets a lens that
// keeps the design width in view and a nearly clear background.
#include "engine/core/Component.h"

namespace gg {

class CameraAspectComponents2 : public engine::Behaviour {
public:
    int MaxDesignHeight = 1136;
    int MaxDesignWidth = 640;
    float DesignRatioW = 9;
    float DesignRatioH = 16;
    float DefaultOrthographicSize = 5;

    void Awake() override;
};

}  // namespace gg
