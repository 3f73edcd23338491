/*
 * Draws an upgrade row and carries out its purchases. `Open` and `Init` wire the same click
 * handlers but draw differently: `Open` shows pips and live prices, `Init` the first-use display.
 * A click goes to `Buy`, which takes the free level or charges for one, raises `level`, lets the
 * owning panel apply the effect and then redraws. Prices depend on `level` and on
 * `baseMoneyPercent`, which must be set for the current map before a price is read.
 */
#include "progression/OffIceItem.h"

#include "core/HudLink.h"
#include "data/AppConfig.h"
#include "data/MultilingualConfig.h"
#include "data/StringUtils.h"
#include "engine/platform/Log.h"
#include "progression/DistrictUpgradeData.h"
#include "progression/OfficePanelBase.h"
#include "progression/PanelCharge.h"

namespace gg {

namespace {

// The fallback is static because the function returns a reference, which must outlive the call.
const std::string& Sprite(const std::vector<std::string>& list, std::size_t i) {
    static const std::string none;
    return i < list.size() ? list[i] : none;
}

void SetButtonLook(engine::Button* button, const std::string& sprite, bool enabled) {
    if (!button) return;
    if (auto* image = button->GetComponent<engine::Image>()) image->sprite = sprite;
    button->interactable = enabled;
}

void SetShown(engine::Component* c, bool show) {
    if (c) c->gameObject()->SetActive(show);
}

// Despite the name this is a plain factor, not a percentage: a list price of 200 costs 200 × 5 =
// 1000 on the hamburger map. Without a config the factor is 1.
int MapMoneyPercent() {
    const AppConfig* config = AppConfig::Instance();
    if (!config) return 1;
    if (config->isMap_Hospital) return 1;
    if (config->isMap_Hamburger) return 5;
    if (config->isMap_Factory) return 10;
    return 1;
}

}  // namespace

// `level` counts levels already bought, so it is also the list position of the next one: at level
// 0 the first entry is read.
int OffIceItem::MoneyPrice() const {
    const DistrictUpgradeData* data = districtUpgradeData.Get();
    return data ? data->GetMoneyUpgradeData(level) * baseMoneyPercent : 0;
}

// Diamond prices are the same on each map; the factor applies to money only.
int OffIceItem::DiamondPrice() const {
    const DistrictUpgradeData* data = districtUpgradeData.Get();
    return data ? data->GetDiamondUpgradeData(level) : 0;
}

// Wiring the money button comes first because it also sets the map factor that `SetButton` needs
// for its price.
void OffIceItem::Open() {
    SetMoneyButtonOnClick();
    SetDiamondButtonOnClick();
    SetLevels();
    SetButton();
}

void OffIceItem::Init() {
    SetMoneyButtonOnClick();
    SetDiamondButtonOnClick();
    SetInitLevels();
    SetInitButton();
}

// Only `level` is cleared; `isFirst` keeps its value and decides which display `Init` draws.
void OffIceItem::ReSet() {
    level = 0;
    Init();
}

void OffIceItem::Refresh() {
    SetLevels();
    SetButton();
}

void OffIceItem::SetMoneyButtonOnClick() {
    baseMoneyPercent = MapMoneyPercent();
    if (engine::Button* button = btn_Money.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { Buy(false); });
    }
}

void OffIceItem::SetDiamondButtonOnClick() {
    if (engine::Button* button = btn_Diamond.Get()) {
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { Buy(true); });
    }
}

// Pip `i` is filled while `i < level`, so level 3 fills pips 0, 1 and 2.
void OffIceItem::SetLevels() {
    for (std::size_t i = 0; i < levelItemList.size(); ++i)
        if (engine::Image* pip = levelItemList[i].Get())
            pip->sprite = Sprite(levelItemSpriteList, static_cast<int>(i) < level ? 1 : 0);
}

void OffIceItem::SetInitLevels() {
    for (const auto& ref : levelItemList)
        if (engine::Image* pip = ref.Get()) pip->sprite = Sprite(levelItemSpriteList, 0);
}

// The key is ignored when hiding, which is why callers then pass an empty one.
void OffIceItem::SetLabel(const engine::Ref<MultilingualConfig>& label, bool show, const std::string& key) const {
    MultilingualConfig* text = label.Get();
    if (!text) return;
    text->gameObject()->SetActive(show);
    if (show) text->ChangeKey(key, "LanguageTable");
}

