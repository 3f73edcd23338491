/*
 * Shows one institute node in a pop-up and carries out its purchase. Init stores the node and
 * writes its name, value and icon; RefreshItemPanel draws the button and price, and runs again on
 * opening and after a refused buy. A press checks the node and pays before anything is granted,
 * then adds the attribute to the player's totals, marks the node bought and closes the pop-up.
 */
#include "equipment/InstituteItemAttributePanel.h"

#include <fmt/format.h>
#include <string>

#include "core/AudioManager.h"
#include "data/MultilingualConfig.h"
#include "data/config/AttributeNameConfig.h"
#include "data/config/ConfigText.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/BattleInstitute.h"
#include "equipment/BattleInstituteItem.h"
#include "equipment/BattleInstituteManager.h"
#include "equipment/EquipmentPurse.h"
#include "equipment/PanelImages.h"
#include "equipment/ResourceData.h"
#include "equipment/TableRows.h"

namespace gg {
namespace {

constexpr int kReloadTime = 1013;
constexpr int kFirstNamedAttribute = 1001;
constexpr int kLastNamedAttribute = 1019;
// Added to an attribute id to get its text key: 1013 becomes "1043".
constexpr int kNameKeyOffset = 30;

/// The shortest everyday form of a float: 5 as "5", 0.5 as "0.5".
std::string Shortest(float value) {
    // Seven significant digits hide float noise, so 0.1f prints as "0.1". From ten million upwards
    // the result switches to exponent form.
    return fmt::format("{:.7g}", value);
}

}  // namespace

// The percentage test reads the attribute's name and comes before the reload-time test. With no
// attribute record the value gets a plain plus sign, or "S" for the reload time. The "%" written
// here is looked for again when the node is bought, so changing this format also changes how the
// bonus is stored.
std::string InstituteItemAttributePanel::ValueText(const TechnologyTree& node, const AttributeName* attribute) {
    const bool percentage = attribute && attribute->Attribute.find("Percentage") != std::string::npos;
    if (percentage) return "+" + Shortest(node.Count) + "%";
    if (node.Attribute == kReloadTime) return Shortest(node.Count) + "S";
    return "+" + Shortest(node.Count);
}

void InstituteItemAttributePanel::Init(std::shared_ptr<TechnologyTree> item) {
    if (engine::GameObject* popup = attributePanel.Get()) popup->SetActive(false);
    technologyTree = std::move(item);
    // A null node leaves the pop-up hidden, with its earlier texts untouched.
    if (!technologyTree) return;
    const auto attribute = RowOf<AttributeNameConfig, &AttributeName::ID>(technologyTree->Attribute);
    // An unknown attribute is only logged: the value and price are still shown, but the icon is
    // not changed.
    if (!attribute)
        engine::Log::Error("Institute: node {} raises unknown attribute {}", technologyTree->ID,
                           technologyTree->Attribute);
    ChangeName(technologyTree->Attribute);
    if (engine::Text* value = text_AttributeValue.Get()) value->text = ValueText(*technologyTree, attribute.get());
    if (engine::Image* image = image_Attribute.Get(); image && attribute)
        if (const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance()) {
            image->sprite =
                sprites->GetEquipmentAttributeBigSprite(config_text::ParseInt(attribute->IconID).value_or(0));
            SetPanelImageNativeSize(*image);
        }
    RefreshItemPanel();
}

void InstituteItemAttributePanel::ChangeName(int id) {
    // Ids outside the named range keep the text that is already there.
    if (id < kFirstNamedAttribute || id > kLastNamedAttribute) return;
    if (MultilingualConfig* name = multilingualConfig.Get())
        name->ChangeKey(std::to_string(id + kNameKeyOffset), "BattleNormalTable");
}

void InstituteItemAttributePanel::SetBuySprite(int normalIndex, bool isSpecial) {
    engine::Image* image = image_AttributeActive.Get();
    const BattleInstituteManager* manager = BattleInstituteManager::Instance();
    const BattleInstitute* institute = manager ? manager->battleInstitute.Get() : nullptr;
    if (!image || !institute) return;
    // Special nodes use the icons two places further on: 6 becomes 8 and 7 becomes 9.
    image->sprite = institute->Icon(normalIndex + (isSpecial ? 2 : 0));
    SetPanelImageNativeSize(*image);
}

void InstituteItemAttributePanel::RefreshItemPanel() {
    const BattleInstituteItem* item = battleInstituteItem.Get();
    engine::Button* buy = btn_AttributeActive.Get();
    if (!item || !technologyTree) return;
    const bool special = item->isSpecial;
    if (!item->isUnlock) {
        // A locked node keeps its button visible, but with no listener a press does nothing.
        if (buy) buy->onClick.RemoveAllListeners();
        SetBuySprite(6, special);
    } else if (config_text::ParseInt(technologyTree->IsActivated).value_or(0) != 0) {
        if (buy) buy->gameObject()->SetActive(false);
    } else {
        SetBuySprite(7, special);
        // This method runs many times for one node. Without the clearing, each run would add
        // another listener and one press would try to buy several times.
        if (buy) buy->onClick.RemoveAllListeners();
        const int held = EquipmentPurse::Held(special ? EquipmentPurse::kDiamond : kTechnologyPoints);
        if (held >= prize) {
            SetBuySprite(7, special);
            if (buy) buy->onClick.AddListener([this, special] { ButtonAttributeActiveOnClick(special); });
        } else {
            SetBuySprite(6, special);
        }
    }
    // The amount is the second part of the price text: "x|30" shows "30" and sets prize to 30.
    // With no second part the text is blank and prize is 0.
    const std::vector<std::string_view> price = config_text::Split(technologyTree->Price, '|');
    const std::string shown = price.size() > 1 ? std::string(price[1]) : std::string();
    if (engine::Text* text = text_ActivePrice.Get()) text->text = shown;
    prize = config_text::ParseInt(shown).value_or(0);
}

void InstituteItemAttributePanel::Open() {
    if (engine::GameObject* popup = attributePanel.Get()) popup->SetActive(true);
    // Drawn again on each opening, since the holding may have changed since Init.
    RefreshItemPanel();
}

void InstituteItemAttributePanel::ButtonAttributeActiveOnClick(bool isSpecial) {
    BattleInstituteItem* item = battleInstituteItem.Get();
    ResourceData* store = ResourceData::Instance();
    if (!item || !technologyTree || !store) return;
    // A price that cannot be read refuses the purchase here, whereas the display treats it as 0.
    const std::optional<int> price = config_text::IntPart(technologyTree->Price, 1);
    const bool bought = config_text::ParseInt(technologyTree->IsActivated).value_or(0) != 0;
    // The holding may have changed since the pop-up was drawn: a refused payment buys nothing.
    if (!item->isUnlock || bought || !price ||
        !EquipmentPurse::Pay(isSpecial ? EquipmentPurse::kDiamond : kTechnologyPoints, *price)) {
        engine::Log::Info("Institute: node {} is not bought (locked, bought or not paid)", technologyTree->ID);
        RefreshItemPanel();
        return;
    }
    if (engine::Button* buy = btn_AttributeActive.Get()) buy->gameObject()->SetActive(false);
    if (AudioManager* audio = AudioManager::Instance(); audio && audio->isOpenSoundEffects) audio->PlayUpgradeSound();
    item->isActivated = true;
    const engine::Text* value = text_AttributeValue.Get();
    // Percentages are added as fractions: a node shown as "+5%" adds 0.05, one shown as "+20" adds
    // 20. The choice rests on the displayed text, so that text must still be the one Init wrote.
    const bool percentage = value && value->text.find('%') != std::string::npos;
    store->totalInstituteAttributeList.AddAttribute(technologyTree->Attribute,
                                                    percentage ? technologyTree->Count / 100 : technologyTree->Count);
    BattleInstituteManager* manager = BattleInstituteManager::Instance();
    if (manager) {
        // The node's status is updated before the callback and the institute's refresh, so both
        // run after the change.
        manager->UpdateInstituteItemStatus(technologyTree->ID);
        if (manager->onAttributeBought) manager->onAttributeBought();
        if (BattleInstitute* institute = manager->battleInstitute.Get()) institute->RefreshItem();
    } else {
        // With no manager to update the status, the node is marked directly, so the bought test
        // above stops a second payment.
        technologyTree->IsActivated = "1";
    }
    if (engine::GameObject* popup = attributePanel.Get()) popup->SetActive(false);
}

}  // namespace gg
