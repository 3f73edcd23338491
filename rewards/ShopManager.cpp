/*
 * Hands out the contents of the shop's packages and diamond packs, and of a separate first package
 * that is sold once. ShopManager opens and closes the window and wires ShopPanel's buttons to the
 * Buy methods. A package purchase sets its owned flag first, then grants, saves and shows the
 * reward window. Record and Apply carry the owned flags to and from a save record.
 */
#include "rewards/ShopManager.h"

#include "actors/PlayerAnimation.h"
#include "actors/PlayerController.h"
#include "actors/WaiterManager.h"
#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/GlobalData.h"
#include "data/MultilingualConfig.h"
#include "data/PlayerPrefsKeys.h"
#include "data/save/SaveLoadManager.h"
#include "data/save/SkinSave.h"
#include "engine/core/ObjectOps.h"
#include "engine/prefs/PlayerPrefs.h"
#include "equipment/ResourceData.h"
#include "progression/UpgradeOfficePanelManager.h"
#include "progression/save/UIUpgradeOfficeManagerSave.h"
#include "rewards/OnLineRewardsManager.h"
#include "rewards/ReWardManager.h"
#include "rewards/RewardGoods.h"
#include "rewards/RewardLinks.h"
#include "sdk/ADManager.h"
#include "sdk/GameAdManager.h"

namespace gg {
namespace {

// Replaces whatever the button did before, so binding it again does not make one click act twice.
// A null button is skipped.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> action) {
    if (engine::Button* target = button.Get()) {
        target->onClick.RemoveAllListeners();
        target->onClick.AddListener(std::move(action));
    }
}

void SaveNow() {
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
}

void ShowPackage(RewardPackageKind kind, bool money, int moneyCount, bool diamond, int diamondCount) {
    if (ReWardManager* window = ReWardManager::Instance())
        window->ShowRewardPanel(kind, money, moneyCount, diamond, diamondCount);
}

// Null when the save object or its panel is missing; the purchases then leave out their office
// bonus.
UpgradeOfficePanelManager* Offices() {
    const UIUpgradeOfficeManagerSave* save = UIUpgradeOfficeManagerSave::Instance();
    return save ? save->upgradeOfficePanelManager.Get() : nullptr;
}

// Runs both at the purchase and from Apply, so a restored record takes the adverts away again.
void RemoveAdverts() {
    if (GameAdManager* ads = GameAdManager::Instance()) ads->SetAdRemove(true);
    if (ADManager* ads = ADManager::Instance()) ads->RemoveBanner();
}

}  // namespace

void ShopPanel::Init() {
    Bind(btn_BuyUltimateCombinationPackage, [this] { BuyUltimateCombinationPackage(); });
    Bind(btn_BuyBalanceCarLuxuryPackage, [this] { BuyBalanceCarLuxuryPackage(); });
    Bind(btn_BuyDiamondAdFreeCombinationPackage, [this] { BuyDiamondAdFreeCombinationPackage(); });
    Bind(btn_BuyEmployeeBanknoteAdFreeCombinationPackage, [this] { BuyEmployeeBanknoteAdFreeCombinationPackage(); });
    // Binds only as many buttons as there are packs, or the other way round, whichever is fewer.
    // The index is captured by value for each button.
    for (std::size_t i = 0; i < buyDiamondsBtnList.size() && i < kDiamondPacks.size(); ++i)
        Bind(buyDiamondsBtnList[i], [this, i] { BuyDiamonds(static_cast<int>(i)); });
}

void ShopPanel::Close() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

void ShopPanel::ShowOwned(engine::Button* button, bool owned) {
    if (!button) return;
    button->interactable = !owned;
    // Sprite 0 is the owned face and sprite 1 the one for sale.
    if (auto* face = button->GetComponent<engine::Image>()) face->sprite = buttonSprite[owned ? 0 : 1];
    engine::Transform* t = button->transform();
    // Only an owned offer swaps its two children and changes its label; one still for sale keeps
    // those as they are.
    if (!owned) return;
    if (t->childCount() > 0) t->GetChild(0)->gameObject()->SetActive(true);
    if (t->childCount() > 1) t->GetChild(1)->gameObject()->SetActive(false);
    if (auto* label = button->gameObject()->GetComponentInChildren<MultilingualConfig>(true))
        label->ChangeKey("1020", "ShopTable");
}

