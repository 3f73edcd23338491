#pragma once
// AudioCollider: a sound that fades in while the player stands near it (sounds switched on, no scene being loaded)
// and fades out when the player leaves.
#include "core/AudioTool.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace gg {

class AudioCollider : public engine::Behaviour {
public:
    engine::Ref<AudioTool> audioTool;

    void OnTriggerEnter2D(engine::Collider2D* other) override;
    void OnTriggerStay2D(engine::Collider2D* other) override;
    void OnTriggerExit2D(engine::Collider2D* other) override;

private:
    static bool IsPlayer(engine::Collider2D* other);
    static bool MayPlay();
};

}  // namespace gg
