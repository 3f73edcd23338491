/*
 * Drives one node of the institute, from its technology record to its sprites, tints and details
 * button. Init copies the lock data and hands the record to the attribute panel; Open reads the
 * bought state back from that panel, so Init has to come first. Icons are fetched by index from
 * the BattleInstitute behind the manager singleton, and a missing singleton or reference skips
 * that step. Close undoes the button bindings that Open and the panel rely on.
 */
#include "equipment/BattleInstituteItem.h"

#include <string>

#include "core/AudioManager.h"
#include "data/config/AttributeNameConfig.h"
#include "data/config/ConfigText.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "equipment/BattleInstitute.h"
#include "equipment/BattleInstituteManager.h"
#include "equipment/InstituteItemAttributePanel.h"
#include "equipment/PanelImages.h"
#include "equipment/ResourceData.h"
#include "equipment/TableRows.h"

namespace gg {
namespace {

// Subtracted by remainder to get the number shown on special nodes: a NeedGrade of 3203 is
// displayed as 3.
constexpr int kGradeBase = 3200;

const BattleInstitute* Institute() {
    const BattleInstituteManager* manager = BattleInstituteManager::Instance();
    return manager ? manager->battleInstitute.Get() : nullptr;
}

// With `nativeSize` false only the sprite changes, and the image keeps its present size.
void SetSprite(engine::Image* image, int icon, bool nativeSize = true) {
    const BattleInstitute* institute = Institute();
    if (!image || !institute) return;
    image->sprite = institute->Icon(icon);
    if (nativeSize) SetPanelImageNativeSize(*image);
}

int CurrentGrade() {
    const ResourceData* store = ResourceData::Instance();
    // Without a store the first grade is assumed, so nodes that need a higher one appear locked.
    return store ? store->currentGradeID : ResourceData::kFirstGradeId;
}

}  // namespace

void BattleInstituteItem::Init(std::shared_ptr<TechnologyTree> item) {
    if (!item) return;
    isUnlock = CurrentGrade() >= item->NeedGrade;
    unlockNeedGrade = item->NeedGrade;
    id = item->ID;
    gameObject()->SetActive(true);
    // The flag is text: everything but exactly "0" counts as bought, an empty string included.
    isActivated = item->IsActivated != "0";
    if (isSpecial)
        if (engine::Text* grade = text_Grade.Get()) grade->text = std::to_string(item->NeedGrade % kGradeBase);
    if (engine::Image* icon = image_AttributeIcon.Get())
        if (const auto attribute = RowOf<AttributeNameConfig, &AttributeName::ID>(item->Attribute))
            if (const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance()) {
                icon->sprite =
                    sprites->GetEquipmentAttributeBigSprite(config_text::ParseInt(attribute->IconID).value_or(0));
                SetPanelImageNativeSize(*icon);
            }
    // The record is moved into the panel, so `item` must not be used after this; that is why it
    // comes last.
    if (InstituteItemAttributePanel* panel = attributePanelScript.Get()) panel->Init(std::move(item));
}

void BattleInstituteItem::Open() {
    // Compared again here because the grade may have risen since Init.
    isUnlock = CurrentGrade() >= unlockNeedGrade;
    engine::Button* details = btn_AttributeDetails.Get();
    if (details) {
        // RefreshItem runs Open repeatedly; without this, each refresh would add another handler
        // and one click would fire them all.
        details->onClick.RemoveAllListeners();
        // The listener captures `this`, so it must not outlive the item; Close removes it.
        details->onClick.AddListener([this] {
            if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
            InstituteItemAttributePanel* panel = attributePanelScript.Get();
            if (engine::GameObject* popup = panel ? panel->attributePanel.Get() : nullptr) popup->SetActive(true);
            if (const BattleInstituteManager* manager = BattleInstituteManager::Instance())
                if (BattleInstitute* institute = manager->battleInstitute.Get())
                    institute->SetButtonActive(btn_AttributeDetails.Get());
            if (panel) panel->Open();
        });
    }
    // Offsets into the icon list: a bought special node uses 2 + 1 = 3, an unbought normal one 0.
    const int base = isSpecial ? 2 : 0;
    engine::Image* button = details ? details->GetComponent<engine::Image>() : nullptr;
    if (isUnlock) {
        const bool bought = attributePanelScript && attributePanelScript->technologyTree &&
                            attributePanelScript->technologyTree->IsActivated != "0";
        // The panel's record shows a purchase made after Init. Open never turns the flag back off;
        // only Init can.
        isActivated = isActivated || bought;
        if (isActivated) {
            SetSprite(button, base + 1, false);
            if (engine::RectTransform* rect = rect_Attribute.Get())
                rect->SetAnchoredPosition({rect->anchoredPosition().x, 0});
        } else {
            SetSprite(button, base, false);
        }
        // Both branches above pass false, so the resize happens once here, after the sprite is
        // chosen.
        if (button) SetPanelImageNativeSize(*button);
        if (engine::Image* icon = image_AttributeIcon.Get()) icon->color = unlockColor;
        SetSprite(image_Slider.Get(), 5, false);
    } else {
        // A locked node gets the not-bought sprite whatever isActivated says.
        SetSprite(button, base);
        if (engine::Image* icon = image_AttributeIcon.Get()) icon->color = lockColor;
        SetSprite(image_Slider.Get(), 4, false);
    }
}

void BattleInstituteItem::Close() {
    InstituteItemAttributePanel* panel = attributePanelScript.Get();
    if (engine::GameObject* popup = panel ? panel->attributePanel.Get() : nullptr) popup->SetActive(false);
    if (engine::Button* details = btn_AttributeDetails.Get()) details->onClick.RemoveAllListeners();
    // The buy button belongs to the panel, but its listeners are dropped here as well, so a closed
    // node reacts to neither button.
    if (engine::Button* buy = panel ? panel->btn_AttributeActive.Get() : nullptr) buy->onClick.RemoveAllListeners();
}

void BattleInstituteItem::RefreshItem() {
    // Open doubles as the redraw, so a refresh also binds the details button again, even after
    // Close. It runs first so that the state is current before the count and the panel are
    // updated.
    Open();
    if (BattleInstituteManager* manager = BattleInstituteManager::Instance()) manager->ShowTechnologyCount();
    if (InstituteItemAttributePanel* panel = attributePanelScript.Get()) panel->RefreshItemPanel();
}

}  // namespace gg
