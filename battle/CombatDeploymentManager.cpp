/*
 * Lets the player choose what to carry, switch between the preparation tabs and start a battle.
 * CarryEquipment and DropEquipment change the carried list and its count, and SetActive then
 * derives what is visible from that count: the combat tab and the hint below three pieces, the
 * start button at three. The handlers of the two other tabs leave the panel through OtherTab, then
 * close and open the neighbouring panels through hooks. Starting has two steps: the press locks
 * the button and plays the fade, and a delayed step hides the panels and hands the list to
 * SynthesisEquipmentManager.
 */
#include "battle/CombatDeploymentManager.h"

#include <algorithm>

#include "battle/BattleMainManager.h"
#include "core/AudioManager.h"
#include "data/MultilingualConfig.h"
#include "data/config/LevelConifg.h"
#include "engine/action/ActionKit.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "equipment/EquipSelectItem.h"
#include "equipment/EquipSelectItemContent.h"
#include "equipment/ProductionPlatformManager.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {

namespace {

constexpr const char* kLevelWord = "关卡";

void SetShown(engine::GameObject* go, bool shown) {
    if (go) go->SetActive(shown);
}
void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void ClickSound() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

// Without resource data the answer is no, so the tabs and the back button stay available.
bool GuidedFirstBattle() {
    const ResourceData* resources = ResourceData::Instance();
    return resources && resources->isFirstEnter;
}

/// A tab button and its first two children: the button at `scale`, the children's x at `childX`.
void ScaleTab(engine::Button* button, engine::Vector3 scale, float childX) {
    if (!button) return;
    engine::Transform* t = button->transform();
    t->SetLocalScale(scale);
    // The limit also covers a button with fewer than two children. Only x is replaced, so the
    // children's y and z scales are kept.
    for (int i = 0; i < std::min(2, t->childCount()); ++i) {
        engine::Transform* child = t->GetChild(i);
        engine::Vector3 s = child->localScale();
        s.x = childX;
        child->SetLocalScale(s);
    }
}

}  // namespace

void CombatDeploymentManager::Start() {
    const std::pair<engine::Ref<engine::Button>*, void (CombatDeploymentManager::*)()> bindings[] = {
        {&btn_StartBattle, &CombatDeploymentManager::BtnStartBattleOnClick},
        {&btn_ProductionPlatform, &CombatDeploymentManager::BtnProductionPlatformOnClick},
        {&btn_Combat, &CombatDeploymentManager::BtnCombatOnClick},
        {&btn_Supply, &CombatDeploymentManager::BtnSupplyOnClick},
    };
    for (const auto& [button, action] : bindings)
        if (engine::Button* b = button->Get()) {
            b->onClick.RemoveAllListeners();
            // `action = action` gives the lambda its own copy: before C++20 a structured binding
            // cannot be captured by name, and the array it refers to is gone by the time the
            // button is pressed.
            b->onClick.AddListener([this, action = action] { (this->*action)(); });
        }
    // Making equipment on the production platform shows the better piece in its row.
    if (ProductionPlatformManager* platform = ProductionPlatformManager::Instance()) {
        // The hook outlives this call, so it keeps a reference and asks for the list at each use
        // instead of holding a raw pointer.
        engine::Ref<EquipSelectItemContent> list(equipSelectItemContent.Get());
        platform->refreshEquipSelectItem = [list] {
            if (EquipSelectItemContent* rows = list.Get()) rows->RefreshEquipSelectItem();
        };
    }
    SetSprite(btn_StartBattle.Get(), kCombatOn);
    SetShown(btn_StartBattle.Get(), false);
    SetShown(btn_Combat.Get(), true);
    WriteHint();
    // The flag keeps a repeated Start from creating the rows a second time.
    if (!isCreateGunDeployment) {
        isCreateGunDeployment = true;
        if (EquipSelectItemContent* list = equipSelectItemContent.Get()) list->CreateEquipSelectItem();
    }
    BackCombatDeploymentPanel();
}

std::string CombatDeploymentManager::Entry(MultilingualConfig* text, const std::string& key) {
    return text ? text->GetKeyValue(key, kTable) : key;
}

std::string CombatDeploymentManager::HintText() {
    // With one piece carried, the number shown is 3 - 1 = 2.
    return Entry(mult_Tip.Get(), "1063") + "<color=#FFD71D><size=60>" + std::to_string(kMaxCarried - carryingQuantity) +
           "</size></color>";
}

std::string CombatDeploymentManager::LevelNumber(const std::string& levelName) {
    const std::size_t at = levelName.find(kLevelWord);
    if (at == std::string::npos) return "";
    // size() counts bytes, as find does, so the multi-byte word is skipped whole: "关卡12" leaves
    // "12".
    std::string rest = levelName.substr(at + std::string(kLevelWord).size());
    // Split at the word: only the piece between the first and a second occurrence is the number.
    const std::size_t again = rest.find(kLevelWord);
    // A rest of "3关卡4" is cut to "3"; without a second word the whole rest is kept.
    return again == std::string::npos ? rest : rest.substr(0, again);
}

