/*
 * Keeps the map entries' lock and selection flags and opens the map and its panels. The setters
 * change flags only; `OpenMap` turns them into pictures, signs and the count of open restaurants,
 * so a change made while the map is open shows at its next opening. Clicks come back from
 * `MapItem` to the two methods that open the locked description or the detail panel.
 */
#include "progression/MapManager.h"

#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "engine/platform/Log.h"
#include "sdk/ADManager.h"

namespace gg {

MapItem* MapManager::Item(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= mapItems.size()) return nullptr;
    return mapItems[static_cast<std::size_t>(index)].Get();
}

void MapManager::ScrollTo(const MapItem& item) {
    if (engine::ScrollRect* view = scrollToPosition.Get()) {
        view->SetHorizontalNormalizedPosition(item.posX);
        view->SetVerticalNormalizedPosition(item.posY);
    }
}

// Empty references are skipped, so the count covers existing entries only.
int MapManager::GetUnlockMapItem() const {
    int count = 0;
    for (const auto& ref : mapItems)
        if (const MapItem* item = ref.Get(); item && !item->isLocked) ++count;
    return count;
}

// Redraws the entries before the panel is activated, so the map appears in its present state.
void MapManager::OpenMap() {
    if (ADManager* ads = ADManager::Instance()) ads->RemoveBanner();
    unLockMapCount = GetUnlockMapItem();
    if (engine::Text* count = dynamicMultilingualism.Get()) count->text = std::to_string(unLockMapCount);
    for (const auto& ref : mapItems) {
        MapItem* item = ref.Get();
        if (!item) continue;
        engine::GameObject* sign = item->obj_Sign.Get();
        if (item->isLocked) {
            item->Lock();
            if (sign) sign->SetActive(true);
        } else {
            item->UnLock();
            // `UnLock` leaves the sign object's visibility alone, so it is set here: of the open
            // entries, only the selected one shows its sign.
            if (sign) sign->SetActive(item->isSelected);
            if (item->isSelected) ScrollTo(*item);
        }
    }
    if (engine::GameObject* panel = mapPanel.Get()) panel->SetActive(true);
}

// `OpenMap` has to come first: it scrolls to the selected entry, and the later `ScrollTo` moves
// the view on to the unlocked one.
void MapManager::OpenUnLockMapItemPanel(int index) {
    OpenMap();
    if (LockMapItemPanel* announcement = unLockMapItemPanelScript.Get()) announcement->OpenPanel(index);
    if (engine::GameObject* panel = unLockMapItemPanel.Get()) panel->SetActive(true);
    if (const MapItem* item = Item(index)) ScrollTo(*item);
    HudLink::CloseBattleButton();
    const AppConfig* config = AppConfig::Instance();
    ADManager* ads = ADManager::Instance();
    if (!config || !ads) return;
    // The event follows the current map's flags, not `index`; with neither flag set nothing is
    // recorded.
    if (config->isMap_Factory)
        ads->OnRecordEvent("UnLock FactoryScene");
    else if (config->isMap_Hamburger)
        ads->OnRecordEvent("UnLock HamburgerScene");
}

void MapManager::OpenMapItemDetailPanel(MapItem* mapItem) {
    if (MapItemDetailPanel* detail = mapItemDetailPanelScript.Get(); detail && mapItem)
        detail->OpenDetailPanel(mapItem);
}

void MapManager::OpenLockMapItemPanel(MapItem* mapItem) {
    if (!mapItem) return;
    LockMapItemPanel* description = lockMapItemPanelScript.Get();
    if (description) {
        description->OpenPanel(mapItem->index);
        if (engine::Image* picture = description->image_MapItem.Get()) {
            picture->sprite = mapItem->lockSignPanelSprite;
            picture->SetNativeSize();
        }
        // The close button is wired again at each opening; clearing first keeps listeners from
        // piling up.
        if (engine::Button* close = description->btn_Close.Get()) {
            close->onClick.RemoveAllListeners();
            close->onClick.AddListener([this] { CloseLockMapItemPanel(); });
        }
    }
    if (engine::GameObject* panel = lockMapItemPanel.Get()) panel->SetActive(true);
    ScrollTo(*mapItem);
}

void MapManager::CloseLockMapItemPanel() {
    if (engine::GameObject* panel = lockMapItemPanel.Get()) panel->SetActive(false);
}

// Matches by list position, not by `MapItem::index`, so the list order must agree with the
// entries' own indices. An index outside the list deselects all of them.
void MapManager::SetMapItemsSelected(int index) {
    for (std::size_t i = 0; i < mapItems.size(); ++i)
        if (MapItem* item = mapItems[i].Get()) item->isSelected = static_cast<int>(i) == index;
    selectMapItemIndex = index;
}

void MapManager::SetBurgerSceneUnlock() {
    if (MapItem* item = Item(1)) item->isLocked = false;
}

void MapManager::SetFactorySceneUnlock() {
    if (MapItem* item = Item(2)) item->isLocked = false;
}

}  // namespace gg
