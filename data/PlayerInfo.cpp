#include "data/PlayerInfo.h"

#include "actors/PlayerAnimation.h"
#include "data/PlayerPrefsKeys.h"
#include "engine/prefs/PlayerPrefs.h"
#include "restaurant/DailyResourceManager.h"

namespace gg {

void PlayerInfo::SaveGlobalData() {
    engine::PlayerPrefs::SetFloat(PlayerPrefsKeys::SpecialVehicleTime, specialVehicleTime);
    engine::PlayerPrefs::SetInt(PlayerPrefsKeys::IsOpenSpecialVehicle, isOpenSpecialVehicle ? 1 : 0);
}

void PlayerInfo::LoadGlobalData() {
    using engine::PlayerPrefs;
    if (PlayerPrefs::HasKey(PlayerPrefsKeys::SpecialVehicleTime)) {
        specialVehicleTime = PlayerPrefs::GetFloat(PlayerPrefsKeys::SpecialVehicleTime, specialVehicleTime);
        PlayerAnimation* animation = playerAnimation.Get();
        if (specialVehicleTime <= 0 && animation && animation->animLayerIndex == kSpecialVehicleLayer) {
            animation->ChangeAnimLayer(beforeSpecialVehicleIndex);
            if (DailyResourceManager* carried = DailyResourceManager::Instance()) carried->SetBurgerPointPosition();
        }
    }
    if (PlayerPrefs::HasKey(PlayerPrefsKeys::IsOpenSpecialVehicle))
        isOpenSpecialVehicle = PlayerPrefs::GetInt(PlayerPrefsKeys::IsOpenSpecialVehicle, 0) == 1;
}

}  // namespace gg
