#pragma once
// The flying airdrop crate: after a wait of two to three minutes it flies into view and stays 30 s; an advert
// watched from it raises one random mounted gun's grade by 1 and sends it back to wait. Its timer counts only while
// the battle is not frozen: the battle's freeze pauses and resumes it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class AudioSource;
class Button;
class Transform;
}  // namespace engine

namespace gg {

class Gun;
class TimerTool;

class MoveAirDropItem : public engine::Behaviour {
public:
    /// The crate.
    engine::Ref<engine::GameObject> movingAirDropPart;
    engine::Ref<engine::Button> movingAirDropButton;
    float refreshMinInterval = 120;
    float refreshMaxInterval = 180;
    /// Seconds of the fly-in.
    float movingDuration = 3;
    /// Seconds a crate stays.
    float existDuration = 30;
    /// Where the crate waits, taken when created.
    engine::Vector3 movingAirDropPartOriginPosition{};
    engine::Ref<TimerTool> movingAirDropTimerTool;
    /// The bounds of the landing height.
    engine::Ref<engine::GameObject> movingAirDropPartMinPoint;
    engine::Ref<engine::GameObject> movingAirDropPartMaxPoint;
    float minY = 0;
    float maxY = 0;
    /// Glows while the crate can be tapped.
    engine::Ref<engine::GameObject> shine;
    engine::Ref<engine::Transform> popupRect;
    float popupDuration = 0.25f;
    engine::Ease popupEase = engine::Ease::OutBack;
    engine::Ref<engine::AudioSource> audioSource;

    static constexpr float kRestartSeconds = 0.1f;
    static constexpr float kGradeUpShowSeconds = 1;

    /// Takes the parking position and the landing bounds, and binds the crate's button.
    void Start() override;

    /// The wait before the next crate.
    void StartTimer();
    /// The crate's stay.
    void ExistTimer();
    /// The advert; the battle is frozen until it answers and goes on whatever the answer.
    void ADButtonOnClick();
    void PopupAnimation();
    /// Parks the crate and waits a moment before the next wait.
    void StopTimer();
    /// Parks the crate and stops its timer.
    void Stop();
    void Pause();
    void Resume();

    /// The crate is in view and can be tapped.
    bool IsTappable() const;
    /// The battle screen's crate; null outside the battle scene.
    static MoveAirDropItem* Current();
    /// The gun the reward raises: uniform among the live mounted guns; null when none is mounted.
    static Gun* PickGun();

private:
    /// Arms the timer for a looping run; held while the battle is frozen.
    void Arm(float seconds, std::function<void()> update, std::function<void()> finish);
    void FlyIn();
    void Park();
    void Reward();
    bool frozen_ = false;
    bool armed_ = false;
    bool flying_ = false;
};

}  // namespace gg
