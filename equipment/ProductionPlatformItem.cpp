/*
 * Shows one equipment, prices its next step and carries that step out against ResourceData and
 * EquipmentPurse. A refresh runs in a fixed order: the owned state and level are read, the cost
 * lines are rebuilt for that level, then the buttons are set from the flags on those lines. The
 * two actions refresh first, check, pay, write the new state to the store and then refresh the
 * whole platform. Because each refresh destroys the old cost lines, a Consume pointer must not be
 * kept across one.
 */
#include "equipment/ProductionPlatformItem.h"

#include <string>

#include "core/AudioManager.h"
#include "data/MultilingualConfig.h"
#include "data/config/ConfigText.h"
#include "data/config/EquipmentBlueprintConfig.h"
#include "data/config/EquipmentConfig.h"
#include "data/config/EquipmentSpriteConfig.h"
#include "data/config/EquipmentStrengthenConfig.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "equipment/Consume.h"
#include "equipment/EquipmentPurse.h"
#include "equipment/PanelImages.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/ProductionSelectItemContent.h"
#include "equipment/ResourceData.h"
#include "equipment/TableRows.h"

namespace gg {
namespace {

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}
void SetShown(engine::Component* component, bool shown) {
    if (component) component->gameObject()->SetActive(shown);
}
void Click() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

// Replaces the listeners instead of adding one. This runs on every refresh, and piled-up listeners
// would carry out the action several times for one press.
void Rebind(engine::Button* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    button->gameObject()->SetActive(true);
    button->onClick.AddListener(std::move(action));
}

void SetImage(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (engine::Image* target = image.Get()) {
        // The sprite has to be set before the sizing, which looks the size up by the sprite's
        // name.
        target->sprite = sprite;
        SetPanelImageNativeSize(*target);
    }
}

}  // namespace

// Expects index and equipmentID to be set. A missing equipment row ends the set-up early, but the
// entry stays usable for RefreshItem, which looks the row up again.
void ProductionPlatformItem::Init() {
    SetShown(selectImage, false);
    gameObject()->SetName(std::to_string(equipmentID));
    if (engine::Button* toggle = btn_OpenAttributePanel.Get()) {
        toggle->onClick.RemoveAllListeners();
        toggle->onClick.AddListener([this] {
            Click();
            isOpenAttributePanel = !isOpenAttributePanel;
            Btn_OpenAttributePanelOnClick(isOpenAttributePanel);
        });
    }
    equipment = RowOf<EquipmentConfig, &Equipment::ID>(equipmentID);
    IsMadeEvent();
    Btn_MakeEvent();
    Btn_EnhancementEvent();
    if (!equipment) {
        engine::Log::Error("ProductionPlatformItem: no equipment {}", equipmentID);
        return;
    }
    if (const EquipmentSpriteConfig* sprites = EquipmentSpriteConfig::Instance()) {
        SetImage(equipmentImage, sprites->GetEquipmentSprite(*equipment));
        SetImage(equipmentBigQualityImage, sprites->GetEquipmentQualityBigSprite(*equipment));
        SetImage(equipmentSmallQualityImage, sprites->GetEquipmentQualitySmallSprite(*equipment));
    }
    // A vertical scale of 0 is the folded state, from which the opening animation grows the
    // preview to 1.
    if (engine::Transform* preview = attributeShow.Get()) preview->SetLocalScale({1, 0, 1});
    // For index 2 the frame sits at -660 folded and -1015 open, with heights 260 and 960.
    initialGun = {-260.0f * index - 140, 260};
    changeGun = {-260.0f * index - 495, 960};
    InitBlueprint();
    // The name is looked up under the blueprint's goods id, not under the equipment's own id.
    if (MultilingualConfig* name = mult_Name.Get()) name->ChangeKey(std::to_string(equipment->Blueprint), "GoodsTable");
}

void ProductionPlatformItem::RefreshItem() {
    if (!equipment) equipment = RowOf<EquipmentConfig, &Equipment::ID>(equipmentID);  // the tables came in late
    // The level first, so the costs are those of the level the owned resources hold now.
    IsMadeEvent();
    // The cost lines must be rebuilt before the button calls below, which decide from the lines'
    // flags.
    InitBlueprint();
    Btn_MakeEvent();
    Btn_EnhancementEvent();
}

void ProductionPlatformItem::ShowLevel() {
    if (engine::Text* level = Text_EnhancementLevel.Get()) level->text = "+" + std::to_string(enhancementLevel);
}

