/*
 * Stores and restores the special vehicle's remaining time and its open flag under two preference
 * keys. GlobalData calls both methods, each as one step of the global load or save.
 */
#include "data/PlayerInfo.h"

#include "data/PlayerPrefsKeys.h"
#include "data/save/GlobalSaveParts.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gg {

void PlayerInfo::SaveGlobalData() {
    engine::PlayerPrefs::SetFloat(PlayerPrefsKeys::SpecialVehicleTime, specialVehicleTime);
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::IsOpenSpecialVehicle, isOpenSpecialVehicle ? 1 : 0);
}

void PlayerInfo::LoadGlobalData() {
    using engine::PlayerPrefs;
    // A missing key leaves the current value as it is, and no expiry is handled.
    if (PlayerPrefs::HasKey(PlayerPrefsKeys::SpecialVehicleTime)) {
        specialVehicleTime = PlayerPrefs::GetFloat(PlayerPrefsKeys::SpecialVehicleTime, specialVehicleTime);
        if (specialVehicleTime <= 0) RunPart(GlobalSaveParts::Installed().endExpiredSpecialVehicle);
    }
    if (PlayerPrefs::HasKey(PlayerPrefsKeys::IsOpenSpecialVehicle))
        isOpenSpecialVehicle = PlayerPrefs::GetInt(PlayerPrefsKeys::IsOpenSpecialVehicle, 0) == 1;
}

}  // namespace gg
