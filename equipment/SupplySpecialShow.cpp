/*
 * Shows one drawn result full screen with the badge of its quality, and rewires the Continue
 * button at each opening so that it acts on that result's cell.
 */
#include "equipment/SupplySpecialShow.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "equipment/SupplyDetails.h"

namespace gg {

void SupplySpecialShow::OpenSpecialShow(const SupplyResult& result, SupplyItem* item, SupplyDetails* supplyDetails) {
    NormalShow(result);
    engine::Button* next = btn_Continue.Get();
    if (!next) return;
    // Listeners from an earlier opening would otherwise run too and show that opening's cell
    // again.
    next->onClick.RemoveAllListeners();
    engine::Ref<SupplyItem> cell(item);
    engine::Ref<SupplyDetails> details(supplyDetails);
    const bool ten = supplyDetails != nullptr;
    next->onClick.AddListener([this, cell, details, ten] {
        if (SupplyItem* hidden = cell.Get()) hidden->gameObject()->SetActive(true);
        gameObject()->SetActive(false);
        if (!ten) return;
        if (SupplyDetails* view = details.Get()) view->ResumeReveal();
    });
}

void SupplySpecialShow::NormalShow(const SupplyResult& result) {
    gameObject()->SetActive(true);
    CloseSupplyQualityList();
    const int quality = result.equipment ? result.equipment->Quality : 0;
    // Quality 2105 gives index 1, the second badge; a result without equipment gives -2104, which
    // the range check drops, so no badge shows.
    const int at = quality - 2104;
    if (at >= 0 && at < static_cast<int>(supplyQualityList.size()))
        if (engine::GameObject* badge = supplyQualityList[at].Get()) badge->SetActive(true);
    if (SupplyItem* big = supplyItem.Get()) big->SetSpecialShow(result);
}

void SupplySpecialShow::CloseSupplyQualityList() {
    for (const auto& ref : supplyQualityList)
        if (engine::GameObject* badge = ref.Get()) badge->SetActive(false);
}

}  // namespace gg
