#pragma once
// The detail of an open restaurant on the map: its offline production level, money and material per hour and the
// storage limits, an upgrade bought with money or with a rewarded video (up to level 10), and the way there.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace gg {

class MapItem;
class MapManager;
class MultilingualConfig;

class MapItemDetailPanel : public engine::Behaviour {
public:
    engine::Ref<MapItem> mapItem;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Text> text_level;
    engine::Ref<MultilingualConfig> mapItemNameMultilingualConfig;
    engine::Ref<engine::Image> img_mapItem;
    engine::Ref<engine::Button> btn_AD;
    engine::Ref<engine::Button> btn_Money;
    engine::Ref<engine::Text> text_Money;
    engine::Ref<engine::Button> btn_Enter;
    engine::Ref<MultilingualConfig> tipMultilingualConfig;
    engine::Ref<engine::Text> text_PerHourMoney;
    engine::Ref<engine::Text> text_MaxMoney;
    engine::Ref<engine::Image> img_Material;
    std::vector<std::string> materialSpriteList;
    engine::Ref<engine::Text> text_PerHourMaterial;
    engine::Ref<engine::Text> text_MaxMaterial;
    engine::Ref<engine::Text> text_UpLevelMoney;
    /// [0] unavailable, [1] available.
    std::vector<std::string> buttonSpriteList;
    engine::Ref<MapManager> mapManager;

    /// The production record id of an entry at a level (the level taken up to 10).
    static int ProduceId(int entryIndex, int level);

    void Awake() override;
    void OpenDetailPanel(MapItem* newMapItem);
    void RefreshDetail();
    /// Buys the next production level with money; a refused charge buys nothing.
    void BuyLevelWithMoney();
};

}  // namespace gg
