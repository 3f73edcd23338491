/*
 * Fills the callable slots of PropsLinks, RewardLinks and GuideLinks with functions that reach the
 * HUD, the button row, the area and the offline rewards. Code that uses the slots therefore needs
 * no include of those managers. The functions look their manager up on each call, so installing
 * them does not require the managers to exist yet, and a manager replaced later is picked up.
 */
#include "flow/FrameLinks.h"

#include "core/HudLink.h"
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
#include "rewards/RewardLinks.h"
#include "rewards/save/UIMapManagerSave.h"

namespace gg {

namespace {

// 0 stands both for a missing offline manager and for one that reports 0.
int OfflineHourMoney() {
    const UIMapManagerSave* save = UIMapManagerSave::Instance();
    const OfflineRewards* offline = save ? save->offlineRewards.Get() : nullptr;
    return offline ? offline->GetOfflineHourMoney() : 0;
}

}  // namespace

void InstallFrameLinks() {
    PropsLinks::openAreaCount = [] {
        const AreaSave* save = AreaSave::Instance();
        const AreaManagerBase* area = save ? save->CurrentArea() : nullptr;
        return area ? area->openRandomPointIndex : 0;
    };
    PropsLinks::offlineHourMoney = OfflineHourMoney;
    // Without a HUD the amount still reaches the money text through HudLink instead of being
    // dropped.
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
    // Later lambdas capture this helper by value, since it is a local that is gone once the
    // function returns.
    auto buttonRow = []() -> BtnManager* {
        const UIBtnManagerSave* save = UIBtnManagerSave::Instance();
        return save ? save->btnManager.Get() : nullptr;
    };
    RewardLinks::showSignInButton = [buttonRow](bool shown) {
        if (BtnManager* row = buttonRow()) row->OpenButton(BtnManager::Family::SignIn, shown);
    };
    RewardLinks::firstPackageOpen = [buttonRow] {
        const BtnManager* row = buttonRow();
        return row && row->isOpenBtn_FirstGitPackage;
    };
    // OpenButton clears the flag as well as hiding the button, so firstPackageOpen answers false
    // afterwards.
    RewardLinks::closeFirstPackageButton = [buttonRow] {
        if (BtnManager* row = buttonRow()) row->OpenButton(BtnManager::Family::FirstGitPackage, false);
    };
    RewardLinks::giveSkin = [](int skin) {
        const UIManagerSave* save = UIManagerSave::Instance();
        if (UIManager* hud = save ? save->UIManager.Get() : nullptr) hud->GiveSkin(skin);
    };
    GuideLinks::openSkinButton = [] {
        const UIBtnManagerSave* save = UIBtnManagerSave::Instance();
        if (BtnManager* buttons = save ? save->btnManager.Get() : nullptr)
            buttons->OpenButton(BtnManager::Family::Skin, true);
    };
}

}  // namespace gg
