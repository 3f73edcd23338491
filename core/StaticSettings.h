/*
 * Holds compile-time constants only, so no instance is needed; names beginning with `Map_` carry
 * values that are set per map, the others are shared by all maps.
 */
#pragma once
// Layout constants shared by the restaurant code: how far apart stacked items sit per map, money pile steps and
// guidance arrow heights (world units).

namespace gg {

struct StaticSettings {
    static constexpr float Map_Hamburger_BurgerOffsetX = 0.36f;
    // At this spacing the fifth item of a stack sits 4 x 0.19 = 0.76 above the first.
    static constexpr float Map_Hamburger_BurgerOffsetY = 0.19f;
    static constexpr float Map_Hamburger_IceCreamOffsetY = 0.23f;
    static constexpr float Map_Hamburger_PackBoxOffsetY = 0.25f;
    static constexpr float Map_Hamburger_GarbageOffsetY = 0.25f;
    static constexpr float Map_Hospital_BurgerOffsetX = 0.38f;
    static constexpr float Map_Hospital_BurgerOffsetY = 0.15f;
    static constexpr float Map_Hospital_IceCreamOffsetY = 0.23f;
    static constexpr float Map_Hospital_PackBoxOffsetY = 0.25f;
    static constexpr float Map_Hospital_GarbageOffsetY = 0.25f;
    // Zero means no sideways spacing for burgers on this map, while the other two use 0.36 and
    // 0.38.
    static constexpr float Map_Factory_BurgerOffsetX = 0.0f;
    static constexpr float Map_Factory_BurgerOffsetY = 0.115f;
    // This is the one map with a sideways offset for ice cream.
    static constexpr float Map_Factory_IceCreamOffsetX = 0.475f;
    static constexpr float Map_Factory_IceCreamOffsetY = 0.285f;
    static constexpr float Map_Factory_PackBoxOffsetY = 0.25f;
    static constexpr float Map_Factory_GarbageOffsetY = 0.25f;
    static constexpr float MoneyOffsetX = 0.25f;
    static constexpr float MoneyOffsetY = 0.25f;
    static constexpr float MoneyHeight = 0.06f;
    static constexpr float ArrowUpPositionY = 1.3f;
    static constexpr float ArrowDownPositionY = -0.5f;
};

}  // namespace gg
