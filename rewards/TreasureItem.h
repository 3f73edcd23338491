#pragma once
// One prize cell of the treasure wheel: the goods it pays, its weight in a draw and the highlight of the spin.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

namespace gg {

class TreasureItem : public engine::Behaviour {
public:
    int index = 0;           // position in the ring
    int treasureItemID = 0;  // goods id
    float initialWeight = 0;
    int amount = 0;
    engine::Ref<engine::Toggle> toggle;  // the spin's highlight, never pressed by the player
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> toggleSelectIcon;
};

}  // namespace gg
