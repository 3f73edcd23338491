#include "rewards/SkinItem.h"

#include "actors/WaiterManager.h"
#include "core/AudioManager.h"
#include "core/HudLink.h"
#include "data/GlobalData.h"
#include "data/StringUtils.h"
#include "data/save/SaveLoadManager.h"
#include "data/save/SkinSave.h"
#include "engine/core/ObjectOps.h"
#include "rewards/SkinPanel.h"

namespace gg {
namespace {

void Show(const engine::Ref<engine::GameObject>& ref, bool on) {
    if (engine::GameObject* go = ref.Get()) go->SetActive(on);
}
template <class T>
void ShowOf(const engine::Ref<T>& ref, bool on) {
    if (T* t = ref.Get()) t->gameObject()->SetActive(on);
}

}  // namespace

void SkinItem::Open() {
    ShowOf(toggle_Buy, isBuy);
    Show(obj_Buttons, !isBuy && (isLock || skinItemDetails.illustrate.empty()));
    if (engine::Text* text = text_money.Get())
        text->text = DataCollection::StringUtils::FormatCurrency(skinItemDetails.money, 1);
    if (engine::Text* text = text_diamond.Get()) text->text = std::to_string(skinItemDetails.diamond);
    Refresh();
}

void SkinItem::Refresh() {
    GlobalData* global = GlobalData::Instance();
    const int money = global ? global->GetMoney() : 0;
    const int diamonds = global ? global->GetDiamond() : 0;
    if (engine::Button* button = btn_Money.Get()) {
        button->interactable = money >= skinItemDetails.money;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnBuy(skinItemDetails.money, false); });
    }
    if (engine::Button* button = btn_Diamond.Get()) {
        button->interactable = diamonds >= skinItemDetails.diamond;
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnBuy(skinItemDetails.diamond, true); });
    }
    if (engine::Toggle* toggle = toggle_Buy.Get()) {
        toggle->onValueChanged.RemoveAllListeners();
        toggle->onValueChanged.AddListener([this](bool on) { OnToggleValueChanged(on); });
    }
}

void SkinItem::OnBuy(int count, bool isDiamond) {
    if (isBuy) return;
    GlobalData* global = GlobalData::Instance();
    // Paid for at the moment of the click: the buttons' state may be older than the purse.
    if (!global || !HudLink::HudPresent() || (isDiamond ? global->GetDiamond() : global->GetMoney()) < count) return;
    SkinSave* skins = SkinSave::Instance();
    const SkinItemDetails& d = skinItemDetails;
    if (skins) {
        skins->cumulative_Speed_Witer += static_cast<float>(d.customerSpeed);
        skins->cumulative_Capacity_Witer += d.customerCapacity;
        skins->cumulative_Count_Witer += d.customerCount;
        skins->cumulative_Speed_Player += static_cast<float>(d.playerSpeed);
        skins->cumulative_Capacity_Player += d.playerCapacity;
        skins->cumulative_Price_Burger += d.burgerPrice;
        skins->cumulative_Price_Package += d.packagePrice;
    }
    if (WaiterManager* waiters = engine::FindObjectOfType<WaiterManager>()) {
        waiters->cumulative_Speed_Witer += static_cast<float>(d.customerSpeed);
        waiters->cumulative_Capacity_Witer += d.customerCapacity;
        waiters->cumulative_Count_Witer += d.customerCount;
        waiters->UpdateWaiterSpeed();
        waiters->UpdateWaiterCapacity();
        waiters->UpdateWaiterCount();
    }
    isBuy = true;
    isLock = true;
    Show(obj_Buttons, false);
    ShowOf(toggle_Buy, true);
    // The purchase and its bonuses go into the same save as the price.
    if (skins) skins->SaveGlobalData();
    if (isDiamond)
        HudLink::UpdateDiamondText(-count);
    else
        HudLink::UpdateEndMoney(-count);
    if (engine::Toggle* toggle = toggle_Buy.Get())
        toggle->SetIsOn(true);
    else
        OnToggleValueChanged(true);
    if (skins) skins->SaveGlobalData();
    if (SaveLoadManager* saves = SaveLoadManager::Instance()) saves->Save();
    if (SkinPanel* panel = skinPanel.Get()) panel->RefreshSkinPanel();
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayUpgradeSound();
}

void SkinItem::OnToggleValueChanged(bool isOn) {
    isSelect = isOn;
    Show(img_Selected, isOn);
    if (isOn) {
        if (SkinSave* skins = SkinSave::Instance()) skins->skinSaveIndex = index;
        if (SkinPanel* panel = skinPanel.Get()) panel->ChangedSkin(index);
    }
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
}

}  // namespace gg
