/*
 * Runs one row of the equipment selection list: it shows a piece of equipment with its level and
 * power, toggles whether it is carried, and folds out either an attribute sheet or an equipment
 * strip. equipmentID is the key, and ShowEquipment reloads the record from it and repaints the
 * row. Carry changes made by a click or a refresh are passed to CombatDeploymentManager, while
 * isCarry holds the row's own view of them. Sheet and strip share the row's space, so opening one
 * collapses the other and resets its open flag. equipmentID and index must be set before Init,
 * which derives the contents and the geometry from them.
 */
#include "equipment/EquipSelectItem.h"

#include <string>

#include "battle/BattleMainManager.h"
#include "battle/CombatDeploymentManager.h"
#include "core/AudioManager.h"
#include "data/MultilingualConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentGrowthConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/tween/DOTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "equipment/AttributeShow.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/EquipmentShow.h"
#include "equipment/ResourceData.h"

namespace gg {

namespace {

constexpr const char* kTable = CombatDeploymentManager::kTable;
constexpr const char* kCarryKey = "1066";
constexpr const char* kCarriedKey = "1067";

void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on) {
    if (engine::Button* b = button.Get()) b->interactable = on;
}

// Reads the scale back first so that x and z keep their values.
void SetScaleY(engine::Transform* t, float y) {
    engine::Vector3 scale = t->localScale();
    scale.y = y;
    t->SetLocalScale(scale);
}

// Null in gives null out, so callers can pass an optional component and test just the result.
engine::RectTransform* RectOf(engine::Component* component) {
    return component ? component->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
}

/// The images keep the sizes the row template gives them: the placeholder looks carry no pixel sizes of their own.
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* i = image.Get()) i->sprite = sprite;
}

}  // namespace

// Removes old listeners before adding new ones, so it can run again on the same row. Two copies of
// a toggle handler would flip the flag twice per click and leave the panel as it was.
void EquipSelectItem::Init() {
    if (engine::GameObject* mark = selectedImage.Get()) mark->SetActive(false);
    if (engine::Button* sheet = btnOpenAttributePanel.Get()) {
        sheet->onClick.RemoveAllListeners();
        sheet->onClick.AddListener([this] {
            ClickSound();
            // The flag is flipped before the call, so the handler receives the state to move to,
            // not the current one.
            isOpenAttributePanel = !isOpenAttributePanel;
            Btn_OpenAttributePanelOnClick(isOpenAttributePanel);
        });
    }
    if (engine::Button* strip = btnEquipment.Get()) {
        strip->onClick.RemoveAllListeners();
        strip->onClick.AddListener([this] {
            ClickSound();
            isOpenEquipmentShowPanel = !isOpenEquipmentShowPanel;
            Btn_EquipmentOnClick(isOpenEquipmentShowPanel);
        });
    }
    if (engine::Button* carry = btnCarry.Get()) {
        carry->onClick.RemoveAllListeners();
        carry->onClick.AddListener([this] { Btn_CarryOnClick(); });
    }
    if (const EquipmentConfig* table = EquipmentConfig::Instance())
        if (const auto record = table->GetEquipment(equipmentID)) equipment = *record;
    // Changes the look only; isCarry is not touched here.
    SetCarryLook(false);
    // Both panels start folded to zero height, the value from which the opening tween grows them
    // to 1.
    if (AttributeShow* sheet = attributeShow.Get()) SetScaleY(sheet->transform(), 0);
    if (EquipmentShow* strip = equipmentShow.Get()) SetScaleY(strip->transform(), 0);
    verticalLayoutGroup = gameObject()->GetComponentInParent<engine::VerticalLayoutGroup>(true);
    // In both pairs x is the row's vertical position and y its height. Row 2 is at -660 with
    // height 260 when closed, and at -915 with height 770 when open. The shift of 255 is half of
    // the 510 added height, so with a centred pivot the top edge stays in place.
    const auto row = static_cast<float>(index);
    initialGun = {-140 - 260 * row, 260};
    changeGun = {-395 - 260 * row, 770};
    ShowEquipment();
}

