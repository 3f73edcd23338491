#pragma once
// SDK start-up, once per launch, from the first scene: tracking, the save-file store, the rating bridge, the app-state
// listener, the advert rules; then the rating routine asks for a rating on the third to fifth counted start.
// QuorbitAppRate is the bridge to the platform's rating dialog (only Android has one).
#include "core/SingletonMono.h"
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"

namespace gg {

class SorvelRec : public engine::Behaviour {
public:
    static constexpr const char* kStartTimesKey = "APPSTART_TIMES";
    static constexpr float kRatingDelay = 2.0f;

    /// The registered instance, else the first in the scene, else null (logged).
    static SorvelRec* Instance();
    /// This launch's start number (0 until the rating routine counted it).
    static int app_start_times();

    void DebugLogStart() { LogON = true; }
    void OnGameRefocused();

    void Awake() override;
    void OnDestroy() override;

    bool LogON = true;
    bool isShownAd = false;
    int count = 0;

private:
    engine::Routine RatingRoutine();
};

class QuorbitAppRate : public SingletonMono<QuorbitAppRate> {
public:
    static constexpr const char* JAVA_CLASS = "com.vessik.quorbit_payment_java.appreview.AppRate";

    static void Init();
    static void setRemindInterval();
    static void ShowRateApp();
    /// True where no rating dialog exists (every platform but Android and the iPhone).
    static bool isPCEditor();
    /// How many times this launch asked the platform for the dialog.
    static int askedThisLaunch();

    void AppGoesToBackground(bool isInBackground);
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    bool isPause = false;
    bool isFocus = false;
};

}  // namespace gg