void OffIceItem::SetButton() {
    ShowButtonTip(false);
    // Prices are read only below the top level, since the lists have no entry for level 5. A
    // balance equal to the price is enough, and each currency enables its own button.
    if (level < kMaxLevel) {
        const int money = MoneyPrice();
        const int diamonds = DiamondPrice();
        SetLabel(mult_Money, false, {});
        SetShown(text_Money.Get(), true);
        if (engine::Text* text = text_Money.Get()) text->text = DataCollection::StringUtils::FormatCurrency(money, 1);
        const bool moneyOk = panel_charge::Held(panel_charge::Purse::Money) >= money;
        SetButtonLook(btn_Money.Get(), Sprite(ButtonImages, moneyOk ? 2 : 0), moneyOk);
        SetLabel(mult_Diamond, false, {});
        SetShown(text_Diamond.Get(), true);
        if (engine::Text* text = text_Diamond.Get()) text->text = std::to_string(diamonds);
        const bool diamondOk = panel_charge::Held(panel_charge::Purse::Diamonds) >= diamonds;
        SetButtonLook(btn_Diamond.Get(), Sprite(ButtonImages, diamondOk ? 1 : 0), diamondOk);
        return;
    }
    SetShown(text_Money.Get(), false);
    SetShown(text_Diamond.Get(), false);
    SetLabel(mult_Money, true, "1005");
    SetLabel(mult_Diamond, true, "1005");
    SetButtonLook(btn_Money.Get(), Sprite(ButtonImages, 0), false);
    SetButtonLook(btn_Diamond.Get(), Sprite(ButtonImages, 0), false);
}

// With a free level waiting, both buttons are enabled without a balance check, because `Buy` will
// not charge. Otherwise both stay disabled until `SetButton` runs.
void OffIceItem::SetInitButton() {
    if (isFirst) {
        SetButtonLook(btn_Money.Get(), Sprite(ButtonImages, 2), true);
        SetButtonLook(btn_Diamond.Get(), Sprite(ButtonImages, 1), true);
        SetShown(text_Money.Get(), false);
        SetShown(text_Diamond.Get(), false);
        SetLabel(mult_Money, true, "1008");
        SetLabel(mult_Diamond, true, "1008");
    } else {
        SetButtonLook(btn_Money.Get(), Sprite(ButtonImages, 0), false);
        SetButtonLook(btn_Diamond.Get(), Sprite(ButtonImages, 0), false);
        SetShown(text_Money.Get(), true);
        SetShown(text_Diamond.Get(), true);
        SetLabel(mult_Money, false, {});
        SetLabel(mult_Diamond, false, {});
        if (engine::Text* text = text_Money.Get())
            text->text = DataCollection::StringUtils::FormatCurrency(MoneyPrice(), 1);
    }
    ShowButtonTip(true);
}

// The tip belongs to the panel, not the row, so the last row drawn decides whether it shows.
void OffIceItem::ShowButtonTip(bool show) const {
    const OfficePanelBase* panel = owner.Get();
    if (engine::GameObject* tip = panel ? panel->buttonTip.Get() : nullptr) tip->SetActive(show);
}

void OffIceItem::Buy(bool withDiamonds) {
    if (level >= kMaxLevel) return;
    // Either button uses up the free level; the currency plays no part in it.
    if (isFirst) {
        isFirst = false;
    } else {
        // The factor is read again so that the charge fits the map at the moment of the click. At
        // level 2 with a list price of 300 and factor 10, the charge is 3000.
        baseMoneyPercent = MapMoneyPercent();
        const bool paid =
            withDiamonds ? panel_charge::ChargeDiamonds(DiamondPrice()) : panel_charge::ChargeMoney(MoneyPrice());
        if (!paid) {
            Refresh();
            return;
        }
    }
    // Raised before `ApplyUpgrade`, so the panel finds the new level when it applies the effect.
    level += 1;
    OfficePanelBase* panel = owner.Get();
    if (panel) panel->ApplyUpgrade(index);
    HudLink::PlaySound("Upgrade");
    // The whole panel is redrawn because the payment also changes what the other rows can afford;
    // a row without an owner redraws just itself.
    if (panel)
        panel->Refresh();
    else
        Refresh();
}

}  // namespace gg
