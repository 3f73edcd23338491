#pragma once
// Freezes and resumes the whole game for the platform layer (an advert taking the screen), and brings up event
// tracking once at start. Freezing tells the sound-pause components before game time stops; resuming restarts time
// before telling them. Freezes nest: game time comes back with the last resume, at the scale from before the first.
namespace gg {

class GameRuntime {
public:
    static bool IsGamePause();
    static void SetGamePauseActive(bool pause);
    /// Initialises the event tracker.
    static void InitAllSystem();
    /// How many freezes are waiting for their resume.
    static int PauseDepth();
};
using SdkSystem = GameRuntime;

}  // namespace gg