// Flag and button change together here. The purchase and Apply both go through this setter, so the
// button's look cannot drift from the flag, and the same holds for the three setters below.
void ShopPanel::SetBtnBuyUltimateCombinationPackage(bool isBuy) {
    isBuyUltimateCombinationPackage = isBuy;
    ShowOwned(btn_BuyUltimateCombinationPackage.Get(), isBuy);
}
void ShopPanel::SetBtnBuyBalanceCarLuxuryPackage(bool isBuy) {
    isBuyBalanceCarLuxuryPackage = isBuy;
    ShowOwned(btn_BuyBalanceCarLuxuryPackage.Get(), isBuy);
}
void ShopPanel::SetBtnBuyDiamondAdFreeCombinationPackage(bool isBuy) {
    isBuyDiamondAdFreeCombinationPackage = isBuy;
    ShowOwned(btn_BuyDiamondAdFreeCombinationPackage.Get(), isBuy);
}
void ShopPanel::SetBtnBuyEmployeeBanknoteAdFreeCombinationPackage(bool isBuy) {
    isBuyEmployeeBanknoteAdFreeCombinationPackage = isBuy;
    ShowOwned(btn_BuyEmployeeBanknoteAdFreeCombinationPackage.Get(), isBuy);
}

void ShopPanel::BuyUltimateCombinationPackage() {
    if (isBuyUltimateCombinationPackage) return;
    // Marked as owned before anything is granted, so a second call stops at the check above and
    // pays nothing more.
    SetBtnBuyUltimateCombinationPackage(true);
    if (SkinSave* skins = SkinSave::Instance()) {
        skins->cumulative_Speed_Witer += 30;
        skins->cumulative_Capacity_Witer += 2;
        skins->cumulative_Count_Witer += 1;
    }
    // These calls carry no new figures, so they come after the totals above have been raised.
    if (WaiterManager* waiters = engine::FindObjectOfType<WaiterManager>()) {
        waiters->UpdateWaiterSpeed();
        waiters->UpdateWaiterCapacity();
        waiters->ChangeWaiterCount(0);
    }
    RewardLinks::GiveSkin(0);
    if (UpgradeOfficePanelManager* offices = Offices()) {
        // The office bonuses are added to running totals, so this block must run once per
        // purchase; the owned flag sees to that.
        offices->cumulative_MoveSpeed += 0.3f;
        offices->cumulative_Capacity += 2;
        offices->cumulative_MoneyValue += 1.0f;
    }
    // Assigned and not added, unlike the totals above. Apply keeps the larger of this and the
    // recorded value.
    buyUltimateCombinationPackageOfflineValue = 2;
    RewardGoods::Grant(RewardGoods::kTicket, 10);
    HudLink::UpdateDiamondText(3);
    // Saved after the flag and all rewards are set, so that a save does not catch the purchase
    // half done.
    SaveNow();
    // The window is told the amount separately: this 3 has to match the diamonds paid above, and
    // the 10 tickets match the board's cell 5.
    ShowPackage(RewardPackageKind::UltimateCombinationPackage, false, 0, true, 3);
}

void ShopPanel::BuyBalanceCarLuxuryPackage() {
    if (isBuyBalanceCarLuxuryPackage) return;
    SetBtnBuyBalanceCarLuxuryPackage(true);
    // The animation layer changes only if a player with an animation is present; the rest of the
    // package is granted either way.
    if (PlayerController* player = PlayerController::Instance())
        if (PlayerAnimation* animation = player->playerAnimation.Get()) animation->ChangeAnimLayer(3);
    RewardGoods::Grant(RewardGoods::kTicket, 30);
    if (UpgradeOfficePanelManager* offices = Offices()) offices->cumulative_MoneyValue += 1.0f;
    HudLink::UpdateDiamondText(55);
    SaveNow();
    // The 55 repeats the diamonds paid above; the window does not read what was granted.
    ShowPackage(RewardPackageKind::BalanceCarLuxuryPackage, false, 0, true, 55);
}

void ShopPanel::BuyDiamondAdFreeCombinationPackage() {
    if (isBuyDiamondAdFreeCombinationPackage) return;
    SetBtnBuyDiamondAdFreeCombinationPackage(true);
    // Kept apart from the owned flag and recorded on its own, because Apply decides by this flag
    // whether adverts go.
    isRemoveAd = true;
    RemoveAdverts();
    HudLink::UpdateDiamondText(2);
    SaveNow();
    ShowPackage(RewardPackageKind::DiamondAdFreeCombinationPackage, false, 0, true, 2);
}