std::string CombatDeploymentManager::LevelText() {
    const ResourceData* resources = ResourceData::Instance();
    const LevelConifg* levels = LevelConifg::Instance();
    const int id = resources ? resources->currentZombieLevelID : 0;
    const auto level = levels ? levels->GetLevelData(id) : nullptr;
    // A missing level is logged but does not stop the label, which is then written with an empty
    // number.
    if (!level) engine::Log::Warn("deployment panel: no level {} to show", id);
    const std::string number = level ? LevelNumber(level->Name) : "";
    return Entry(mult_LevelValue.Get(), "1079") + "<color=yellow>" + number + "</color>";
}

void CombatDeploymentManager::WriteHint() {
    if (engine::Text* text = text_Tip.Get()) text->text = HintText();
}

void CombatDeploymentManager::WriteLevel() {
    if (engine::Text* text = text_levelValue.Get()) text->text = LevelText();
}

void CombatDeploymentManager::SetSprite(engine::Button* button, int sprite) {
    // An index outside the list leaves the present sprite in place.
    if (!button || sprite < 0 || static_cast<std::size_t>(sprite) >= selectBtnSpriteList.size()) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>())
        image->sprite = selectBtnSpriteList[static_cast<std::size_t>(sprite)];
}

void CombatDeploymentManager::ShowTabs(bool shown) {
    SetShown(btn_ProductionPlatform.Get(), shown);
    SetShown(btn_Supply.Get(), shown);
}

// Has no limit of its own: CheckEquipmentIsMaxQuantity has to be asked first, or the count passes
// three and the number in the hint turns negative.
void CombatDeploymentManager::CarryEquipment(const Equipment& equipment) {
    carryingQuantity += 1;
    equipmentsList.push_back(equipment);
    SetActive();
}

void CombatDeploymentManager::DropEquipment(const Equipment& equipment) {
    // Precondition: a piece of this kind is carried. The count falls whether or not an entry is
    // found, and it has to stay equal to the size of the list.
    carryingQuantity -= 1;
    const auto sameKind = std::find_if(equipmentsList.begin(), equipmentsList.end(),
                                       [&](const Equipment& e) { return e.Type == equipment.Type; });
    if (sameKind != equipmentsList.end()) equipmentsList.erase(sameKind);
    SetActive();
}

void CombatDeploymentManager::SetActive() {
    // Clamped before WriteLevel reads it, and stored back: an id of 30571 becomes 30570 for later
    // readers as well.
    if (ResourceData* resources = ResourceData::Instance())
        resources->currentZombieLevelID = std::min(resources->currentZombieLevelID, kLastLevelId);
    WriteLevel();
    // With two carried, 2 > 2 is false and the combat tab shows; with three, 3 > 2 is true and the
    // start button replaces it.
    const bool full = carryingQuantity > kMaxCarried - 1;
    SetShown(btn_Combat.Get(), !full);
    SetShown(tip.Get(), !full);
    SetShown(btn_StartBattle.Get(), full);
    if (engine::Button* start = btn_StartBattle.Get()) start->interactable = true;
    WriteHint();
}

void CombatDeploymentManager::BackCombatDeploymentPanel() {
    SetShown(combatDeploymentPanel.Get(), true);
    if (kMaxCarried - carryingQuantity > 0) {
        SetShown(tip.Get(), true);
        WriteHint();
    }
    WriteLevel();
    if (engine::Button* start = btn_StartBattle.Get()) start->interactable = true;
    BattleMainManager* screen = BattleMainManager::Instance();
    engine::Button* back = screen ? screen->btn_Back.Get() : nullptr;
    // The guided first battle offers no way out of this panel: the tabs and the back button are
    // hidden, and Tip00 is called.
    if (GuidedFirstBattle()) {
        ShowTabs(false);
        SetShown(back, false);
        if (screen) screen->Tip00();
    } else {
        ShowTabs(true);
        SetShown(back, true);
    }
}

void CombatDeploymentManager::CloseCombatDeploymentPanel() {
    SetShown(combatDeploymentPanel.Get(), false);
    EquipSelectItemContent* list = equipSelectItemContent.Get();
    if (!list) return;
    // No battle begins here; the call is made because it closes the rows' sheets and strips.
    list->EnterBattle();
    list->ScrollTo(1);
}

void CombatDeploymentManager::SetAnchor(engine::RectTransform* rect, float anchor_x, float anchor_y) {
    // Both anchor corners get the same point, so the rect is pinned there and does not stretch
    // with its parent.
    if (rect) rect->SetAnchors({anchor_x, anchor_y}, {anchor_x, anchor_y});
}

