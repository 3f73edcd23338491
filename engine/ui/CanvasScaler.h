#pragma once
// CanvasScaler: the scale factor of a screen-space canvas. ScaleWithScreenSize makes a layout drawn for
// `referenceResolution` fit the screen: MatchWidthOrHeight blends the width and height ratios in log space by
// `matchWidthOrHeight` (0 follows the width, 1 the height), Expand takes the smaller ratio, Shrink the larger.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
    enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// ConstantPixelSize: the factor itself.
    float scaleFactor = 1;
    Vector2 referenceResolution{800, 600};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0;
    /// ConstantPhysicalSize: dots per inch the layout was drawn for.
    float defaultSpriteDPI = 96;

    /// The factor for a canvas covering `screenWidth` x `screenHeight` pixels.
    float ComputeScaleFactor(float screenWidth, float screenHeight) const;

    void OnAttached() override;
};

}  // namespace engine
