/*
 * Fills two scrolling lists with technology nodes and shows them in a panel that halts the battle
 * while it is open. Start builds both lists, so OpenInstitutePanel and CloseInstitutePanel only
 * walk the items already stored in the BattleInstitute and tell each one to open or close. Both go
 * through Freeze, called with true on opening and false on closing. Managers, references and items
 * that are absent are skipped, so the panel also works with part of the battle missing.
 */
#include "equipment/BattleInstituteManager.h"

#include <string>

#include "battle/EquipmentDeployment.h"
#include "battle/LevelManager.h"
#include "battle/ZombieSpawner.h"
#include "core/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "equipment/BattleInstitute.h"
#include "equipment/BattleInstituteItem.h"
#include "equipment/InstituteItemAttributePanel.h"
#include "equipment/ResourceData.h"
#include "equipment/SynthesisEquipmentManager.h"

namespace gg {
namespace {

// Freeze tests this when it sets the level timer: the three levels listed here keep the timer off
// after the panel closes as well.
bool IsFinalLevel(int level) {
    return level == 30020 || level == 30070 || level == 30570;
}

// Accepts null, so callers can pass the result of Ref::Get() straight in. The component's whole
// game object is switched off, not just the component.
void Hide(engine::Component* component) {
    if (component) component->gameObject()->SetActive(false);
}

}  // namespace

void BattleInstituteManager::Start() {
    // A duplicate leaves before anything is built or wired, because AddNodes appends to the shared
    // lists and a second run would add every node again.
    if (isDuplicate()) return;
    CreateBattleInstituteItem();
    if (engine::Button* close = btn_Close.Get()) close->onClick.AddListener([this] { CloseInstitutePanel(); });
}

void BattleInstituteManager::ShowTechnologyCount() {
    const ResourceData* store = ResourceData::Instance();
    // Without a store the count shows as 0. The number is read afresh on each call, so call this
    // again after points were spent or gained.
    technologyCount = store ? store->GetRewardDataCount(InstituteItemAttributePanel::kTechnologyPoints) : 0;
    if (engine::Text* text = text_technologyCount.Get()) text->text = std::to_string(technologyCount);
}

void BattleInstituteManager::Freeze(bool freeze) {
    // A set service replaces everything below: none of the switches in this method is touched
    // then.
    if (battleFreeze) return battleFreeze(freeze);
    // The battle's own switches, as the pause panels set them, while the battle brings no freeze service.
    if (SynthesisEquipmentManager* run = SynthesisEquipmentManager::Instance()) run->isAccumulateBattleTime = !freeze;
    if (ZombieDeploymentManager* zombies = ZombieDeploymentManager::Instance())
        if (ZombieSpawner* spawner = zombies->zombieSpawner.Get())
            freeze ? spawner->PauseZombie() : spawner->ResumeZombie();
    // The flag is computed from the level, not restored from an earlier value. Closing the panel
    // on level 30020 gives true && !true, so it stays false; on a level outside the list it
    // becomes true.
    if (LevelManager* level = LevelManager::Instance())
        level->isTimeLevel = !freeze && !IsFinalLevel(level->currentLevel);
    if (EquipmentDeploymentManager* guns = EquipmentDeploymentManager::Instance())
        if (EquipmentDeployment* field = guns->equipmentDeployment.Get())
            freeze ? field->PauseGun() : field->ResumeGun();
}

// Counts the points and opens the items before the panel is activated, so it appears with its
// contents prepared. The scroll comes last because it needs the visible panel. Later openings skip
// it and leave the scroll position alone.
void BattleInstituteManager::OpenInstitutePanel() {
    ShowTechnologyCount();
    Freeze(true);
    if (BattleInstitute* institute = battleInstitute.Get()) {
        for (const auto& ref : institute->normalInstituteItemList)
            if (BattleInstituteItem* item = ref.Get()) item->Open();
        for (const auto& ref : institute->specialInstituteItemsList)
            if (BattleInstituteItem* item = ref.Get()) item->Open();
    }
    if (engine::GameObject* panel = institutePanel.Get()) panel->SetActive(true);
    // A hidden list has no height yet: the first opening is where the bottom can be found.
    if (!openedOnce_) ScrollToBottomPosition();
    openedOnce_ = true;
}

// Hides the panel before the battle resumes and closes the items last. openedOnce_ stays set, so
// closing does not bring back the scroll to the bottom.
void BattleInstituteManager::CloseInstitutePanel() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
    if (engine::GameObject* panel = institutePanel.Get()) panel->SetActive(false);
    Freeze(false);
    if (BattleInstitute* institute = battleInstitute.Get()) {
        for (const auto& ref : institute->normalInstituteItemList)
            if (BattleInstituteItem* item = ref.Get()) item->Close();
        for (const auto& ref : institute->specialInstituteItemsList)
            if (BattleInstituteItem* item = ref.Get()) item->Close();
    }
}

