#pragma once
// What the restaurant floor and its customers read of the head-up display: the star level, the eat-speed boost and the
// toilet switch (the tips go through HudLink). The HUD installs itself here; without one the floor plays with star
// level 1, no boost and no toilets.

namespace gg {

class IRestaurantHud {
public:
    virtual ~IRestaurantHud() = default;
    /// The star level `currentStartLevel`, 1 or more.
    virtual int CurrentStartLevel() const = 0;
    /// The eat-speed boost `isOpenEatFoodSpeed` is on.
    virtual bool IsOpenEatFoodSpeed() const = 0;
    /// Customers may visit the toilets (`isOpenToilet`).
    virtual bool IsOpenToilet() const = 0;
};

struct RestaurantHud {
    /// The installed HUD, or null.
    static IRestaurantHud* Current() { return current_; }
    /// Installs `hud` (null uninstalls); the HUD uninstalls itself before it goes.
    static void SetCurrent(IRestaurantHud* hud) { current_ = hud; }

    static int StarLevel() { return current_ ? current_->CurrentStartLevel() : 1; }
    static bool EatSpeedBoost() { return current_ && current_->IsOpenEatFoodSpeed(); }
    static bool ToiletOpen() { return current_ && current_->IsOpenToilet(); }

private:
    inline static IRestaurantHud* current_ = nullptr;
};

}  // namespace gg
