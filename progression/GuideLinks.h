#pragma once
// GuideLinks: the guided start's calls into parts of the restaurant that live elsewhere (the map's area controller,
// the door, the garbage bins, the skin button). Their owners install the handlers; until then a call does nothing,
// so a step still reveals its objects and removes its panel.
#include <functional>

namespace gg {

struct GuideLinks {
    /// Raises the current map's area stage to `index` (the map's area controller, through AreaSave).
    static inline std::function<void(int index)> createArea;
    /// Lights entry `hamburgerIndex` of the hamburger area's fires or entry `hospitalIndex` of the hospital's,
    /// whichever map is active; -1 lights none.
    static inline std::function<void(int hamburgerIndex, int hospitalIndex)> lightFire;
    /// The door has just been built: in the hospital it moves under its area's door parent; its fire comes on.
    static inline std::function<void()> doorBuilt;
    /// Shows garbage bin `index` of the scene's bins.
    static inline std::function<void(int index)> showGarbageBin;
    /// Opens the skin button of the HUD's button bar.
    static inline std::function<void()> openSkinButton;

    static void CreateArea(int index) {
        if (createArea) createArea(index);
    }
    static void LightFire(int hamburgerIndex, int hospitalIndex) {
        if (lightFire) lightFire(hamburgerIndex, hospitalIndex);
    }
    static void DoorBuilt() {
        if (doorBuilt) doorBuilt();
    }
    static void ShowGarbageBin(int index) {
        if (showGarbageBin) showGarbageBin(index);
    }
    static void OpenSkinButton() {
        if (openSkinButton) openSkinButton();
    }
    static void Reset() {
        createArea = nullptr;
        lightFire = nullptr;
        doorBuilt = nullptr;
        showGarbageBin = nullptr;
        openSkinButton = nullptr;
    }
};

}  // namespace gg
