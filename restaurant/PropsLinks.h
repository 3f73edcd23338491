#pragma once
// PropsLinks: what the random props ask of the parts above the floor (the open prop areas of the map's area
// controller, the offline production the money props are worth, the HUD's counting money, the registry's free props).
// The game installs them with its scenes; without them no area is open, money props are worth nothing extra, money
// goes straight to the HUD link and the free props stays where it is.
#include <functional>

namespace gg {

struct PropsLinks {
    /// How many floor areas of the current map are open for props (`openRandomPointIndex`).
    static inline std::function<int()> openAreaCount;
    /// Half of the current restaurant's hourly coin production (`OfflineRewards.GetOfflineHourMoney`).
    static inline std::function<int()> offlineHourMoney;
    /// Adds money with the HUD's counting animation (`UIManager.UpdateEndMoney`).
    static inline std::function<void(int)> updateEndMoney;
    /// Hides the hand-placed free props of the map (`AllObjectManager.freeProps`).
    static inline std::function<void()> hideFreeProps;

    static int OpenAreaCount() { return openAreaCount ? openAreaCount() : 0; }
    static int OfflineHourMoney() { return offlineHourMoney ? offlineHourMoney() : 0; }
    static void UpdateEndMoney(int money);
    static void HideFreeProps() {
        if (hideFreeProps) hideFreeProps();
    }
    static void Reset() {
        openAreaCount = nullptr;
        offlineHourMoney = nullptr;
        updateEndMoney = nullptr;
        hideFreeProps = nullptr;
    }
};

}  // namespace gg