void ShopPanel::BuyEmployeeBanknoteAdFreeCombinationPackage() {
    if (isBuyEmployeeBanknoteAdFreeCombinationPackage) return;
    SetBtnBuyEmployeeBanknoteAdFreeCombinationPackage(true);
    HudLink::UpdateMoneyText(10000);
    // The waiter total goes up before ChangeWaiterCount is called below, which is passed 0 and not
    // the new waiter.
    if (SkinSave* skins = SkinSave::Instance()) skins->cumulative_Count_Witer += 1;
    RewardGoods::Grant(RewardGoods::kTicket, 20);
    if (WaiterManager* waiters = engine::FindObjectOfType<WaiterManager>()) waiters->ChangeWaiterCount(0);
    SaveNow();
    // This package shows money and no diamonds; the 10000 must match the sum paid above.
    ShowPackage(RewardPackageKind::EmployeeBanknoteAdFreeCombinationPackage, true, 10000, false, 0);
}

// Diamond packs keep no owned flag, so they can be bought again and again. An index outside the
// pack table does nothing.
void ShopPanel::BuyDiamonds(int index) {
    if (index < 0 || index >= static_cast<int>(kDiamondPacks.size())) return;
    const DiamondPack pack = kDiamondPacks[static_cast<std::size_t>(index)];
    RewardGoods::Grant(RewardGoods::kTicket, pack.tickets);
    HudLink::UpdateDiamondText(pack.diamonds);
    // The two lists run in parallel: the first count belongs to the diamonds, the second to the
    // tickets.
    if (ReWardManager* window = ReWardManager::Instance())
        window->ShowTreasurePanel({RewardGoods::kDiamond, RewardGoods::kTicket}, {pack.diamonds, pack.tickets});
}

// The counterpart of Apply: a new field has to be added to both, or it is lost between saving and
// loading.
DataCollection::ShopManagerDataDetails ShopPanel::Record() const {
    DataCollection::ShopManagerDataDetails record;
    record.isBuyUltimateCombinationPackage = isBuyUltimateCombinationPackage;
    record.buyUltimateCombinationPackageOfflineValue = buyUltimateCombinationPackageOfflineValue;
    record.isBuyBalanceCarLuxuryPackage = isBuyBalanceCarLuxuryPackage;
    record.isBuyDiamondAdFreeCombinationPackage = isBuyDiamondAdFreeCombinationPackage;
    record.isBuyEmployeeBanknoteAdFreeCombinationPackage = isBuyEmployeeBanknoteAdFreeCombinationPackage;
    record.isRemoveAd = isRemoveAd;
    return record;
}

// Merges the record into the current state and does not overwrite it. Flags are joined with "or"
// and the offline value takes the larger side, so 2 here and 0 in the record stays 2, and an older
// record cannot take a purchase back.
void ShopPanel::Apply(const DataCollection::ShopManagerDataDetails& record) {
    buyUltimateCombinationPackageOfflineValue =
        std::max(buyUltimateCombinationPackageOfflineValue, record.buyUltimateCombinationPackageOfflineValue);
    isRemoveAd = isRemoveAd || record.isRemoveAd;
    if (isRemoveAd) RemoveAdverts();
    // The setters are called even if nothing changed, which redraws every package button from its
    // flag.
    SetBtnBuyUltimateCombinationPackage(isBuyUltimateCombinationPackage || record.isBuyUltimateCombinationPackage);
    SetBtnBuyBalanceCarLuxuryPackage(isBuyBalanceCarLuxuryPackage || record.isBuyBalanceCarLuxuryPackage);
    SetBtnBuyDiamondAdFreeCombinationPackage(isBuyDiamondAdFreeCombinationPackage ||
                                             record.isBuyDiamondAdFreeCombinationPackage);
    SetBtnBuyEmployeeBanknoteAdFreeCombinationPackage(isBuyEmployeeBanknoteAdFreeCombinationPackage ||
                                                      record.isBuyEmployeeBanknoteAdFreeCombinationPackage);
}

void ShopManager::Awake() {
    Init();
}

// A second try in case the panel was not wired yet in Awake. OpenShopPanel tries once more.
void ShopManager::Start() {
    Init();
}