// Takes ownership and level from the store. isMade is only ever raised here, so an entry once made
// stays made. The button that fits the state is shown without regard to costs; Btn_MakeEvent and
// Btn_EnhancementEvent have to run afterwards to hide it when the costs are not covered.
void ProductionPlatformItem::IsMadeEvent() {
    const ResourceData* store = ResourceData::Instance();
    if (store && store->GetAlreadyOwnedEquipment(equipmentID)) isMade = true;
    if (isMade) {
        SetShown(text_Enhancement, true);
        SetShown(Text_EnhancementLevel.Get(), true);
        enhancementLevel = store ? store->GetAlreadyOwnedEquipmentEnhancementLevel(equipmentID) : enhancementLevel;
        ShowLevel();
        SetShown(btn_Make.Get(), false);
        SetShown(text_Consume, false);
        SetShown(btn_Enhancement.Get(), true);
    } else {
        SetShown(Text_EnhancementLevel.Get(), false);
        SetShown(text_Enhancement, false);
        SetShown(btn_Make.Get(), true);
        SetShown(btn_Enhancement.Get(), false);
    }
}

// Gives null when the factory or the parent is missing, or when the factory makes nothing; callers
// then leave that line out.
Consume* ProductionPlatformItem::NewLine() {
    engine::Transform* parent = consumeTran.Get();
    Consume* line = consumeObj && parent ? consumeObj(parent) : nullptr;
    if (line) line->gameObject()->SetActive(true);
    return line;
}

// Throws away all cost lines and builds new ones: the enhancement costs of the current level for a
// made equipment, the recipe for one not yet made. Without a blueprint or equipment row the list
// stays empty.
void ProductionPlatformItem::InitBlueprint() {
    consumeList.clear();
    // The loop relies on Destroy taking the child out of its parent at once, since it always
    // removes child 0 until the count reaches 0.
    if (engine::Transform* parent = consumeTran.Get())
        while (parent->childCount() > 0) engine::Destroy(parent->GetChild(0)->gameObject());
    blueprint = RowOf<EquipmentBlueprintConfig, &EquipmentBlueprint::Equipment>(equipmentID);
    if (!blueprint || !equipment) {
        engine::Log::Error("ProductionPlatformItem: equipment {} has no blueprint or equipment row", equipmentID);
        return;
    }
    // The blueprint or fragment line is created ahead of the others but joins consumeList last. If
    // it can't be created, no other line is tried.
    Consume* first = NewLine();
    if (!first) return;
    if (isMade) {
        first->SetBluePrintFragmentConsume(*blueprint, *equipment, enhancementLevel);
        if (Consume* money = NewLine()) {
            money->SetMoneyConsume(enhancementLevel, equipment->Quality);
            consumeList.emplace_back(money);
        }
        if (Consume* material = NewLine()) {
            material->SetMaterialConsume(enhancementLevel);
            consumeList.emplace_back(material);
        }
    } else {
        first->SetBluePrintConsume(*blueprint, *equipment);
        // Prize and Amount are parallel lists. "40003|40004" with "5|3" gives 5 of 40003 and 3 of
        // 40004; with just "5" the second line costs 0. Text that is not a number also reads as 0.
        const auto ids = config_text::Split(blueprint->Prize, '|');
        const auto amounts = config_text::Split(blueprint->Amount, '|');
        const ProductionPlatformManager* platform = ProductionPlatformManager::Instance();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            const int id = config_text::ParseInt(ids[i]).value_or(0);
            const int amount = i < amounts.size() ? config_text::ParseInt(amounts[i]).value_or(0) : 0;
            Consume* line = NewLine();
            if (!line) continue;
            line->isMoney = id == EquipmentPurse::kMoney;
            line->SetConsume(id, platform ? platform->GetSprite(id) : std::string(), amount);
            consumeList.emplace_back(line);
        }
    }
    consumeList.emplace_back(first);
}

// One uncovered line is enough to refuse. An empty list passes, which is why the actions also test
// the blueprint and other rows themselves.
bool ProductionPlatformItem::CheckIsCanMake() const {
    for (const auto& line : consumeList)
        if (line && !line->isCanMake) return false;
    return true;
}

bool ProductionPlatformItem::CheckIsCanEnhancement() const {
    for (const auto& line : consumeList)
        if (line && !line->isCanEnhancement) return false;
    return true;
}

