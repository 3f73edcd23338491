/*
 * Turns a player's stay in a trigger into timed payment ticks. Entering resets both clocks and
 * arms startGiveMoney; each stay step feeds the standing clock up to kWaitTime and after that the
 * tick clock, which calls GaveMoneyToPanel. Leaving disarms everything, stops the sound and
 * removes coins still in flight.
 */
#include "progression/CreatePanelCollider.h"

#include "core/AudioManager.h"
#include "data/GlobalData.h"
#include "engine/core/ObjectOps.h"
#include "engine/physics/Collider2D.h"
#include "engine/time/Time.h"
#include "engine/tween/DOTween.h"
#include "progression/CreatePanelManager.h"

namespace gg {

namespace {

// The tag is read from the collider's parent, so a collider on a root object does not count as the
// player.
bool IsPlayer(engine::Collider2D* other) {
    engine::Transform* parent = other ? other->transform()->parent() : nullptr;
    return parent && parent->gameObject()->CompareTag("Player");
}

}  // namespace

void CreatePanelCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    if (CreatePanelManager* panel = createPanel.Get())
        engine::DOScale(panel->transform(), engine::Vector3{kStandScale, kStandScale, kStandScale}, kScaleTime);
    startGiveMoney = true;
    isTimeStart = false;
    startTime = 0;
    time = 0;
}

void CreatePanelCollider::AdvanceTickClock(float step) {
    // The clock is tested before the step is added, so the tick falls on the call after the limit
    // is passed. With steps of 0.03 s, three calls bring it to 0.09 and the fourth resets it and
    // pays; the excess is dropped.
    if (startTime < kTickTime) {
        startTime += step;
        return;
    }
    startTime = 0;
    if (CreatePanelManager* panel = createPanel.Get()) panel->GaveMoneyToPanel(kTickTime);
}

void CreatePanelCollider::OnTriggerStay2D(engine::Collider2D*) {
    if (startGiveMoney) {
        const float step = engine::Time::deltaTime();
        if (time < kWaitTime) {
            time += step;
            if (isTimeStart) AdvanceTickClock(step);
        } else {
            isTimeStart = true;
            isPlayMusic = true;
            AdvanceTickClock(step);
        }
    }
    // A completed panel may be gone by now.
    if (!gameObject()->activeInHierarchy()) return;
    AudioManager* audio = AudioManager::Instance();
    engine::AudioSource* sound = audioSource.Get();
    if (!isPlayMusic || !sound || !audio || !audio->isOpenSoundEffects) return;
    GlobalData* global = GlobalData::Instance();
    if (sound->isPlaying() || !global || global->GetMoney() < 1)
        sound->Stop();
    else
        sound->Play();
}

void CreatePanelCollider::OnTriggerExit2D(engine::Collider2D* other) {
    if (!IsPlayer(other)) return;
    CreatePanelManager* panel = createPanel.Get();
    if (panel) engine::DOScale(panel->transform(), engine::Vector3{1, 1, 1}, kScaleTime);
    // Only the pacing is reset. The price still owed lives in the panel, so the next visit waits
    // the full second again and then continues from there.
    startGiveMoney = false;
    isTimeStart = false;
    isPlayMusic = false;
    startTime = 0;
    time = 0;
    if (engine::AudioSource* sound = audioSource.Get()) sound->Stop();
    // Coins still flying are children of the landing point; their own timers hold Refs and find them gone.
    if (engine::Transform* point = panel ? panel->giveMoneyPoint.Get() : nullptr)
        for (int i = point->childCount() - 1; i >= 0; --i) engine::Destroy(point->GetChild(i)->gameObject());
}

}  // namespace gg
