/*
 * Turns the picks of a draw into owned goods, then plays a timed reveal of what was granted. A
 * draw fills `results` through Grant, resets the view and runs the opening animation; only then do
 * cells appear, so the reveal reads stored results and grants nothing itself. A ten-draw walks
 * `index` through `results` under `revealer_`, which pauses at a special result until
 * ResumeReveal. Both paths end in Finish, and Continue closes the view only once Finish has set
 * `isFinish`.
 */
#include "equipment/SupplyDetails.h"

#include "core/AudioManager.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentQualityConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "equipment/EquipmentPurse.h"
#include "equipment/ResourceData.h"
#include "equipment/SupplyManager.h"
#include "equipment/SupplySpecialShow.h"
#include "equipment/TableRows.h"

namespace gg {
namespace {

constexpr int kFragmentOffset = 1000;
constexpr engine::Vector3 kOneScale{0.52f, 0.52f, 0.52f};
constexpr engine::Vector3 kOneFragmentScale{0.38f, 0.38f, 0.38f};
constexpr engine::Vector3 kTenScale{0.35f, 0.35f, 0.35f};
constexpr engine::Vector3 kTenFragmentScale{0.25f, 0.25f, 0.25f};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}

}  // namespace

// A fragment's goods id is its blueprint's id plus 1000, so both kinds find their equipment row
// through the blueprint id. With no store or no matching row, the result comes back with `high`
// and `held` still false: it can be shown as an ordinary cell, but nothing was stored.
SupplyResult SupplyDetails::Grant(int poolID, int amount) {
    SupplyResult result{.goodsId = poolID, .amount = amount, .isFragment = poolID >= EquipmentPurse::kFirstFragment};
    const int blueprintId = result.isFragment ? poolID - kFragmentOffset : poolID;
    result.equipment = RowOf<EquipmentConfig, &Equipment::Blueprint>(blueprintId);
    ResourceData* store = ResourceData::Instance();
    if (!store || !result.equipment) {
        engine::Log::Error("SupplyDetails: goods {} names no equipment; nothing granted", poolID);
        return result;
    }
    result.high = result.equipment->Quality >= 2104 && result.equipment->Quality <= 2106;
    // This has to be read before the store changes. If a ten-draw holds the same new blueprint
    // twice, the first copy is not held and is added; the second is then held and, while the
    // equipment is not made, becomes fragments.
    result.held = store->CheckBluePrintData(poolID);
    if (result.isFragment) {
        store->AddBluePrintFragmentData(std::make_shared<BluePrintFragmentData>(BluePrintFragmentData{poolID, amount}));
        return result;
    }
    // Once the equipment is owned, a further blueprint is added as it is; only a spare for unmade
    // equipment is converted. The number of fragments comes from the quality row, and a missing
    // row gives 0.
    if (!store->GetAlreadyOwnedEquipment(result.equipment->ID) && result.held) {
        const auto quality = RowOf<EquipmentQualityConfig, &EquipmentQuality::ID>(result.equipment->Quality);
        result.turnedIntoFragments = true;
        result.fragments = quality ? quality->BlueprintFragment : 0;
        store->AddBluePrintFragmentData(
            std::make_shared<BluePrintFragmentData>(BluePrintFragmentData{poolID + kFragmentOffset, result.fragments}));
        return result;
    }
    store->AddBluePrintData(std::make_shared<BluePrintData>(BluePrintData{poolID, amount}));
    return result;
}

// Each call adds another Continue listener, so a second call would make one click run Continue
// twice.
void SupplyDetails::SetUpView() {
    if (engine::Button* next = btn_Continue.Get()) {
        next->onClick.AddListener([this] { Continue(); });
        next->gameObject()->SetActive(false);
    }
    SetShown(obj_Details, false);
}

void SupplyDetails::Shown(int grade, bool shown) {
    if (grade >= 0 && grade < static_cast<int>(supplyGrade.size())) SetShown(supplyGrade[grade], shown);
}

void SupplyDetails::SelectGrade(bool isSenior) {
    Shown(0, !isSenior);
    Shown(1, isSenior);
    Shown(2, !isSenior);
}

// This also opens the view. The cells are hidden first, so that results of the previous draw do
// not show behind the opening animation.
void SupplyDetails::SetAllSupplyClose() {
    SetShown(supplyOneItem.Get(), false);
    for (const auto& cell : supplyItem) SetShown(cell.Get(), false);
    SetShown(obj_Details, true);
}

