#pragma once
// RewardLinks: what the reward features ask of the HUD above them (the button row's sign-in and first-package
// buttons, giving a skin). The game installs them with its scenes; without them the buttons stay as they are, the
// first-package window does not open and no skin is given.
#include <functional>

namespace gg {

struct RewardLinks {
    /// Shows or hides the sign-in button and sets its flag (`BtnManager.isOpenBtn_SignIn`).
    static inline std::function<void(bool)> showSignInButton;
    /// The first-package button is open (`BtnManager.isOpenBtn_FirstGitPackage`).
    static inline std::function<bool()> firstPackageOpen;
    /// Hides the first-package button and clears its flag.
    static inline std::function<void()> closeFirstPackageButton;
    /// Makes skin `skin` owned and puts it on the player (`UIManager.GiveSkin`).
    static inline std::function<void(int)> giveSkin;

    static void ShowSignInButton(bool shown) {
        if (showSignInButton) showSignInButton(shown);
    }
    static bool FirstPackageOpen() { return firstPackageOpen && firstPackageOpen(); }
    static void CloseFirstPackageButton() {
        if (closeFirstPackageButton) closeFirstPackageButton();
    }
    static void GiveSkin(int skin) {
        if (giveSkin) giveSkin(skin);
    }
    static void Reset() {
        showSignInButton = nullptr;
        firstPackageOpen = nullptr;
        closeFirstPackageButton = nullptr;
        giveSkin = nullptr;
    }
};

}  // namespace gg
