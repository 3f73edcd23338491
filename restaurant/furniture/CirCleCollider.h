#pragma once
// CirCleCollider: the serving-spot marker. While someone serves at the spot (`isCashing`, set by the player or a
// cashier) it shows its "in" look at full size; otherwise its normal look at 0.8.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"

namespace gg {

class CirCleCollider : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::string normalSprite;
    std::string inSprite;
    bool isCashing = false;

    void Update() override;

private:
    // The look last applied: the scale tween is started when it changes, not restarted every frame.
    int shown_ = -1;
};

}  // namespace gg
