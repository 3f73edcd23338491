#pragma once
// Puts the player's language's font on one world-space text whenever the language changes (world texts are not
// among the interface texts the language manager re-fonts).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace gg {

class LocalizedTextUpdater : public engine::Behaviour {
public:
    engine::Ref<engine::Text> text;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::EventToken token_ = 0;
};

}  // namespace gg
