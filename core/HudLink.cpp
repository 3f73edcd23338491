/*
 * Routes the static HUD calls to the installed object, or to a plain IHud whose defaults stand in
 * when none is installed.
 */
#include "core/HudLink.h"

#include <algorithm>

#include "data/GlobalData.h"
#include "engine/platform/Log.h"

namespace gg {

void IHud::UpdateMoneyText(int value) {
    HudLink::UpdateMoneyTextWithoutHud(value);
}

// Keeps a bare pointer and deletes nothing: the caller owns the HUD and must replace or reset it
// before destroying it.
IHud* HudLink::Install(IHud* hud) {
    IHud* previous = installed_;
    installed_ = hud;
    return previous;
}

IHud& HudLink::Current() {
    static IHud none;
    return installed_ ? *installed_ : none;
}

int HudLink::StarLevel() {
    // Raises a HUD's 0 or negative level to 1.
    return std::max(1, Current().CurrentStartLevel());
}

void HudLink::UpdateMoneyTextWithoutHud(int value) {
    if (GlobalData* global = GlobalData::Instance())
        global->SetMoney(value);
    else
        engine::Log::Warn("[HudLink] {} money collected with neither HUD nor global data", value);
}

}  // namespace gg
