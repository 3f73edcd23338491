/*
 * Holds the lists of animators and skeletons to advance and walks both once per frame, animators
 * first. Components register and unregister themselves, and the lists refer to them without owning
 * them. A destroyed component therefore leaves an empty reference, which is skipped during the
 * walk and erased after it.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonRenderer.h"
#include "engine/time/Time.h"

namespace engine {

namespace {
// Adding an item twice has no effect, so it is never advanced twice in one frame.
template <class T>
void Add(std::vector<Ref<T>>& list, T* item) {
    if (!item) return;
    for (const auto& r : list)
        if (r.Get() == item) return;
    list.emplace_back(item);
}
// Clears out dead references on the way, and does nothing for an item that is not listed.
template <class T>
void Remove(std::vector<Ref<T>>& list, T* item) {
    std::erase_if(list, [item](const Ref<T>& r) { return !r || r.Get() == item; });
}
}  // namespace

AnimationSystem& AnimationSystem::Get() {
    return Engine::Current().System<AnimationSystem>();
}

AnimationSystem* AnimationSystem::Find() {
    Engine* engine = Engine::CurrentOrNull();
    return engine ? engine->FindSystem<AnimationSystem>() : nullptr;
}

void AnimationSystem::Register(Animator* animator) {
    Add(animators_, animator);
}
void AnimationSystem::Unregister(Animator* animator) {
    Remove(animators_, animator);
}
void AnimationSystem::Register(SkeletonRenderer* skeleton) {
    Add(skeletons_, skeleton);
}
void AnimationSystem::Unregister(SkeletonRenderer* skeleton) {
    Remove(skeletons_, skeleton);
}

void AnimationSystem::OnTweens() {
    const float dt = Time::deltaTime();
    // Copies: animation callbacks are game code and may enable, disable or destroy characters.
    const auto animators = animators_;
    for (const auto& a : animators)
        if (Animator* animator = a.Get(); animator && animator->isActiveAndEnabled()) animator->Evaluate(dt);
    // Something registered during the loop waits for the next frame, and something disabled
    // meanwhile is skipped by the check on its turn.
    const auto skeletons = skeletons_;
    for (const auto& s : skeletons)
        if (SkeletonRenderer* skeleton = s.Get(); skeleton && skeleton->isActiveAndEnabled())
            Lifecycle::Guard("skeleton animation", skeleton, [&] { skeleton->UpdateAnimation(dt); });
    std::erase_if(animators_, [](const Ref<Animator>& r) { return !r; });
    std::erase_if(skeletons_, [](const Ref<SkeletonRenderer>& r) { return !r; });
}

}  // namespace engine