void ShopManager::Init() {
    // Waits for its panel: the scene may wire the offers after the manager is created.
    ShopPanel* panel = shopPanel.Get();
    if (initialised_ || !panel) return;
    initialised_ = true;
    panel->Init();
    // Added without clearing earlier listeners, so initialised_ is what keeps one click from
    // closing the shop twice.
    if (engine::Button* close = closeButton.Get()) close->onClick.AddListener([this] { CloseShopPanel(); });
}

// comeBack decides two things: where the list is scrolled to now, and whether CloseShopPanel opens
// the treasure panel afterwards.
void ShopManager::OpenShopPanel(bool comeBack) {
    Init();
    isComeBack = comeBack;
    if (ShopPanel* panel = shopPanel.Get()) panel->gameObject()->SetActive(true);
    if (OnLineRewardsManager* online = onLineRewardsManager.Get()) online->OpenOnLineRewardsPanel();
    // The banner stays away while the shop is open; CloseOnLineRewardsPanel asks for it again.
    if (ADManager* ads = ADManager::Instance()) ads->RemoveBanner();
    if (engine::ScrollRect* scroll = scrollToPosition.Get())
        scroll->SetVerticalNormalizedPosition(comeBack ? kComeBackScroll : kTopScroll);
}

void ShopManager::CloseShopPanel() {
    if (ShopPanel* panel = shopPanel.Get()) {
        panel->Close();
        panel->gameObject()->SetActive(false);
    }
    if (OnLineRewardsManager* online = onLineRewardsManager.Get()) online->CloseOnLineRewardsPanel();
    // Cleared on every close, so a later visit that did not come from the treasure hunt does not go back there.
    const bool back = isComeBack;
    isComeBack = false;
    // Called last, with the shop hidden and the flag already cleared, so a callback that opens the
    // shop again can set the flag anew without losing it.
    if (back && openTreasurePanel) openTreasurePanel();
}

void PackagePanelManager::Awake() {
    Bind(btn_Close, [this] { ClosePanel(); });
}

void PackagePanelManager::OpenPanel() {
    // Without an installed link this is false too, and the window stays shut.
    if (!RewardLinks::FirstPackageOpen()) return;
    if (engine::GameObject* panel = packagePanel.Get()) panel->SetActive(true);
    if (engine::GameObject* tip = text_Tip.Get()) tip->SetActive(true);
    // Bound at each opening, because a purchase removes the listener.
    Bind(btn_Buy, [this] { BuyFirstPackage(); });
}

void PackagePanelManager::ClosePanel() {
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
    if (engine::GameObject* panel = packagePanel.Get()) panel->SetActive(false);
    if (engine::GameObject* tip = text_Tip.Get()) tip->SetActive(false);
}

void PackagePanelManager::BuyFirstPackage() {
    GlobalData* global = GlobalData::Instance();
    if (global && global->isBuyFirstPackage == 1) return;
    // The purchase is noted in memory and in the preferences before any reward is paid, so a
    // repeated call finds the flag set.
    if (global) global->isBuyFirstPackage = 1;
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::IsBuyFirstPackage, 1);
    if (engine::Button* buy = btn_Buy.Get()) buy->onClick.RemoveAllListeners();

    HudLink::UpdateEndMoney(kMoney);
    HudLink::UpdateDiamondText(kDiamonds);
    // Each of the three materials is granted in the full amount; it is not split between them.
    for (int material : {40003, 40004, 40005}) RewardGoods::Grant(material, kMaterials);
    const ResourceData* store = ResourceData::Instance();
    // A player who owns the equipment gets fragments in place of a second blueprint; their id is
    // the blueprint's id plus 1000. Without a store the other branch runs, and Grant logs an error
    // and grants nothing.
    if (store && store->GetAlreadyOwnedEquipment(kEquipment))
        RewardGoods::Grant(kBlueprint + RewardGoods::kFragmentOffset, kFragments);
    else
        RewardGoods::Grant(kBlueprint, 1);
    RewardLinks::CloseFirstPackageButton();
    // Hidden directly and not through ClosePanel, which would play the click sound as well.
    if (engine::GameObject* panel = packagePanel.Get()) panel->SetActive(false);
    if (engine::GameObject* tip = text_Tip.Get()) tip->SetActive(false);
    SaveNow();
    // Uses the same constants as the payments above, so the money and diamonds shown follow any
    // change to them.
    ShowPackage(RewardPackageKind::FirstPackage, true, kMoney, true, kDiamonds);
}

}  // namespace gg
