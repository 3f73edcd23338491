#pragma once
// One restaurant on the scene map: locked or open, the current one or not, its battle cleared or not, and the level
// of its offline production (1 to 10). Clicking it opens the description of a locked restaurant or the detail panel
// of an open one.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace gg {

class MultilingualConfig;
class MapManager;

class MapItem : public engine::Behaviour {
public:
    static constexpr int kMaxLevel = 10;

    engine::Ref<MultilingualConfig> multilingualConfig;
    /// Label key ("LanguageTable") while locked, and on the current restaurant.
    std::string key01;
    std::string key02;
    /// 0 hospital, 1 hamburger restaurant, 2 factory.
    int index = 0;
    int level = 1;
    std::string nameLocalID;
    engine::Ref<engine::GameObject> obj_Sign;
    engine::Ref<engine::Image> img_Sign;
    /// Normalised scroll positions that centre the entry in the map view.
    float posX = 0;
    float posY = 0;
    engine::Ref<engine::Image> img_Item;
    std::string lockSignPanelSprite;
    std::string unLockedSprite;
    std::string lockedSprite;
    std::string signSprite;
    std::string lockSignSprite;
    engine::Ref<engine::Button> btn_Item;
    bool isLocked = true;
    bool isSelected = false;
    /// The battle of this restaurant has been cleared.
    bool isClearanceBattle = false;
    engine::Ref<MapManager> mapManager;

    void Awake() override;
    void OnClick();
    void Lock();
    void UnLock();
};

}  // namespace gg
