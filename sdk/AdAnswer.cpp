/*
 * Holds the two actions of one advert and runs at most one of them. The constructor notes the
 * owner and how many scenes were left so far. Give compares both with the present before it runs
 * anything.
 */
#include "sdk/AdAnswer.h"

#include "core/RunState.h"
#include "engine/platform/Log.h"

namespace gg {

namespace {
struct SceneCounter : engine::EngineSystem {
    int left = 0;
    void OnSceneUnloading(engine::Scene& /*scene*/) override { ++left; }
};
SceneCounter* Counter() {
    engine::Engine* running = engine::Engine::CurrentOrNull();
    return running ? &running->System<SceneCounter>() : nullptr;
}
}  // namespace

int AdAnswer::ScenesLeft() {
    SceneCounter* c = Counter();
    return c ? c->left : 0;
}

AdAnswer::AdAnswer(AdAction success, AdAction fail, engine::GameObject* owner)
    : pending_(true),
      success_(std::move(success)),
      fail_(std::move(fail)),
      hasOwner_(owner != nullptr),
      owner_(owner),
      sceneAtShow_(ScenesLeft()) {}

void AdAnswer::Drop() {
    pending_ = false;
    success_ = nullptr;
    fail_ = nullptr;
    owner_.Reset();
}

void AdAnswer::Give(bool success) {
    if (!pending_) return;
    AdAction action = std::move(success ? success_ : fail_);
    // Read before Drop, which resets the owner. `hasOwner_` is needed because the reference is
    // empty both when no owner was given and when the owner was destroyed.
    const bool ownerGone = hasOwner_ && !owner_;
    const bool sceneLeft = ScenesLeft() != sceneAtShow_;
    // Clearing first means that a second answer from inside the action finds nothing pending; the
    // action itself lives on in the local.
    Drop();
    if (ownerGone || sceneLeft) {
        engine::Log::Info("[Advert] an answer for {} is dropped", ownerGone ? "a destroyed caller" : "a scene left");
        return;
    }
    if (action) action();
}

}  // namespace gg
