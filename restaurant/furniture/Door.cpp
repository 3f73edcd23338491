/*
 * Start acts on a newly built door and leaves others untouched.
 */
#include "restaurant/furniture/Door.h"

namespace gg {

void Door::Start() {
    if (!isFirstCreate) return;
    PlayAnimation(gameObject());
    speed = 5;
    moneyValue = 1;
    furnitureLevel = 1;
}

}  // namespace gg
