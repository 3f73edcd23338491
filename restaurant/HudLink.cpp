/*
 * Sends collected money to exactly one receiver: the HUD's handler if installed, otherwise
 * GlobalData, with a warning when neither exists.
 */
#include "restaurant/HudLink.h"

#include "data/GlobalData.h"
#include "engine/platform/Log.h"

namespace gg {

void HudLink::UpdateMoneyText(int value) {
    if (updateMoneyText) {
        updateMoneyText(value);
        return;
    }
    if (GlobalData* global = GlobalData::Instance())
        global->SetMoney(value);
    else
        engine::Log::Warn("[HudLink] {} money collected with neither HUD nor global data", value);
}

}  // namespace gg
