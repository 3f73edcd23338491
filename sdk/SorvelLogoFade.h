#pragma once
// The publisher logo of the start scene: it grows to 2.2 times its size over 1.1 s; after 1 s the layer starts to
// fade (its alpha falls by the frame time each frame) and the saved language is applied; 1 s later the layer is
// switched off, whatever alpha it reached.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace gg {

class SorvelLogoFade : public engine::Behaviour {
public:
    /// The logo layer (this object when not set).
    engine::Ref<engine::GameObject> obj_SorvelFade;
    engine::Ref<engine::Image> img_SorvelLogo;
    /// The layer's transparency (the logo image's colour when not set).
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool isFadeOut = false;

    static constexpr float kScale = 2.2f;
    static constexpr float kScaleTime = 1.1f;
    static constexpr float kFadeStart = 1.0f;
    static constexpr float kHideAfterFade = 1.0f;

    void Awake() override;
    void Update() override;
};

}  // namespace gg
