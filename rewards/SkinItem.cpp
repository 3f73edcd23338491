/*
 * Drives one entry of the skin panel, from which controls it shows to buying and wearing the skin.
 * Open chooses the controls from the index, the entry's flags and the state of other features,
 * then ends in Refresh, which matches the buy buttons to the purse and attaches the handlers. A
 * buy click leads to OnBuy, which raises the bonus totals in the shared skin save, turns the wear
 * toggle on, takes the price and saves. The toggle handler writes the worn skin's index to that
 * same save and passes it to the panel.
 */
#include "rewards/SkinItem.h"

#include "actors/WaiterManager.h"
#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/GlobalData.h"
#include "data/StringUtils.h"
#include "data/save/SaveLoadManager.h"
#include "data/save/SkinSave.h"
#include "engine/core/ObjectOps.h"
#include "engine/ui/Image.h"
#include "engine/ui/ToggleGroup.h"
#include "progression/MapManager.h"
#include "rewards/ShopManager.h"
#include "rewards/SkinManager.h"
#include "rewards/SkinPanel.h"
#include "rewards/StarPassManager.h"
#include "rewards/save/UIShopManagerSave.h"
#include "rewards/save/UIStarPassManagerSave.h"

namespace gg {
namespace {

void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(on);
}
template <class T>
void ShowOf(const engine::Ref<T>& ref, bool on) {
    if (T* t = ref.Get()) t->gameObject()->SetActive(on);
}

// The flag is reached through the shop save, the manager and its panel; if a link is absent the
// package counts as not owned.
bool UltimatePackageOwned() {
    const UIShopManagerSave* save = UIShopManagerSave::Instance();
    const ShopManager* shop = save ? save->shopManager.Get() : nullptr;
    const ShopPanel* panel = shop ? shop->shopPanel.Get() : nullptr;
    return panel && panel->isBuyUltimateCombinationPackage;
}

bool RightPassOpen() {
    const UIStarPassManagerSave* save = UIStarPassManagerSave::Instance();
    const StarPassManager* pass = save ? save->starPassManager.Get() : nullptr;
    return pass && pass->isOpenRightPass;
}

bool SecondMapUnlocked() {
    const MapManager* maps = engine::FindObjectOfType<MapManager>(true);
    // Index 1 is the second map. With fewer than two entries the answer is locked, which also
    // keeps the index below within the list.
    if (!maps || maps->mapItems.size() < 2) return false;
    const MapItem* item = maps->mapItems[1].Get();
    return item && !item->isLocked;
}

}  // namespace

bool SkinItem::IsAvailableElsewhere() const {
    // The default case also catches indexes above 2, so the answer has meaning only for skins 0 to
    // 2; Open tests the index before asking.
    switch (index) {
        case 0:
            return UltimatePackageOwned();
        case 1:
            return RightPassOpen();
        default:
            return RightPassOpen() && SecondMapUnlocked();
    }
}

bool SkinItem::IsForSale() const {
    // An empty `illustrate` text puts a skin on sale straight away; one with a text waits for
    // `isLock`. Skin 4 with a text and `isLock` false is not for sale, and Open then shows the
    // text and the lock instead of the buttons.
    return index > 2 && (skinItemDetails.illustrate.empty() || isLock);
}

void SkinItem::Open() {
    ShowOf(btn_AD, false);
    if (index <= 2) {
        const bool available = IsAvailableElsewhere();
        ShowOf(toggle_Buy, available);
        Show(text_illustrate, !available);
        Show(img_Lock, !available);
        Show(obj_Buttons, false);
    } else if (IsForSale()) {
        Show(text_illustrate, false);
        // `isLock` true means available, so the mark is shown for the opposite value.
        Show(img_Lock, !isLock);
        ShowOf(toggle_Buy, isBuy);
        Show(obj_Buttons, !isBuy);
    } else {
        Show(text_illustrate, true);
        ShowOf(toggle_Buy, false);
        Show(img_Lock, true);
        Show(obj_Buttons, false);
    }
    if (engine::Text* text = text_money.Get())
        text->text = DataCollection::StringUtils::FormatCurrency(skinItemDetails.money, 1);
    if (engine::Text* text = text_adver.Get()) {
        text->text =
            std::to_string(skinItemDetails.currentADCount) + " / " + std::to_string(skinItemDetails.allADCount);
        text->fontSize = kAdverFontSize;
    }
    if (engine::Text* text = text_diamond.Get()) text->text = std::to_string(skinItemDetails.diamond);
    Refresh();
}

// `button` is used unchecked and must not be null. A face outside the manager's list, or a missing
// manager, leaves the present picture in place.
void SkinItem::SetFace(engine::Button* button, int face) const {
    const SkinSave* skins = SkinSave::Instance();
    const SkinManager* manager = skins ? skins->skinManager.Get() : nullptr;
    if (!manager || face < 0 || static_cast<std::size_t>(face) >= manager->btnSpriteList.size()) return;
    if (auto* image = button->gameObject()->GetComponent<engine::Image>())
        image->sprite = manager->btnSpriteList[static_cast<std::size_t>(face)];
}

