#pragma once
// FPSPanel: a frame-rate readout measured over half a second of real time.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace gg {

class FPSPanel : public engine::Behaviour {
public:
    float f_UpdateInterval = 0.5f;
    float f_LastInterval = 0;
    int i_Frames = 0;
    float f_Fps = 0;
    engine::Ref<engine::Text> fpsText;

    void Start() override;
    void Update() override;
};

}  // namespace gg