// An unknown equipmentID is logged and the previous record stays on display. The power is computed
// last because it depends on the attribute sheet; without a sheet or a deployment manager the
// method ends early and leaves `power` as it was.
void EquipSelectItem::ShowEquipment() {
    if (const EquipmentConfig* table = EquipmentConfig::Instance()) {
        if (const auto record = table->GetEquipment(equipmentID))
            equipment = *record;
        else
            engine::Log::Error("selection row {}: no equipment {}", index, equipmentID);
    }
    if (MultilingualConfig* name = multName.Get()) name->ChangeKey(std::to_string(equipment.Blueprint), "GoodsTable");
    if (const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance()) {
        SetSprite(equipmentImage, sprites->GetEquipmentSprite(equipment));
        SetSprite(equipmentBigQualityImage, sprites->GetEquipmentQualityBigSprite(equipment));
        SetSprite(equipmentSmallQualityImage, sprites->GetEquipmentQualitySmallSprite(equipment));
        // The remainder is taken first, then 1 is subtracted, giving an index from zero: quality
        // 2103 becomes 3 and then 2.
        SetSprite(equipmentGradeImage, sprites->GetEquipmentGradeSprite(equipment.Quality % 2100 - 1));
    }
    const ResourceData* resources = ResourceData::Instance();
    enhancementLevel = resources ? resources->GetAlreadyOwnedEquipmentEnhancementLevel(equipmentID) : 0;
    if (engine::Text* level = text_EnhancementLevel.Get()) level->text = "+" + std::to_string(enhancementLevel);

    AttributeShow* sheet = attributeShow.Get();
    if (!sheet) return;
    // The sheet is filled before RealValue() is read from it below, so the power belongs to the
    // current equipment and level.
    sheet->Show(equipment, enhancementLevel);
    const CombatDeploymentManager* deployment = CombatDeploymentManager::Instance();
    if (!deployment) return;
    const CombatPowerCalculation& calculation = deployment->combatPowerCalculation;
    AttributeRealValue value = sheet->RealValue();
    const EquipmentGrowthConfig* growths = EquipmentGrowthConfig::Instance();
    const auto growth = growths ? growths->GetEquipmentGrowth(equipment.Type) : nullptr;
    if (!growth) engine::Log::Error("selection row {}: no growth of kind {}", index, equipment.Type);
    // Adds the base, growth and technology tree parts. Without a growth record the middle part is
    // 0 and the other two still count.
    power = calculation.CalculationBasePower(value) +
            (growth ? calculation.CalculationGrowthPower(*growth, enhancementLevel) : 0) +
            calculation.CalculationTechnologyTreePower();
    if (engine::Text* text = textPower.Get()) text->text = std::to_string(power);
}

// Paints the carry button and its label without changing isCarry. The sprite index is checked
// against the list, so a short list keeps the old image while the label still changes.
void EquipSelectItem::SetCarryLook(bool carried) {
    const CombatDeploymentManager* deployment = CombatDeploymentManager::Instance();
    const std::size_t sprite = carried ? CombatDeploymentManager::kCarryOn : CombatDeploymentManager::kCarryOff;
    if (engine::Image* image = imgCarry.Get())
        if (deployment && sprite < deployment->selectBtnSpriteList.size())
            image->sprite = deployment->selectBtnSpriteList[sprite];
    if (MultilingualConfig* label = multCarry.Get()) label->ChangeKey(carried ? kCarriedKey : kCarryKey, kTable);
}

// Resets only the row: the deployment is not told, so this does not drop the equipment there.
void EquipSelectItem::SetNotCarried() {
    isCarry = false;
    SetCarryLook(false);
    if (engine::GameObject* mark = selectedImage.Get()) mark->SetActive(false);
}

