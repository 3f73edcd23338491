/*
 * Joins each phone button to its order panel: Start attaches the clicks, a click opens the panel,
 * and AfterSceneLoad puts everything back to the state without an order. Every reference is
 * checked before use, so a missing button or panel is skipped.
 */
#include "actors/PhoneManager.h"

namespace gg {

void PhoneManager::Start() {
    if (engine::Button* b = btn_DaWeiWang.Get()) b->onClick.AddListener([this] { Btn_DaWeiWang_Click(); });
    if (engine::Button* b = btn_TakeAway.Get()) b->onClick.AddListener([this] { Btn_TakeAway_Click(); });
}

void PhoneManager::AfterSceneLoad() {
    if (DaWeiWangPhonePanel* panel = phonePanel_DaWeiWang.Get()) panel->Forget();
    if (TakeAwayPhonePanel* panel = phonePanel_TakeAway.Get()) panel->Forget();
    // Hidden directly as well, so a button goes even when its panel reference is empty.
    ShowDaWeiWangButton(false);
    ShowTakeAwayButton(false);
}

void PhoneManager::ShowTakeAwayButton(bool shown) {
    if (engine::Button* b = btn_TakeAway.Get()) b->gameObject()->SetActive(shown);
}

void PhoneManager::ShowDaWeiWangButton(bool shown) {
    if (engine::Button* b = btn_DaWeiWang.Get()) b->gameObject()->SetActive(shown);
}

void PhoneManager::Btn_TakeAway_Click() {
    if (TakeAwayPhonePanel* panel = phonePanel_TakeAway.Get()) panel->OpenPhonePanel();
}

void PhoneManager::Btn_DaWeiWang_Click() {
    if (DaWeiWangPhonePanel* panel = phonePanel_DaWeiWang.Get()) panel->OpenPhonePanel();
}

}  // namespace gg