void CombatDeploymentManager::BtnStartBattleOnClick() {
    if (carryingQuantity < kMaxCarried) {
        engine::Log::Warn("deployment: {} pieces carried; a battle needs {}", carryingQuantity, kMaxCarried);
        return;
    }
    engine::Button* start = btn_StartBattle.Get();
    // The button stays on screen for the fade; a second press in that time must not start a second battle.
    if (start && !start->interactable) return;
    // Stays locked until SetActive or BackCombatDeploymentPanel makes the button interactable
    // again.
    if (start) start->interactable = false;
    if (BattleMainManager* screen = BattleMainManager::Instance()) screen->PlayFadeAnim();
    ClickSound();
    // The panels change only after 0.28 s, while the fade is under way. The carried list is read
    // when the delay ends, not copied at the press.
    engine::ActionKit::Delay(kStartDelay, [this] {
        std::string carried;
        for (const Equipment& e : equipmentsList) carried += (carried.empty() ? "" : ", ") + std::to_string(e.ID);
        engine::Log::Info("deployment: a battle starts with {}", carried);
        SetShown(downObj.Get(), false);
        SetShown(combatDeploymentPanel.Get(), false);
        if (EquipSelectItemContent* list = equipSelectItemContent.Get()) list->EnterBattle();
        if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) run->EnterBattle(equipmentsList);
    }).Start(this);
}

void CombatDeploymentManager::BtnCombatOnClick() {
    engine::GameObject* panel = combatDeploymentPanel.Get();
    // A press on the tab that is already open must not play the sound or lay the panel out again.
    if (panel && panel->activeSelf()) return;
    ClickSound();
    // Undoes the widths that OtherTab gave the three tabs.
    for (engine::Button* tab : {btn_ProductionPlatform.Get(), btn_Combat.Get(), btn_Supply.Get()})
        ScaleTab(tab, {1, 1, 1}, 1);
    // Both neighbours are closed without asking which one was open.
    if (closeSupply) closeSupply();
    if (closeProductionPlatform) closeProductionPlatform();
    SetShown(panel, true);
    SetSprite(btn_ProductionPlatform.Get(), kProductionOff);
    SetSprite(btn_Combat.Get(), kCombatOn);
    SetSprite(btn_Supply.Get(), kSupplyOff);
    if (EquipSelectItemContent* list = equipSelectItemContent.Get()) list->RefreshEquipSelectItem();
    BackCombatDeploymentPanel();
    SetShown(tip.Get(), true);
    WriteHint();
}

void CombatDeploymentManager::OtherTab(engine::Button* chosen, engine::Button* other, engine::Vector2 combatAnchor) {
    ClickSound();
    if (engine::Button* combat = btn_Combat.Get()) {
        SetAnchor(combat->gameObject()->GetComponent<engine::RectTransform>(), combatAnchor.x, combatAnchor.y);
        // The children's factor works against the button's: 0.9 * 1.1 = 0.99 here and 1.2 * 0.8 =
        // 0.96 for the chosen tab, so their contents keep nearly their normal width.
        ScaleTab(combat, {0.9f, 1, 1}, 1.1f);
    }
    ScaleTab(chosen, {1.2f, 1, 1}, 0.8f);
    ScaleTab(other, {1, 1, 1}, 1);
    CloseCombatDeploymentPanel();
    // With three carried, the combat tab is hidden behind the start button. Clearing runs
    // SetActive, which brings the tab back, so the player can return to this panel.
    if (CheckEquipmentIsMaxQuantity()) ClearSelection();
    // Has to follow ClearSelection, whose SetActive shows the hint again once the count is 0.
    SetShown(tip.Get(), false);
}

void CombatDeploymentManager::ClearSelection() {
    // List and count are emptied together, and before SetActive, which takes the visible state
    // from the count. The rows keep their own carried state, so each is told separately.
    equipmentsList.clear();
    carryingQuantity = 0;
    SetActive();
    if (EquipSelectItemContent* list = equipSelectItemContent.Get())
        for (const auto& ref : list->equipSelectItemList)
            if (EquipSelectItem* item = ref.Get()) item->SetNotCarried();
}

void CombatDeploymentManager::BtnProductionPlatformOnClick() {
    OtherTab(btn_ProductionPlatform.Get(), btn_Supply.Get(), {1, 0.5f});
    // The supply panel is closed before the production panel opens, so that the two do not
    // overlap.
    if (closeSupply) closeSupply();
    if (openProductionPlatform) openProductionPlatform();
    SetSprite(btn_ProductionPlatform.Get(), kProductionOn);
    SetSprite(btn_Combat.Get(), kCombatOff);
    SetSprite(btn_Supply.Get(), kSupplyOff);
}

void CombatDeploymentManager::BtnSupplyOnClick() {
    // Mirrors the production tab: the combat button is anchored at x = 0, the left edge, instead
    // of x = 1, the right one.
    OtherTab(btn_Supply.Get(), btn_ProductionPlatform.Get(), {0, 0.5f});
    if (closeProductionPlatform) closeProductionPlatform();
    if (openSupply) openSupply();
    SetSprite(btn_ProductionPlatform.Get(), kProductionOff);
    SetSprite(btn_Combat.Get(), kCombatOff);
    SetSprite(btn_Supply.Get(), kSupplyOn);
}

}  // namespace gg
