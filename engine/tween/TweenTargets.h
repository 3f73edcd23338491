#pragma once
// What tweens of colour, alpha and fill need of their targets. Sprite renderers, UI images and texts implement these.
#include "engine/core/Math.h"

namespace engine {

class IColorTarget {
public:
    virtual ~IColorTarget() = default;
    virtual Color GetTweenColor() const = 0;
    virtual void SetTweenColor(const Color& c) = 0;
};

class IFillTarget {
public:
    virtual ~IFillTarget() = default;
    virtual float GetTweenFill() const = 0;
    virtual void SetTweenFill(float amount) = 0;
};

}  // namespace engine
