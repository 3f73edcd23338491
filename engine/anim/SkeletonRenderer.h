#pragma once
// The skeletal-animation components. SkeletonRenderer holds the skeleton made from `skeletonDataAsset`;
// SkeletonAnimation adds an AnimationState; SkeletonGraphic is the interface-canvas flavour with its own `color`.
// Nothing is drawn here: the renderer helper draws the object's placeholder sprite, tinted by GetTweenColor().
//
// Initialize(overwrite) builds the skeleton (and animation state) from the data asset; it runs in Awake, and again
// when code swaps `skeletonDataAsset` and calls Initialize(true). A rebuild starts from the setup pose: skin
// `initialSkinName`, white tint, no animation but `startingAnimation`, and the data's `look` on the object's sprite
// when it names one. Without a data asset the component is not
// valid() and its skeleton() is null.
#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/TweenTargets.h"

namespace engine {

class SkeletonRenderer : public Behaviour, public IColorTarget {
public:
    SkeletonRenderer() = default;
    /// A copy takes the settings; its skeleton is built anew in its own Awake, as a clone's is.
    SkeletonRenderer(const SkeletonRenderer& other);

    std::shared_ptr<SkeletonDataAsset> skeletonDataAsset;
    std::string initialSkinName;  // empty: "default"
    bool initialFlipX = false;
    bool initialFlipY = false;

    Skeleton* skeleton() const { return skeleton_.get(); }
    bool valid() const { return skeleton_ != nullptr; }
    /// Builds from the data asset; with overwrite false it does nothing when already valid.
    void Initialize(bool overwrite);
    /// Drops the skeleton (and animation state).
    virtual void ClearState();
    /// Raised after each successful Initialize.
    Event<SkeletonRenderer*> OnRebuild;

    void Awake() override { Initialize(false); }
    void OnEnable() override;
    void OnDisable() override;

    /// Called by the animation system once a frame with the scaled frame time.
    virtual void UpdateAnimation(float dt);

    Color GetTweenColor() const override;
    void SetTweenColor(const Color& c) override;

protected:
    /// Runs inside Initialize once the skeleton exists, before OnRebuild.
    virtual void OnSkeletonBuilt() {}
    std::unique_ptr<Skeleton> skeleton_;
};

class SkeletonAnimation : public SkeletonRenderer {
public:
    SkeletonAnimation() = default;
    SkeletonAnimation(const SkeletonAnimation& other);

    /// Set on track 0 by Initialize when not empty.
    std::string startingAnimation;
    bool startingLoop = false;
    /// Multiplies the frame time for this character.
    float timeScale = 1;

    AnimationState* state() const { return state_.get(); }
    /// The animation on track 0 ("" when none).
    std::string AnimationName() const;
    /// Sets track 0 to `name` looping as `startingLoop` says; "" clears the track. The same name again does nothing.
    void SetAnimationName(std::string_view name);

    void ClearState() override;
    void UpdateAnimation(float dt) override;

protected:
    void OnSkeletonBuilt() override;
    std::unique_ptr<AnimationState> state_;
};

class SkeletonGraphic : public SkeletonAnimation {
public:
    SkeletonGraphic() = default;
    SkeletonGraphic(const SkeletonGraphic& other) = default;

    /// The interface colour, multiplied with the skeleton's tint; tweens fade this one.
    Color color = Color::white();

    Color GetTweenColor() const override { return color; }
    void SetTweenColor(const Color& c) override { color = c; }
    /// What is drawn: the skeleton's tint times `color`.
    Color FinalColor() const;
};

}  // namespace engine