// Two sequences run side by side. The burst shows at 0.27 s and hides at 1.27 s, while the white
// bar waits 1 s and then widens from 0 to full in 0.4 s, so `callback` runs at about 1.4 s, after
// the burst has gone. The bar is set to 0 at once because the previous draw left it full.
void SupplyDetails::PlaySupplyAnimation(bool isSenior, std::function<void()> callback) {
    engine::Ref<engine::Image> bar = img_whiteBg;
    const auto barScale = [bar](float x) {
        if (engine::Image* image = bar.Get()) image->transform()->SetLocalScale({x, 1, 1});
    };
    barScale(0);
    const int burst = isSenior ? 5 : 4;
    engine::ActionKit::Sequence()
        .Delay(0.27f, [this, burst] { Shown(burst, true); })
        .Delay(1.0f, [this, burst] { Shown(burst, false); })
        .Start(this);
    engine::ActionKit::Sequence().Delay(1.0f).Lerp(0, 1, 0.4f, barScale).Start(this, std::move(callback));
}

void SupplyDetails::OnePrizeDraw(int poolID, int amount, bool isSenior) {
    results = {Grant(poolID, amount)};
    SetShown(btn_Continue.Get(), false);
    SelectGrade(isSenior);
    SetAllSupplyClose();
    PlaySupplyAnimation(isSenior, [this] { RevealOne(); });
}

// The single cell is filled even when the special show will cover it, because SetSupply activates
// the cell and it can only be hidden afterwards. The show gets no view pointer here, as there is
// no running reveal to resume.
void SupplyDetails::RevealOne() {
    if (results.empty()) return Finish();
    const SupplyResult& result = results.front();
    SupplyItem* cell = supplyOneItem.Get();
    if (cell) cell->SetSupply(result, kOneScale, kOneFragmentScale);
    if (!result.high) {
        PlaySound(false);
        return Finish();
    }
    if (result.special()) {
        SetShown(cell, false);
        if (SupplySpecialShow* show = supplySpecialShow.Get()) show->OpenSpecialShow(result, cell);
    }
    PlaySound(!result.held);
    Finish();
}

// The two lists are matched by position, and a goods id without an amount counts as 1. Granting in
// list order matters, since an earlier result decides whether a later duplicate is already held.
void SupplyDetails::TenPrizeDraw(const std::vector<int>& poolID, const std::vector<int>& amount, bool isSenior) {
    poolIDList = poolID;
    amountList = amount;
    results.clear();
    for (std::size_t i = 0; i < poolIDList.size(); ++i)
        results.push_back(Grant(poolIDList[i], i < amountList.size() ? amountList[i] : 1));
    SetShown(btn_Continue.Get(), false);
    SelectGrade(isSenior);
    SetAllSupplyClose();
    PlaySupplyAnimation(isSenior, [this, isSenior] { SequenceSupply(isSenior); });
}

// Each step reveals one cell and then waits `kRevealStep`, so ten results take about 4 s plus the
// time spent paused before Finish runs.
void SupplyDetails::SequenceSupply(bool /*isSenior*/) {
    index = 0;
    revealer_ = engine::ActionKit::Repeat(static_cast<int>(results.size()))
                    .Callback([this] { RevealCell(); })
                    .Delay(kRevealStep)
                    .Start(this, [this] { Finish(); });
}

// The notice is hidden first because SetSupply may show it again for this result; hiding it later
// would lose it. A result beyond the last cell still takes its step and its sound, without a cell
// to fill.
void SupplyDetails::RevealCell() {
    SetShown(tip, false);
    if (index >= static_cast<int>(results.size())) return;
    const SupplyResult& result = results[index];
    SupplyItem* cell = index < static_cast<int>(supplyItem.size()) ? supplyItem[index].Get() : nullptr;
    if (cell) cell->SetSupply(result, kTenScale, kTenFragmentScale);
    if (result.special()) {
        revealer_.Pause();
        isPause = true;
        SetShown(cell, false);
        if (SupplySpecialShow* show = supplySpecialShow.Get()) show->OpenSpecialShow(result, cell, this);
    }
    // The index moves on even when the reveal has just been paused, so resuming goes to the next
    // result instead of opening the same show again.
    index += 1;
    PlaySound(result.special());
}

void SupplyDetails::Finish() {
    isFinish = true;
    SetShown(btn_Continue.Get(), true);
}

void SupplyDetails::ResumeReveal() {
    isPause = false;
    revealer_.Resume();
}

// With a reveal still running this only resumes it and hides the button; the view stays open until
// Finish shows the button again. `isFinish` is cleared on closing so that the next draw starts as
// unfinished.
void SupplyDetails::Continue() {
    if (isPause) ResumeReveal();
    SetShown(tip, false);
    SetShown(btn_Continue.Get(), false);
    if (!isFinish) return;
    SetShown(obj_Details, false);
    isFinish = false;
    if (SupplyManager* manager = SupplyManager::Instance(); manager && manager->showMoneyPanel)
        manager->showMoneyPanel(true);
}

// A missing audio manager counts as sound switched on; only its setting can silence the reveal.
void SupplyDetails::PlaySound(bool senior) {
    const AudioManager* audio = AudioManager::Instance();
    if (audio && !audio->isOpenSoundEffects) return;
    if (engine::AudioSource* source = (senior ? seniorAudioSource : normalAudioSource).Get()) source->Play();
}

}  // namespace gg
