/*
 * Sets up the two machines and the result view once, then opens, refreshes and closes the panel
 * that holds them.
 */
#include "equipment/SupplyManager.h"

#include "engine/core/GameObject.h"
#include "equipment/SupplyDetails.h"
#include "equipment/SupplyNormal.h"
#include "equipment/SupplySenior.h"

namespace gg {

void SupplyManager::Start() {
    // A duplicate instance must stop here, or the result view's Continue button would get a second
    // listener.
    if (isDuplicate()) return;
    if (SupplySenior* senior = supplySenior.Get()) senior->SetUp();
    if (SupplyNormal* normal = supplyNormal.Get()) normal->SetUp();
    if (SupplyDetails* details = supplyDetails.Get()) details->SetUpView();
}

// The guarantee lines are rewritten on opening, so they match the counters as they stand now.
void SupplyManager::OpenSupplyPanel() {
    if (engine::GameObject* panel = supplyPanel.Get()) panel->SetActive(true);
    Refresh();
}

void SupplyManager::Refresh() {
    if (SupplySenior* senior = supplySenior.Get()) senior->Refresh();
    if (SupplyNormal* normal = supplyNormal.Get()) normal->Refresh();
}

void SupplyManager::CloseSupplyPanel() {
    if (engine::GameObject* panel = supplyPanel.Get()) panel->SetActive(false);
}

}  // namespace gg