void EquipSelectItem::RefreshItem(int newEquipmentID, bool refresh) {
    equipmentID = newEquipmentID;
    if (const EquipmentConfig* table = EquipmentConfig::Instance())
        if (const auto record = table->GetEquipment(equipmentID)) equipment = *record;
    const ResourceData* resources = ResourceData::Instance();
    CombatDeploymentManager* deployment = CombatDeploymentManager::Instance();
    if (refresh && resources) {
        // The type comes from the record loaded just above, so that load has to come first. With
        // one owned piece or none, the id passed in is kept.
        std::vector<int> owned = resources->GetEquipmentWithTypeID(equipment.Type);
        if (owned.size() > 1) {
            // isCarry stays true through the swap on purpose of the second test below: it decides
            // whether the replacement is carried. Dropping has to happen before `equipment` is
            // overwritten.
            if (isCarry) {
                if (deployment) deployment->DropEquipment(equipment);
                SetCarryLook(false);
            }
            // Picks the highest id: owned 1003, 1001 and 1007 give 1007. The size check above
            // guarantees that there is an element to dereference.
            equipmentID = *std::max_element(owned.begin(), owned.end());
            if (const EquipmentConfig* table = EquipmentConfig::Instance())
                if (const auto record = table->GetEquipment(equipmentID)) equipment = *record;
            if (isCarry) {
                if (deployment) deployment->CarryEquipment(equipment);
                SetCarryLook(true);
            }
        }
    }
    ShowEquipment();
}

// Dropping is possible at any time, but carrying needs a free place. When the maximum is reached,
// a click leaves isCarry and the deployment unchanged.
void EquipSelectItem::Btn_CarryOnClick() {
    CombatDeploymentManager* deployment = CombatDeploymentManager::Instance();
    if (!deployment) return;
    if (isCarry) {
        isCarry = false;
        deployment->DropEquipment(equipment);
        SetCarryLook(false);
    } else if (!deployment->CheckEquipmentIsMaxQuantity()) {
        isCarry = true;
        deployment->CarryEquipment(equipment);
        SetCarryLook(true);
        const AudioManager* audio = AudioManager::Instance();
        if (engine::AudioSource* sound = deployment->carryAudioSource.Get())
            if (!audio || audio->isOpenSoundEffects) sound->Play();
    }
    const ResourceData* resources = ResourceData::Instance();
    // The tips for the first three rows follow any click during the first entry, including one
    // that drops the equipment or finds no place.
    if (resources && resources->isFirstEnter)
        if (BattleMainManager* screen = BattleMainManager::Instance()) {
            if (index == 0) screen->Tip01();
            if (index == 1) screen->Tip02();
            if (index == 2) screen->Tip03();
        }
    // Done after all branches, so the mark matches isCarry whether the click carried, dropped or
    // did nothing.
    if (engine::GameObject* mark = selectedImage.Get()) mark->SetActive(isCarry);
}

void EquipSelectItem::Btn_OpenAttributePanelOnClick(bool isOpen) {
    AttributeShowMoveAnimation(isOpen);
    if (EquipSelectItemContent* list = content.Get()) list->SetSelectItemClose(index);
}

void EquipSelectItem::Btn_EquipmentOnClick(bool isOpen) {
    EquipmentShowMoveAnimation(isOpen);
    if (EquipSelectItemContent* list = content.Get()) list->SetSelectItemClose(index);
}

// Changes only the height and the vertical position; width and x are read back and kept. Rows
// already open get the same values again, which happens when the player switches between sheet and
// strip.
void EquipSelectItem::PlaceRow(bool isOpen) {
    if (engine::RectTransform* rect = RectOf(this)) {
        const engine::Vector2 geometry = isOpen ? changeGun : initialGun;
        rect->SetSizeDelta({rect->sizeDelta().x, geometry.y});
        rect->SetAnchoredPosition({rect->anchoredPosition().x, geometry.x});
    }
}

void EquipSelectItem::RefreshLayout() {
    if (engine::VerticalLayoutGroup* layout = verticalLayoutGroup.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(layout));
}

