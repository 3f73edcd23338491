#pragma once
#include "engine/json/Json.h"

namespace gg {

/// One star-pass step as the pass panel shows it: diamonds or money, and how many.
struct StarPassInfoData {
    bool isDiamond = false;
    int money = 0;
};
GG_JSON_FIELDS(StarPassInfoData, isDiamond, money);

}  // namespace gg