// Does not stop at the first match, so entries sharing the id are all marked. The flag is the text
// "1", not a bool. No item is redrawn here.
void BattleInstituteManager::UpdateInstituteItemStatus(int id) {
    ResourceData* store = ResourceData::Instance();
    if (!store) return;
    for (const auto& node : store->technologyTreeList)
        if (node && node->ID == id) node->IsActivated = "1";
}

// Makes two blank items that pad an end of a list. Only their visible parts are switched off; the
// item object itself is left active. Fillers are stored in no list, so opening and closing the
// panel never reaches them.
void BattleInstituteManager::AddFillers(const ItemMaker& make, engine::Transform* parent,
                                        const std::shared_ptr<TechnologyTree>& node, bool special) {
    for (int i = 0; i < 2; ++i) {
        BattleInstituteItem* filler = make(parent);
        if (!filler) continue;
        filler->Init(node);
        Hide(filler->btn_AttributeDetails.Get());
        Hide(filler->image_AttributeIcon.Get());
        Hide(filler->image_Slider.Get());
        // Fillers of the special list also lose their grade image and texts; in the normal list
        // these stay as Init left them.
        if (special) {
            Hide(filler->image_Grade.Get());
            Hide(filler->text_Grade.Get());
            Hide(filler->text_GradeName.Get());
        }
    }
}

void BattleInstituteManager::AddNodes(const ItemMaker& make, engine::Transform* parent,
                                      const std::vector<std::shared_ptr<TechnologyTree>>& nodes,
                                      std::vector<engine::Ref<BattleInstituteItem>>& into) {
    BattleInstitute* institute = battleInstitute.Get();
    // Walks the records backwards: A, B, C are made as C, B, A, and `into` receives them in that
    // order. The first record is therefore created last, at the end of the list that
    // ScrollToBottomPosition brings into view.
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
        BattleInstituteItem* item = make(parent);
        if (!item) continue;
        item->Init(*it);
        if (institute) institute->instituteItemButtons.emplace_back(item->btn_AttributeDetails.Get());
        into.emplace_back(item);
        if (it == nodes.rbegin()) Hide(item->image_Slider.Get());  // the last node leads nowhere
    }
}

void BattleInstituteManager::CreateBattleInstituteItem() {
    if (const ResourceData* store = ResourceData::Instance()) {
        normalTechnologyTrees = store->normalTechnologyTrees;
        specialTechnologyTrees = store->specialTechnologyTrees;
    }
    BattleInstitute* institute = battleInstitute.Get();
    engine::Transform* normal = normalContent.Get();
    engine::Transform* special = specialContent.Get();
    // Both lists use front() of the normal records for their fillers, so an empty normal list has
    // to stop here. The special list is then not built either.
    if (!institute || normalTechnologyTrees.empty()) return;
    if (normal && normalInstituteItemPre) {
        AddFillers(normalInstituteItemPre, normal, normalTechnologyTrees.front(), false);
        AddNodes(normalInstituteItemPre, normal, normalTechnologyTrees, institute->normalInstituteItemList);
        // The normal list is padded at both ends, the special list only before its nodes. The
        // order of these calls is the order in which the items are created.
        AddFillers(normalInstituteItemPre, normal, normalTechnologyTrees.front(), false);
    }
    if (special && specialInstituteItemPre) {
        AddFillers(specialInstituteItemPre, special, normalTechnologyTrees.front(), true);
        AddNodes(specialInstituteItemPre, special, specialTechnologyTrees, institute->specialInstituteItemsList);
    }
    ScrollToBottomPosition();
}

void BattleInstituteManager::ScrollToBottomPosition() {
    engine::ScrollRect* scroll = normalScrollRect.Get();
    if (!scroll) return;
    // The list's height comes from its layout, which has not run yet for items made this frame.
    if (engine::RectTransform* content = scroll->content.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Set after the rebuild, because the normalized position is a fraction of the scrollable
    // height and 0 means the bottom.
    scroll->SetVerticalNormalizedPosition(0);
}

}  // namespace gg
