#pragma once
// The publisher logo of the start scene: it grows to 2.2 times its size over 1.1 s; after 1 s it starts to fade (its
// alpha falls by the frame time each frame) and the language is applied; 1 s later the logo is hidden.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace gg {

class SorvelLogoFade : public engine::Behaviour {
public:
    engine::Ref<engine::Image> logoImage;

    static constexpr float kScale = 2.2f;
    static constexpr float kScaleTime = 1.1f;
    static constexpr float kFadeStart = 1.0f;
    static constexpr float kHideAfterFade = 1.0f;

    void Awake() override;
    void Update() override;

private:
    bool fading_ = false;
};

}  // namespace gg
