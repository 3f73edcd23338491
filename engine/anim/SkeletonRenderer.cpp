/*
 * Builds a skeleton from its data asset, advances it each frame and drops it again. Initialize
 * drives a build: it clears the old state, creates the skeleton, applies skin and flips, calls
 * OnSkeletonBuilt, where SkeletonAnimation makes its animation state, and raises OnRebuild last.
 * While enabled, the component is registered with the animation system, and each update steps the
 * animation state before the world transform.
 */
#include "engine/anim/SkeletonRenderer.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/render/SpriteRenderer.h"

namespace engine {

// OnRebuild is left out too, so listeners of the original do not hear the copy's rebuilds.
SkeletonRenderer::SkeletonRenderer(const SkeletonRenderer& other)
    : Behaviour(other),
      IColorTarget(other),
      skeletonDataAsset(other.skeletonDataAsset),
      initialSkinName(other.initialSkinName),
      initialFlipX(other.initialFlipX),
      initialFlipY(other.initialFlipY) {}

void SkeletonRenderer::ClearState() {
    skeleton_.reset();
}

void SkeletonRenderer::Initialize(bool overwrite) {
    if (valid() && !overwrite) return;
    // Virtual, so a SkeletonAnimation loses its animation state here as well. It runs before the
    // asset checks: Initialize(true) without an asset leaves the component not valid().
    ClearState();
    if (!skeletonDataAsset) return;
    auto data = skeletonDataAsset->GetSkeletonData();
    if (!data) {
        Log::Error("SkeletonRenderer '{}': data asset '{}' has no skeleton data", name(), skeletonDataAsset->name());
        return;
    }
    if (!data->look.empty())
        if (SpriteRenderer* sprite = gameObject()->GetComponent<SpriteRenderer>()) sprite->sprite = data->look;
    // `data` is moved away here, so the look has to be read before this line.
    skeleton_ = std::make_unique<Skeleton>(std::move(data));
    if (!initialSkinName.empty() && initialSkinName != "default") skeleton_->SetSkin(initialSkinName);
    skeleton_->ScaleX = initialFlipX ? -1.0f : 1.0f;
    skeleton_->ScaleY = initialFlipY ? -1.0f : 1.0f;
    skeleton_->UpdateWorldTransform();
    OnSkeletonBuilt();
    OnRebuild.Invoke(this);
}

void SkeletonRenderer::OnEnable() {
    AnimationSystem::Get().Register(this);
}

void SkeletonRenderer::OnDisable() {
    // Find may give null, in which case there is nothing to unregister from.
    if (AnimationSystem* system = AnimationSystem::Find()) system->Unregister(this);
}

void SkeletonRenderer::UpdateAnimation(float /*dt*/) {
    if (skeleton_) skeleton_->UpdateWorldTransform();
}

Color SkeletonRenderer::GetTweenColor() const {
    return skeleton_ ? skeleton_->GetColor() : Color::white();
}

void SkeletonRenderer::SetTweenColor(const Color& c) {
    if (skeleton_) skeleton_->SetColor(c);
}

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : SkeletonRenderer(other),
      startingAnimation(other.startingAnimation),
      startingLoop(other.startingLoop),
      timeScale(other.timeScale) {}

void SkeletonAnimation::ClearState() {
    SkeletonRenderer::ClearState();
    state_.reset();
}

void SkeletonAnimation::OnSkeletonBuilt() {
    state_ = std::make_unique<AnimationState>(skeleton_->DataPtr());
    if (!startingAnimation.empty()) state_->SetAnimation(0, startingAnimation, startingLoop);
}

std::string SkeletonAnimation::AnimationName() const {
    return state_ ? state_->CurrentAnimationName() : std::string();
}

void SkeletonAnimation::SetAnimationName(std::string_view name) {
    if (!state_) return;
    if (name.empty()) {
        state_->ClearTrack(0);
        return;
    }
    // Naming the running animation every frame therefore does not restart it; to replay it, clear
    // the track with "" first.
    if (AnimationName() == name) return;
    state_->SetAnimation(0, name, startingLoop);
}

void SkeletonAnimation::UpdateAnimation(float dt) {
    // With dt 0.02 and timeScale 0.5 the state advances by 0.01 seconds.
    if (state_) state_->Update(dt * timeScale);
    SkeletonRenderer::UpdateAnimation(dt);
}

Color SkeletonGraphic::FinalColor() const {
    // Without a skeleton the tint is white, which leaves `color` unchanged; a tint red of 0.5 and
    // a colour red of 0.5 give 0.25.
    const Color s = skeleton_ ? skeleton_->GetColor() : Color::white();
    return {s.r * color.r, s.g * color.g, s.b * color.b, s.a * color.a};
}

}  // namespace engine
