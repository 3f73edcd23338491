#pragma once
// The answer an advert owes its caller. It is given once: whichever of success and failure comes first clears both.
// It is dropped when the object that asked was destroyed, or when a scene was left since the advert was shown.
#include <functional>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace gg {

using AdAction = std::function<void()>;

class AdAnswer {
public:
    AdAnswer() = default;
    AdAnswer(AdAction success, AdAction fail, engine::GameObject* owner);

    bool pending() const { return pending_; }
    /// Runs the success action (if still wanted) and forgets both.
    void Succeed() { Give(true); }
    void Fail() { Give(false); }
    /// Forgets both actions without running either.
    void Drop();

    /// How many scenes were left in this launch (kept by the layer's engine system).
    static int ScenesLeft();

private:
    void Give(bool success);
    bool pending_ = false;
    AdAction success_;
    AdAction fail_;
    bool hasOwner_ = false;
    engine::Ref<engine::GameObject> owner_;
    int sceneAtShow_ = 0;
};

}  // namespace gg
