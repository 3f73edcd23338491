/*
 * Switches between the pages of the platform, passes refreshes to their entries and offers them
 * icons, tips and the success sound. Start builds the pages and must come before any refresh can
 * show something. After that, entries call back into the refresh methods here when a make or an
 * enhancement has changed the shared resources, so all pages follow. Folding goes through each
 * page's scroll content.
 */
#include "equipment/ProductionPlatformManager.h"

#include "core/AudioManager.h"
#include "data/MultilingualConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "equipment/ProductionEquipmentShow.h"
#include "equipment/ProductionSelectItemContent.h"
#include "equipment/ResourceData.h"

namespace gg {

// A sprite list that is too short leaves the tab's look as it is, but the page is still shown or
// hidden.
void ProductionPlatformManager::SelectTab(ProductionEquipmentShow& page, bool selected) {
    const std::size_t sprite = selected ? 1 : 0;
    if (engine::Button* tab = page.btn_Open.Get())
        if (auto* image = tab->GetComponent<engine::Image>(); image && sprite < gunSelectSpriteList.size())
            image->sprite = gunSelectSpriteList[sprite];
    page.gameObject()->SetActive(selected);
}

void ProductionPlatformManager::FoldAndScrollTop(ProductionEquipmentShow& page) {
    if (ProductionSelectItemContent* list = page.productionSelectItemContent.Get()) {
        list->SetSelectItemClose();
        list->ScrollToTop();
    }
}

void ProductionPlatformManager::Start() {
    // A second instance must not build pages or add tab listeners.
    if (isDuplicate()) return;
    for (std::size_t i = 0; i < productionEquipmentShowList.size(); ++i) {
        ProductionEquipmentShow* page = productionEquipmentShowList[i].Get();
        if (!page) continue;
        SelectTab(*page, i == 0);
        page->InitProductionEquipmentItem();
        // The tab passes on its position in the list, while ChangeProductionPlatformPanel compares
        // it with page->index. The two must agree, or a press would show the wrong page or none.
        if (engine::Button* tab = page->btn_Open.Get())
            tab->onClick.AddListener([this, index = static_cast<int>(i)] { ChangeProductionPlatformPanel(index); });
    }
}

void ProductionPlatformManager::OpenProductionPlatformPanel() {
    if (engine::GameObject* panel = productionPlatformPanel.Get()) panel->SetActive(true);
    RefreshProductionPlatformPanel();
    RefreshMaterialText();
}

// Every page is folded and scrolled up, hidden ones too, so the next opening starts from the same
// state.
void ProductionPlatformManager::CloseProductionPlatformPanel() {
    if (engine::GameObject* panel = productionPlatformPanel.Get()) panel->SetActive(false);
    for (const auto& ref : productionEquipmentShowList)
        if (ProductionEquipmentShow* page = ref.Get()) FoldAndScrollTop(*page);
}

// Pages being left are refreshed, folded and scrolled to the top; the chosen one is only shown. An
// index that no page has hides them all.
void ProductionPlatformManager::ChangeProductionPlatformPanel(int index) {
    for (const auto& ref : productionEquipmentShowList) {
        ProductionEquipmentShow* page = ref.Get();
        if (!page) continue;
        const bool selected = page->index == index;
        SelectTab(*page, selected);
        if (selected) continue;
        page->RefreshItem();
        FoldAndScrollTop(*page);
    }
}

void ProductionPlatformManager::RefreshProductionPlatformPanel() {
    for (const auto& ref : productionEquipmentShowList)
        if (ProductionEquipmentShow* page = ref.Get()) page->RefreshItem();
}

std::string ProductionPlatformManager::GetSprite(int id) const {
    for (const auto& entry : consumeSpriteList)
        if (entry.Id == id) return entry.Sprite;
    return {};
}

void ProductionPlatformManager::SetTip(const std::string& tipKey, const std::string& tableName) {
    if (!tipPre) return;
    if (MultilingualConfig* tip = tipPre()) {
        tip->gameObject()->SetActive(true);
        tip->ChangeKey(tipKey, tableName);
    }
}

void ProductionPlatformManager::RefreshMaterialText() {
    const ResourceData* store = ResourceData::Instance();
    // Bounded by both lists: a fourth text would stay untouched, and fewer texts show only the
    // first materials. Without a store the amounts read 0.
    for (std::size_t i = 0; i < consumeAmountTextList.size() && i < std::size(kMaterials); ++i)
        if (engine::Text* text = consumeAmountTextList[i].Get())
            text->text = std::to_string(store ? store->GetRewardDataCount(kMaterials[i]) : 0);
}

void ProductionPlatformManager::PlaySuccessSound() {
    const AudioManager* audio = AudioManager::Instance();
    // Only an existing manager with effects turned off silences the sound; with no manager it
    // still plays.
    if (audio && !audio->isOpenSoundEffects) return;
    if (engine::AudioSource* source = audioSource.Get()) source->Play();
}

}  // namespace gg