// Folds at once, without a tween. Setting the scale to 0 matters as well as hiding, since the next
// opening grows from the current scale.
void EquipSelectItem::CollapseSheet() {
    if (AttributeShow* sheet = attributeShow.Get()) {
        SetScaleY(sheet->transform(), 0);
        sheet->gameObject()->SetActive(false);
    }
}

// Also resets the strip's items, so an opening has to call InitItem again.
void EquipSelectItem::CollapseStrip() {
    if (EquipmentShow* strip = equipmentShow.Get()) {
        SetScaleY(strip->transform(), 0);
        strip->gameObject()->SetActive(false);
        strip->ResetItem();
    }
}

// The button is locked until the tween completes, so a second click cannot reverse the movement
// halfway. Closing has no tween and therefore unlocks it at once.
void EquipSelectItem::AttributeShowMoveAnimation(bool isOpen) {
    SetInteractable(btnOpenAttributePanel, false);
    PlaceRow(isOpen);
    if (engine::Button* sheetButton = btnOpenAttributePanel.Get()) {
        if (isOpen) sheetButton->gameObject()->SetActive(true);
        // A negative y scale mirrors the button vertically while the sheet is open.
        SetScaleY(sheetButton->transform(), isOpen ? -1.0f : 1.0f);
    }
    RefreshLayout();
    if (engine::RectTransform* block = RectOf(itemObj ? itemObj->transform() : nullptr))
        block->SetAnchoredPosition({block->anchoredPosition().x, isOpen ? changeItemHeight : initialItemHeight});
    AttributeShow* sheet = attributeShow.Get();
    // Called for closing too, but ahead of the branch, so CollapseSheet has the last word and
    // leaves the sheet inactive.
    if (sheet) sheet->Show(equipment, enhancementLevel);
    if (!sheet || !isOpen) {
        CollapseSheet();
        SetInteractable(btnOpenAttributePanel, true);
        return;
    }
    CollapseStrip();
    SetInteractable(btnEquipment, true);
    // Without this reset the next click on btnEquipment would flip the flag to false and close a
    // strip that is already collapsed.
    isOpenEquipmentShowPanel = false;
    // The callback uses the row itself, so the row must live until the tween has ended.
    engine::DOScaleY(sheet->transform(), 1, kOpenSeconds).OnComplete([this] {
        SetInteractable(btnOpenAttributePanel, true);
    });
}

// Counterpart of AttributeShowMoveAnimation for the strip, with the same lock during the tween and
// the same row geometry.
void EquipSelectItem::EquipmentShowMoveAnimation(bool isOpen) {
    SetInteractable(btnEquipment, false);
    PlaceRow(isOpen);
    RefreshLayout();
    if (engine::RectTransform* block = RectOf(itemObj ? itemObj->transform() : nullptr))
        block->SetAnchoredPosition({block->anchoredPosition().x, isOpen ? changeItemHeight : initialItemHeight});
    EquipmentShow* strip = equipmentShow.Get();
    if (!strip || !isOpen) {
        CollapseStrip();
        SetInteractable(btnEquipment, true);
        return;
    }
    // Clears the items of an earlier opening before new ones are made for the current equipment
    // and its type.
    strip->ResetItem();
    strip->InitItem(equipment.ID, equipment.Type);
    CollapseSheet();
    if (engine::Button* sheetButton = btnOpenAttributePanel.Get()) {
        sheetButton->interactable = true;
        // Undoes the mirrored scale that an open sheet leaves on its button.
        sheetButton->transform()->SetLocalScale({1, 1, 1});
    }
    isOpenAttributePanel = false;
    // CollapseStrip deactivates the strip, so it has to be active again for the growth to be seen.
    strip->gameObject()->SetActive(true);
    engine::DOScaleY(strip->transform(), 1, kOpenSeconds).OnComplete([this] {
        SetInteractable(btnOpenAttributePanel, true);
        SetInteractable(btnEquipment, true);
    });
}

}  // namespace gg
