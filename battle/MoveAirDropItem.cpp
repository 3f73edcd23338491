/*
 * Cycles a crate through waiting, flying in, staying and parking. One timer serves every phase
 * through Arm: StartTimer leads to FlyIn, the landing to ExistTimer, and its end back to
 * StartTimer, while a rewarded tap takes the short way through StopTimer. Start only prepares the
 * crate; the cycle begins with a call to StartTimer. Pause and Resume hold the timer in whichever
 * phase it is.
 */
#include "battle/MoveAirDropItem.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "battle/AirdropManager.h"
#include "battle/BattleFreeze.h"
#include "battle/BattleMainManager.h"
#include "battle/EquipmentDeployment.h"
#include "battle/Gun.h"
#include "core/AudioManager.h"
#include "core/TimerTool.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "equipment/SmallItem.h"

namespace gg {

namespace {

void SetActive(engine::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

// Has to run while the crate is still at its waiting place, because Park later returns it to the
// position read here.
void MoveAirDropItem::Start() {
    if (engine::GameObject* crate = movingAirDropPart.Get())
        movingAirDropPartOriginPosition = crate->transform()->position();
    if (engine::GameObject* point = movingAirDropPartMinPoint.Get()) minY = point->transform()->position().y;
    if (engine::GameObject* point = movingAirDropPartMaxPoint.Get()) maxY = point->transform()->position().y;
    if (engine::Button* button = movingAirDropButton.Get()) {
        button->onClick.AddListener([this] { ADButtonOnClick(); });
        button->interactable = false;
    }
    SetActive(shine.Get(), false);
}

void MoveAirDropItem::Arm(float seconds, std::function<void()> update, std::function<void()> finish) {
    TimerTool* timer = movingAirDropTimerTool.Get();
    if (!timer) {
        engine::Log::Error("airdrop: the crate has no timer; no crate comes");
        return;
    }
    timer->SetTimerEvent(seconds, std::move(update), std::move(finish), true);
    // Resume starts the timer only when this is set, so a resume before the first run or after
    // Stop starts nothing.
    armed_ = true;
    // A run armed behind a freeze (a fly-in that lands under a panel) waits for the battle to go on.
    if (frozen_) timer->StartTiming(false);
}

void MoveAirDropItem::StartTimer() {
    if (engine::Button* button = movingAirDropButton.Get()) button->interactable = false;
    // Sorting the two bounds keeps the range valid if they are entered the wrong way round; the
    // landing height is drawn in the same way.
    const float wait = engine::Random::Range(std::min(refreshMinInterval, refreshMaxInterval),
                                             std::max(refreshMinInterval, refreshMaxInterval));
    Arm(
        wait, [this] { SetActive(shine.Get(), false); }, [this] { FlyIn(); });
}

void MoveAirDropItem::FlyIn() {
    engine::GameObject* crate = movingAirDropPart.Get();
    // The wait keeps looping while the crate flies: a wait shorter than the flight must not start it over.
    if (!crate || flying_) return;
    flying_ = true;
    const float y = engine::Random::Range(std::min(minY, maxY), std::max(minY, maxY));
    engine::Transform* t = crate->transform();
    engine::DOKill(t);
    // The stay is armed on landing, so its 30 seconds do not include the 3 of the flight. The link
    // ties the tween to this object, whose members the callback uses.
    engine::DOMoveY(t, y, movingDuration).SetEase(engine::Ease::InQuad).SetLink(gameObject()).OnComplete([this] {
        flying_ = false;
        if (engine::Button* button = movingAirDropButton.Get()) button->interactable = true;
        SetActive(shine.Get(), true);
        PopupAnimation();
        ExistTimer();
    });
}

void MoveAirDropItem::PopupAnimation() {
    engine::Transform* rect = popupRect.Get();
    if (!rect) return;
    engine::DOKill(rect);
    rect->SetLocalScale({0.1f, 0.1f, 1});
    engine::DOScale(rect, engine::Vector3{1, 1, 1}, popupDuration).SetEase(popupEase).SetLink(gameObject());
}

void MoveAirDropItem::ExistTimer() {
    // Park comes first so that the new wait begins with the crate back at its origin and its
    // button off.
    Arm(existDuration, nullptr, [this] {
        Park();
        StartTimer();
    });
}

bool MoveAirDropItem::IsTappable() const {
    const engine::Button* button = movingAirDropButton.Get();
    return button && button->interactable && button->gameObject()->activeInHierarchy();
}

// Works from any phase. The tween is killed before the position is set, or a flight still running
// would pull the crate away again; the scale goes back to 1 in case the pop-up was cut short.
void MoveAirDropItem::Park() {
    flying_ = false;
    if (engine::GameObject* crate = movingAirDropPart.Get()) {
        engine::DOKill(crate->transform());
        crate->transform()->SetPosition(movingAirDropPartOriginPosition);
    }
    if (engine::Transform* rect = popupRect.Get()) {
        engine::DOKill(rect);
        rect->SetLocalScale({1, 1, 1});
    }
    SetActive(shine.Get(), false);
    if (engine::Button* button = movingAirDropButton.Get()) button->interactable = false;
}

MoveAirDropItem* MoveAirDropItem::Current() {
    BattleMainManager* screen = BattleMainManager::Instance();
    AirdropManager* airdrops = screen ? screen->airdropManager.Get() : nullptr;
    return airdrops ? airdrops->moveAirDropItem.Get() : nullptr;
}

Gun* MoveAirDropItem::PickGun() {
    EquipmentDeploymentManager* arms = EquipmentDeploymentManager::Instance();
    EquipmentDeployment* field = arms ? arms->equipmentDeployment.Get() : nullptr;
    if (!field) return nullptr;
    std::vector<Gun*> guns;
    // Dead references are dropped before the draw, so the odds are even among live guns. The upper
    // bound of Range is excluded: three guns give index 0, 1 or 2.
    for (const auto& ref : field->currentGunItems)
        if (Gun* gun = ref.Get()) guns.push_back(gun);
    if (guns.empty()) return nullptr;
    return guns[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(guns.size())))];
}

void MoveAirDropItem::ADButtonOnClick() {
    if (!IsTappable()) return;
    // The answer comes later, when the crate may be gone, so the callback holds a Ref and checks
    // it instead of capturing this.
    engine::Ref<MoveAirDropItem> self(this);
    BattleFreeze::FreezeForAdvert(movingAirDropButton.Get(), this, [self] {
        if (MoveAirDropItem* crate = self.Get()) crate->Reward();
    });
}

void MoveAirDropItem::Reward() {
    const AudioManager* audio = AudioManager::Instance();
    if (engine::AudioSource* sound = audioSource.Get(); sound && (!audio || audio->isOpenSoundEffects)) sound->Play();
    Gun* gun = PickGun();
    // Runs before the check for a gun, so the crate leaves and the cycle goes on even when there
    // is nothing to raise.
    StopTimer();
    if (!gun) {
        engine::Log::Warn("airdrop: no gun is mounted; the crate's grade goes to none");
        return;
    }
    gun->level += 1;
    if (SmallItem* hud = gun->smallItem.Get()) hud->SetLevelAmount(gun->level);
    gun->Refresh();
    if (EquipmentDeploymentItem* slot = gun->deploymentItem.Get()) slot->ShowGradeUp(kGradeUpShowSeconds);
}

void MoveAirDropItem::StopTimer() {
    Park();
    Arm(kRestartSeconds, nullptr, [this] { StartTimer(); });
}

// Clears the frozen mark as well, so a later StartTimer counts at once even if no Resume followed
// the last Pause.
void MoveAirDropItem::Stop() {
    Park();
    if (TimerTool* timer = movingAirDropTimerTool.Get()) timer->Reset();
    armed_ = false;
    frozen_ = false;
}

// Only the timer is held. A flight under way is not stopped here and may land while frozen; Arm
// then keeps the stay on hold until Resume.
void MoveAirDropItem::Pause() {
    frozen_ = true;
    if (TimerTool* timer = movingAirDropTimerTool.Get()) timer->StartTiming(false);
}

void MoveAirDropItem::Resume() {
    frozen_ = false;
    if (TimerTool* timer = movingAirDropTimerTool.Get(); timer && armed_) timer->StartTiming(true);
}

}  // namespace gg
