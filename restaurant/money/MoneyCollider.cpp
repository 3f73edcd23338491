/*
 * Pays out a money pile when the player touches it. Both trigger callbacks recount the notes, test
 * the contact with CanCollect, play the effects and call Collect, which removes the notes and
 * sends the accumulated sum to the HUD. The starting pile also opens the first guidance and leaves
 * the saved objects, once on entry.
 */
#include "restaurant/money/MoneyCollider.h"

#include <vector>

#include "core/HudLink.h"
#include "core/SceneIds.h"
#include "data/AppConfig.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/SceneManager.h"
#include "restaurant/money/MoneyManager.h"

namespace gg {

void MoneyCollider::Awake() {
    if (!collSelf) collSelf = GetComponent<engine::BoxCollider2D>();
    engine::BoxCollider2D* box = collSelf.Get();
    if (isInitMoney) {
        if (box) box->size = {2.2f, 2.6f};
        accumulatedMoney = 180;
        // Holds only until a trigger callback replaces it with the number of child notes.
        moneyCount = 1;
    } else if (box) {
        box->size = {1.8f, 1.8f};
    }
}

// Relies on `moneyCount`, so the callbacks refresh it first; an empty pile gives no sound or
// animation.
bool MoneyCollider::CanCollect(const engine::Collider2D* other) const {
    if (!other || moneyCount <= 0) return false;
    const engine::GameObject* parent = other->gameObject()->parentObject();
    return parent && parent->tag == "Player";
}

void MoneyCollider::OnTriggerEnter2D(engine::Collider2D* other) {
    moneyCount = transform()->childCount();
    if (!CanCollect(other)) return;
    if (MoneyManager* manager = MoneyManager::Instance()) manager->MoneyAnim(transform()->position());
    HudLink::PlaySound("Money");
    if (isInitMoney) CollectInitMoney();
    Collect();
}

// Picks up money laid while the player is already standing in the pile.
void MoneyCollider::OnTriggerStay2D(engine::Collider2D* other) {
    moneyCount = transform()->childCount();
    if (!CanCollect(other)) return;
    if (MoneyManager* manager = MoneyManager::Instance()) manager->MoneyAnim(transform()->position());
    HudLink::PlaySound("Money");
    Collect();
}

void MoneyCollider::Collect() {
    std::vector<engine::GameObject*> notes;
    // The notes are gathered before any is destroyed, so the child indices cannot shift during the
    // walk.
    for (int i = 0; i < transform()->childCount(); ++i) notes.push_back(transform()->GetChild(i)->gameObject());
    for (engine::GameObject* note : notes) engine::Destroy(note);
    moneyCount = 0;
    // The sum is taken and cleared before it is paid: 180 goes out once, and a repeated call finds
    // 0 and leaves the HUD alone. The number of notes does not affect it.
    const int value = accumulatedMoney;
    accumulatedMoney = 0;
    if (value != 0) HudLink::UpdateMoneyText(value);
}

void MoneyCollider::CollectInitMoney() {
    // The hamburger restaurant starts with its door panel standing; every map points the way to it.
    const AppConfig* config = AppConfig::Instance();
    if (!(config && config->isMap_Hamburger)) HudLink::ActivatePanel("Panel-CreateDoor");
    HudLink::ShowPanelArrow("Panel-CreateDoor");
    HudLink::UpdateTip("0002");
    const int index = engine::SceneManager::GetActiveScene().buildIndex();
    // A build index that is no restaurant is reported under the Hospital name.
    const SceneId scene = IsRestaurant(index) ? static_cast<SceneId>(index) : SceneId::Hospital;
    engine::Analytics::TrackEvent("Collect " + std::string(SceneName(scene)) + " InitMoney");
    // Out of the scene's saved objects for good (which destroys it), so a relaunch does not hand out the starting
    // money again.
    if (!HudLink::RemoveSavedObject("InitMoney", gameObject())) engine::Destroy(gameObject());
}

void MoneyCollider::RebuildMoney(int moneyValue) {
    if (MoneyManager* manager = MoneyManager::Instance()) manager->RebuildMoney(moneyValue, transform(), moneyValue);
}

}  // namespace gg
