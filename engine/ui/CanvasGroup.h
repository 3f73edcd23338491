#pragma once
// CanvasGroup: alpha, raycast blocking and interactability for a whole subtree. Groups multiply their alpha and
// combine their switches with the groups above them, up to a group that ignores its parents.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    /// False: nothing in this subtree is hit by pointer raycasts (the pointer sees what lies below).
    bool blocksRaycasts = true;
    /// False: buttons, toggles and other controls in this subtree do not react.
    bool interactable = true;
    bool ignoreParentGroups = false;

    void OnAttached() override;
};

}  // namespace engine
