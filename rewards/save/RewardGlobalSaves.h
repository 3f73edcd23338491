#pragma once
// The global saves of the treasure hunt's chests ("TreasureManagerDataDetails") and the seven-day sign-in board
// ("SevenDayRewardDataDetails"), and the skin list's and the player's side of the skin save. Each finds its panel
// in the loaded scenes (kept until it is destroyed) and does nothing without one; a load without its key leaves the
// live state.
#include "data/save/SaveRecords.h"

namespace gg {

class SignInManager;
class SkinSave;
class TreasureManager;

namespace RewardGlobalSaves {

/// The treasure hunt's and the sign-in board's managers in the loaded scenes, active or not; null when there is none.
TreasureManager* Treasure();
SignInManager* SignInBoard();

void SaveTreasureHunt();
void LoadTreasureHunt();
void SaveSignIn();
/// Ends with the board's CheckAllRewardIsGet(), stored or not.
void LoadSignIn();

/// Each skin's flags and advert count in list order, and the player's animation layer, into `record`.
void SkinsFromScene(const SkinSave& skins, DataCollection::SkinSaveDataDetails& record);
/// The stored flags onto each skin by its own index, the player's speed bonus, animation layer and worn skin.
void SkinsToScene(const SkinSave& skins);

}  // namespace RewardGlobalSaves

}  // namespace gg
