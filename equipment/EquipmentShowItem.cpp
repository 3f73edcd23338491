/*
 * Shows one piece of the strip and handles a tap on it. The tap goes through the strip, which
 * clears the marks and switches the row, and then comes back here to mark this item and release a
 * carried row.
 */
#include "equipment/EquipmentShowItem.h"

#include "battle/CombatDeploymentManager.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipmentShow.h"

namespace gg {

void EquipmentShowItem::Init(const Equipment& equipment, int thisEquipmentID) {
    equipmentID = equipment.ID;
    if (engine::Image* picture = equipmentImg.Get()) {
        // The button is taken from the picture's own object, so the picture must carry one for
        // taps to work.
        btnEquipment = picture->gameObject()->GetComponent<engine::Button>();
        if (const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance()) {
            picture->sprite = sprites->GetEquipmentSprite(equipment);
            if (engine::Image* quality = equipmentQualityImg.Get())
                quality->sprite = sprites->GetEquipmentQualitySmallSprite(equipment);
        }
    }
    if (engine::Button* button = btnEquipment.Get()) {
        // Clearing first keeps a second Init from binding the tap twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { BtnEquipmentOnClick(); });
    }
    // Comes after the button lookup, because SetSelected also disables the button of the marked
    // piece.
    SetSelected(equipmentID == thisEquipmentID);
}

void EquipmentShowItem::SetSelected(bool selected) {
    if (engine::Image* mark = selectedImg.Get()) mark->gameObject()->SetActive(selected);
    if (engine::Button* button = btnEquipment.Get()) button->interactable = !selected;
}

void EquipmentShowItem::BtnEquipmentOnClick() {
    EquipmentShow* strip = equipmentShow.Get();
    if (!strip) return;
    strip->RefreshItem(equipmentID);
    // Must follow the strip's RefreshItem, which clears the mark on every item, this one included.
    SetSelected(true);
    EquipSelectItem* row = strip->equipSelectItem.Get();
    // A row that is not carried needs nothing more than the switch.
    if (!row || !row->isCarry) return;
    if (CombatDeploymentManager* deployment = CombatDeploymentManager::Instance())
        deployment->DropEquipment(row->equipment);
    row->SetNotCarried();
}

}  // namespace gg
