/*
 * Compares the purse before and after a charge, because the charge callbacks return nothing that
 * could report a refusal. ChargeMoney() and ChargeDiamonds() only pick the purse and the HUD call
 * that lowers it; Charge() does the checking for both.
 */
#include "progression/PanelCharge.h"

#include "core/HudLink.h"
#include "data/GlobalData.h"
#include "engine/platform/Log.h"

namespace gg::panel_charge {

int Held(Purse purse) {
    GlobalData* global = GlobalData::Instance();
    if (!global) return 0;
    return purse == Purse::Money ? global->GetMoney() : global->GetDiamond();
}

bool Charge(Purse purse, int price, const std::function<void(int)>& charge) {
    if (price <= 0) return true;
    const int before = Held(purse);
    const char* what = purse == Purse::Money ? "money" : "diamonds";
    if (before < price) {
        engine::Log::Info("PanelCharge: {} {} asked, {} held; nothing bought", price, what, before);
        return false;
    }
    if (charge) charge(-price);
    // With 100 held and a price of 30, exactly 70 must remain; an empty `charge` leaves 100 and so
    // fails here.
    if (Held(purse) != before - price) {
        engine::Log::Warn("PanelCharge: the charge of {} {} was refused; nothing bought", price, what);
        return false;
    }
    return true;
}

bool ChargeMoney(int price) {
    return Charge(Purse::Money, price, [](int v) { HudLink::UpdateEndMoney(v); });
}

bool ChargeDiamonds(int price) {
    return Charge(Purse::Diamonds, price, [](int v) { HudLink::UpdateDiamondText(v); });
}

}  // namespace gg::panel_charge