// Returns the first living line whose given flag is set, or null if there is none. The flag is
// passed as a pointer to member so that the four getters below share one search.
Consume* ProductionPlatformItem::Find(bool Consume::*flag) const {
    for (const auto& line : consumeList)
        if (Consume* found = line.Get(); found && found->*flag) return found;
    return nullptr;
}
Consume* ProductionPlatformItem::GetMoneyConsume() const {
    return Find(&Consume::isMoney);
}
Consume* ProductionPlatformItem::GetBluePrintFragmentConsume() const {
    return Find(&Consume::isBluePrintFragment);
}
Consume* ProductionPlatformItem::GetBluePrintConsume() const {
    return Find(&Consume::isBluePrint);
}
Consume* ProductionPlatformItem::GetMaterialConsume() const {
    return Find(&Consume::isMaterial);
}

// Hides the button rather than disabling it when the equipment is made or a cost is not covered.
// Rebind shows it again once a later refresh finds the costs covered.
void ProductionPlatformItem::Btn_MakeEvent() {
    engine::Button* make = btn_Make.Get();
    if (!make) return;
    if (!isMade && CheckIsCanMake())
        Rebind(make, [this] { MakeAction(); });
    else
        make->gameObject()->SetActive(false);
}

// Level 9 can still be enhanced; at level 10 the button, its caption and the whole cost area give
// way to the maximum text.
void ProductionPlatformItem::Btn_EnhancementEvent() {
    engine::Button* enhance = btn_Enhancement.Get();
    if (enhancementLevel < kMaxEnhancementLevel) {
        SetShown(Text_EnhancementMax, false);
        if (!enhance) return;
        if (isMade && CheckIsCanEnhancement())
            Rebind(enhance, [this] { EnhanceAction(); });
        else
            enhance->gameObject()->SetActive(false);
    } else {
        SetShown(enhance, false);
        SetShown(text_Enhancement, false);
        SetShown(consumeTran.Get(), false);
        SetShown(Text_EnhancementMax, true);
    }
}

// Paying changes what other entries can afford as well, so every page is refreshed. Without a
// platform only this entry can be.
void ProductionPlatformItem::RefreshPlatform() {
    if (ProductionPlatformManager* platform = ProductionPlatformManager::Instance()) {
        platform->RefreshProductionPlatformPanel();
        platform->RefreshMaterialText();
    } else {
        RefreshItem();
    }
}

void ProductionPlatformItem::MakeAction() {
    Click();
    ResourceData* store = ResourceData::Instance();
    // The costs as they stand now, not as they stood when the button was drawn.
    RefreshItem();
    // The refresh above may have found the equipment already owned, so isMade is tested again here
    // to keep it from being paid for and added twice.
    if (isMade || !store || !blueprint || !equipment || !CheckIsCanMake()) {
        engine::Log::Info("ProductionPlatformItem: making {} is no longer covered; nothing changes", equipmentID);
        return;
    }
    // The blueprint line is skipped because ReduceBluePrintData takes the blueprint separately.
    // The lines have to be read before RefreshPlatform replaces them.
    for (const auto& ref : consumeList)
        if (const Consume* line = ref.Get(); line && !line->isBluePrint) EquipmentPurse::Pay(line->typeId, line->count);
    store->ReduceBluePrintData(equipment->Blueprint);
    // The record must be in the store before the refresh below, since IsMadeEvent reads ownership
    // and level from there.
    store->alreadyOwnedEquipmentList.push_back(std::make_shared<AlreadyOwnedEquipment>(
        AlreadyOwnedEquipment{.equipmentID = equipmentID, .enhancementLevel = 1}));
    isMade = true;
    enhancementLevel = 1;
    if (ProductionPlatformManager* platform = ProductionPlatformManager::Instance()) {
        if (platform->refreshEquipSelectItem) platform->refreshEquipSelectItem();
        RefreshPlatform();
        platform->SetTip("1013", "BattleNormalTable");
        platform->PlaySuccessSound();
    } else {
        RefreshItem();
    }
}

