#pragma once
// Layout sizes. Every component that has a say in how big its object wants to be implements ILayoutElement (Image:
// its sprite's size; Text: its text's size; layout groups: the sum of their children). LayoutElement overrides them:
// values below 0 are unset. Where several components answer, the highest layoutPriority wins, then the largest.
#include "engine/core/Component.h"

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    /// Called before the width values are read (bottom up), then before the height values.
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

class LayoutElement : public Behaviour, public ILayoutElement {
public:
    /// The layout groups above leave this object alone.
    bool ignoreLayout = false;
    float minWidthValue = -1;
    float minHeightValue = -1;
    float preferredWidthValue = -1;
    float preferredHeightValue = -1;
    float flexibleWidthValue = -1;
    float flexibleHeightValue = -1;
    int priority = 1;

    float minWidth() const override { return minWidthValue; }
    float preferredWidth() const override { return preferredWidthValue; }
    float flexibleWidth() const override { return flexibleWidthValue; }
    float minHeight() const override { return minHeightValue; }
    float preferredHeight() const override { return preferredHeightValue; }
    float flexibleHeight() const override { return flexibleHeightValue; }
    int layoutPriority() const override { return priority; }
};

}  // namespace engine