void SkinItem::Refresh() {
    GlobalData* global = GlobalData::Instance();
    // Without the global data the purse reads as 0, so a button with a price above 0 is disabled.
    const int money = global ? global->GetMoney() : 0;
    const int diamonds = global ? global->GetDiamond() : 0;
    if (engine::Button* button = btn_Money.Get()) {
        button->interactable = money >= skinItemDetails.money;
        SetFace(button, button->interactable ? kFaceMoney : kFaceUnaffordable);
        // Refresh can run many times, so earlier listeners are dropped to keep one OnBuy per
        // click. The new one reads the price from the details when clicked, not when attached.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnBuy(skinItemDetails.money, false); });
    }
    if (engine::Button* button = btn_Diamond.Get()) {
        button->interactable = diamonds >= skinItemDetails.diamond;
        SetFace(button, button->interactable ? kFaceDiamond : kFaceUnaffordable);
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnBuy(skinItemDetails.diamond, true); });
    }
    if (engine::Toggle* toggle = toggle_Buy.Get()) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this](bool on) { OnToggleValueChanged(on); });
    }
}

void SkinItem::OnBuy(int count, bool isDiamond) {
    // Skins had elsewhere carry no price here: a stray call must not hand them out.
    if (isBuy || !IsForSale()) return;
    // A negative `count` is refused because it would pass the balance test and then pay the
    // player: with -100, a purse of 0 is not below it, and taking away -100 adds 100. The HUD must
    // be present because the price is taken through HudLink.
    GlobalData* global = GlobalData::Instance();
    // Paid for at the moment of the click: the buttons' state may be older than the purse.
    if (!global || !HudLink::HudPresent() || count < 0 ||
        (isDiamond ? global->GetDiamond() : global->GetMoney()) < count)
        return;
    const SkinItemDetails& d = skinItemDetails;
    if (SkinSave* skins = SkinSave::Instance()) {
        // These totals are added to and not recomputed, so this may run only once per skin; the
        // `isBuy` check at the top ensures that. They are raised before the waiters are updated,
        // so an update that reads them finds the new values.
        skins->cumulative_Speed_Witer += static_cast<float>(d.customerSpeed);
        skins->cumulative_Capacity_Witer += d.customerCapacity;
        skins->cumulative_Count_Witer += d.customerCount;
        skins->cumulative_Speed_Player += static_cast<float>(d.playerSpeed);
        skins->cumulative_Capacity_Player += d.playerCapacity;
        skins->cumulative_Price_Burger += d.burgerPrice;
        skins->cumulative_Price_Package += d.packagePrice;
    }
    if (WaiterManager* waiters = engine::FindObjectOfType<WaiterManager>()) {
        waiters->UpdateWaiterSpeed();
        waiters->UpdateWaiterCapacity();
        waiters->UpdateWaiterCount();
    }
    // From here a second click stops at the first check, and `isLock` makes Open keep the lock
    // mark hidden for this skin.
    isBuy = true;
    isLock = true;
    Show(obj_Buttons, false);
    Show(img_Lock, false);
    ShowOf(toggle_Buy, true);
    // Turning the toggle on fires its change event, which reaches OnToggleValueChanged. If it is
    // already on, or absent, no event would come, so the handler is called directly and the skin
    // is still put on.
    if (engine::Toggle* toggle = toggle_Buy.Get(); toggle && !toggle->isOn())
        toggle->SetIsOn(true);
    else
        OnToggleValueChanged(true);
    // Everything the purchase gives is in place before the price is taken, so the save that holds the payment
    // holds the skin too; the save at the end writes both whichever way the price went.
    if (isDiamond)
        HudLink::UpdateDiamondText(-count);
    else
        HudLink::UpdateEndMoney(-count);
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
    // The panel is refreshed after the price is taken, so anything it reads from the purse is the
    // reduced amount.
    if (SkinPanel* panel = skinPanel.Get()) {
        panel->ShowFire();
        panel->RefreshSkinPanel();
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUpgradeSound();
}

void SkinItem::OnToggleValueChanged(bool isOn) {
    SkinPanel* panel = skinPanel.Get();
    if (!isOn) {
        // The worn skin's own toggle pressed again: it stays the one on (the list always has exactly one).
        const SkinSave* skins = SkinSave::Instance();
        engine::Toggle* toggle = toggle_Buy.Get();
        // Tells a switch from a repeated press. If skin 3 is worn and skin 5 is chosen, the group
        // has another toggle on and skin 3 is deselected; if skin 3 itself is pressed again, none
        // is on and it is put back.
        const bool another = toggle && toggle->group() && toggle->group()->AnyTogglesOn();
        if (skins && skins->skinSaveIndex == index && toggle && !another) {
            // Restored without notifying, since a normal change would enter this handler again
            // with true and dress the player a second time.
            toggle->SetIsOnWithoutNotify(true);
            return;
        }
        isSelect = false;
        Show(img_Selected, false);
    } else {
        isSelect = true;
        Show(img_Selected, true);
        // The index is stored before the panel changes the skin, so the save already names the new
        // skin during that call.
        if (SkinSave* skins = SkinSave::Instance()) skins->skinSaveIndex = index;
        if (panel) panel->ChangedSkin(index);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

}  // namespace gg
