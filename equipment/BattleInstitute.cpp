/*
 * Serves the institute's nodes as a group: hands out icons by index, closes the other nodes'
 * pop-ups when one opens, and passes a refresh on to both lists.
 */
#include "equipment/BattleInstitute.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "equipment/BattleInstituteItem.h"
#include "equipment/InstituteItemAttributePanel.h"

namespace gg {

std::string BattleInstitute::Icon(int index) const {
    // An index outside the list gives an empty string instead of reading past the end.
    return index >= 0 && index < static_cast<int>(instituteItemIcon.size()) ? instituteItemIcon[index] : std::string();
}

void BattleInstitute::SetButtonActive(engine::Button* onClickBtn) {
    for (const auto& ref : instituteItemButtons) {
        engine::Button* button = ref.Get();
        // With a null `onClickBtn` no button is spared, so every pop-up that can be reached is
        // hidden.
        if (!button || button == onClickBtn) continue;
        const BattleInstituteItem* owner = button->GetComponentInParent<BattleInstituteItem>(true);
        const InstituteItemAttributePanel* panel = owner ? owner->attributePanelScript.Get() : nullptr;
        if (engine::GameObject* popup = panel ? panel->attributePanel.Get() : nullptr) popup->SetActive(false);
    }
}

void BattleInstitute::RefreshItem() {
    for (const auto& ref : normalInstituteItemList)
        if (BattleInstituteItem* item = ref.Get()) item->RefreshItem();
    for (const auto& ref : specialInstituteItemsList)
        if (BattleInstituteItem* item = ref.Get()) item->RefreshItem();
}

}  // namespace gg