void ProductionPlatformItem::EnhanceAction() {
    Click();
    ResourceData* store = ResourceData::Instance();
    RefreshItem();
    // Fetched after RefreshItem, because lines found earlier would have been destroyed by it. Both
    // pointers are used up before RefreshPlatform rebuilds the list again.
    Consume* money = GetMoneyConsume();
    Consume* material = GetMaterialConsume();
    // The row follows the level before the raise: level 3 reads kFirstStrengthenRow + 3. The cap
    // keeps the id within the table.
    const auto row = RowOf<EquipmentStrengthenConfig, &EquipmentStrengthen::ID>(
        std::min(Consume::kFirstStrengthenRow + enhancementLevel, EquipmentStrengthenConfig::kTopStrengthenId));
    // A missing money or material line refuses the step, so a cost that could not be built is
    // never treated as free.
    if (!isMade || !store || !blueprint || enhancementLevel >= kMaxEnhancementLevel || !money || !material || !row ||
        !CheckIsCanEnhancement()) {
        engine::Log::Info("ProductionPlatformItem: enhancing {} is no longer covered; nothing changes", equipmentID);
        return;
    }
    EquipmentPurse::Pay(EquipmentPurse::kMoney, money->count);
    const int fragments = row->FragmentConsumption;
    enhancementLevel += 1;
    ShowLevel();
    store->ReduceBluePrintFragmentData(blueprint->Fragment, fragments);
    // Has to come before RefreshPlatform: IsMadeEvent loads the level from the store and would
    // otherwise put the old one back.
    store->SetAlreadyOwnedEquipmentEnhancementLevel(equipmentID, enhancementLevel);
    EquipmentPurse::Pay(material->typeId, material->count);
    ShowPreview();
    RefreshPlatform();
    if (ProductionPlatformManager* platform = ProductionPlatformManager::Instance()) {
        platform->SetTip("1012", "BattleNormalTable");
        platform->PlaySuccessSound();
    }
    Btn_EnhancementEvent();
}

// Shows what the next step would give: level 5 for a made equipment at level 4, level 1 for one
// not yet made.
void ProductionPlatformItem::ShowPreview() {
    if (showAttributes && equipment) showAttributes(*equipment, isMade ? enhancementLevel + 1 : 1);
}

// This entry moves first, then the list folds all others, skipping this index. The index must
// therefore be the entry's position in that list.
void ProductionPlatformItem::Btn_OpenAttributePanelOnClick(bool isOpen) {
    AttributeShowMoveAnimation(isOpen);
    if (ProductionSelectItemContent* list = content.Get()) list->SetSelectItemClose(index);
    SetShown(selectImage, isOpen);
    ShowPreview();
    Btn_MakeEvent();
    Btn_EnhancementEvent();
}

// Locks the toggle until the move is over, so a press can't turn the animation around halfway.
// Each way out of this method has to run enableToggle, or the entry could no longer be opened or
// closed.
void ProductionPlatformItem::AttributeShowMoveAnimation(bool isOpen) {
    if (engine::Button* toggle = btn_OpenAttributePanel.Get()) toggle->interactable = false;
    const engine::Vector2 place = isOpen ? changeGun : initialGun;
    if (engine::RectTransform* frame = equipmentObj.Get()) {
        frame->SetSizeDelta({frame->sizeDelta().x, place.y});
        // The x of the stored pair is the frame's vertical position and its y the height, hence
        // the crossed use. The layout is rebuilt right after, since a changed height shifts the
        // entries below.
        frame->SetAnchoredPosition({frame->anchoredPosition().x, place.x});
        RefreshLayout();
    }
    if (engine::RectTransform* inner = itemObj.Get())
        inner->SetAnchoredPosition({inner->anchoredPosition().x, isOpen ? changeItemHeight : initialItemHeight});
    engine::Transform* preview = attributeShow.Get();
    const auto enableToggle = [this] {
        if (engine::Button* toggle = btn_OpenAttributePanel.Get()) toggle->interactable = true;
    };
    if (!preview) return enableToggle();
    if (isOpen) {
        preview->gameObject()->SetActive(true);
        // The animation outlives this call, so it holds a Ref and checks it at each step in case
        // the preview has been destroyed meanwhile.
        engine::Ref<engine::Transform> target(preview);
        engine::ActionKit::Sequence()
            .Lerp(preview->localScale().y, 1.0f, 0.3f,
                  [target](float y) {
                      if (engine::Transform* t = target.Get()) t->SetLocalScale({1, y, 1});
                  })
            .Start(this, enableToggle);
    } else {
        // Folding is immediate; only opening is animated.
        preview->SetLocalScale({1, 0, 1});
        preview->gameObject()->SetActive(false);
        enableToggle();
    }
}

void ProductionPlatformItem::RefreshLayout() {
    if (engine::RectTransform* list = verticalLayoutGroup.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(list);
}

}  // namespace gg
