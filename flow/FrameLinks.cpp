#include "flow/FrameLinks.h"

#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/config/OffLineProduceConfig.h"
#include "engine/core/ObjectOps.h"
#include "flow/BtnManager.h"
#include "flow/UIManager.h"
#include "flow/save/UIBtnManagerSave.h"
#include "flow/save/UIManagerSave.h"
#include "progression/AllObjectManager.h"
#include "progression/AreaManagerBase.h"
#include "progression/GuideLinks.h"
#include "progression/MapManager.h"
#include "progression/save/AreaSave.h"
#include "restaurant/PropsLinks.h"
#include "rewards/save/UIMapManagerSave.h"

namespace gg {

namespace {

// The first row of each map's offline production; the map item's level is added to it.
constexpr int kHospitalProduceRow = 33000;
constexpr int kHamburgerProduceRow = 33100;
constexpr int kFactoryProduceRow = 33200;

int OfflineHourMoney() {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return 0;
    const int map = config->isMap_Hospital ? 0 : config->isMap_Hamburger ? 1 : config->isMap_Factory ? 2 : -1;
    if (map < 0) return 0;
    const UIMapManagerSave* save = UIMapManagerSave::Instance();
    const MapManager* maps = save ? save->mapManager.Get() : nullptr;
    const MapItem* item = maps ? maps->Item(map) : nullptr;
    const OffLineProduceConfig* table = engine::FindObjectOfType<OffLineProduceConfig>(true);
    if (!item || !table) return 0;
    const int first = map == 0 ? kHospitalProduceRow : map == 1 ? kHamburgerProduceRow : kFactoryProduceRow;
    return table->GetOffLineProduceMoney(first + item->level) / 2;
}

}  // namespace

void InstallFrameLinks() {
    PropsLinks::openAreaCount = [] {
        const AreaSave* save = AreaSave::Instance();
        const AreaManagerBase* area = save ? save->CurrentArea() : nullptr;
        return area ? area->openRandomPointIndex : 0;
    };
    PropsLinks::offlineHourMoney = OfflineHourMoney;
    PropsLinks::updateEndMoney = [](int money) {
        const UIManagerSave* save = UIManagerSave::Instance();
        if (UIManager* hud = save ? save->UIManager.Get() : nullptr)
            hud->UpdateEndMoney(money);
        else
            HudLink::UpdateMoneyText(money);
    };
    PropsLinks::hideFreeProps = [] {
        const AllObjectManager* objects = AllObjectManager::Instance();
        if (engine::GameObject* props = objects ? objects->freeProps.Get() : nullptr) props->SetActive(false);
    };
    GuideLinks::openSkinButton = [] {
        const UIBtnManagerSave* save = UIBtnManagerSave::Instance();
        if (BtnManager* buttons = save ? save->btnManager.Get() : nullptr)
            buttons->OpenButton(BtnManager::Family::Skin, true);
    };
}

}  // namespace gg
