#pragma once
// The scene map: one entry per restaurant (hospital, hamburger restaurant, factory, in that order). A locked entry
// opens a short description, an open one its detail panel (production, its upgrade and the way there). The entries'
// states are saved with the global data (UIMapManagerSave), and the offline rewards and the star pass read them.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/time/Clock.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "progression/LockMapItemPanel.h"
#include "progression/MapItem.h"
#include "progression/MapItemDetailPanel.h"

namespace gg {

class MapManager : public engine::Behaviour {
public:
    /// Shows the number of open restaurants.
    engine::Ref<engine::Text> dynamicMultilingualism;
    int unLockMapCount = 1;
    /// The entry last chosen.
    int selectMapItemIndex = 0;
    engine::Ref<engine::GameObject> mapPanel;
    engine::Ref<engine::GameObject> lockMapItemPanel;
    engine::Ref<engine::GameObject> unLockMapItemPanel;
    /// The map view, scrolled to centre an entry.
    engine::Ref<engine::ScrollRect> scrollToPosition;
    engine::Ref<MapItemDetailPanel> mapItemDetailPanelScript;
    engine::Ref<LockMapItemPanel> lockMapItemPanelScript;
    engine::Ref<LockMapItemPanel> unLockMapItemPanelScript;
    /// Index 0 hospital, 1 hamburger restaurant, 2 factory.
    std::vector<engine::Ref<MapItem>> mapItems;
    /// When the player last left a restaurant, and the seconds since then at the last load (never negative).
    engine::DateTime exitTime;
    std::int64_t timeDifference = 0;
    bool isFirstLoadHamburgerMap = false;
    bool isFirstLoadFactoryMap = false;

    /// Map item `index`, or null when the panel has no such item.
    MapItem* Item(int index) const;

    void OpenMap();
    /// The number of entries not locked.
    int GetUnlockMapItem() const;
    /// Opens the map on the announcement of entry `index`, just unlocked.
    void OpenUnLockMapItemPanel(int index);
    void OpenMapItemDetailPanel(MapItem* mapItem);
    void OpenLockMapItemPanel(MapItem* mapItem);
    void CloseLockMapItemPanel();
    void SetMapItemsSelected(int index);
    void SetBurgerSceneUnlock();
    void SetFactorySceneUnlock();

private:
    void ScrollTo(const MapItem& item);
};

}  // namespace gg
