/*
 * Saves and restores three separate pieces of player state: the skeleton object's local scale, the
 * resource manager's isFirstClean and the arrow's isOpenArrowPointing. Each piece is looked up at
 * the moment of use, and an absent one is skipped without affecting the other two. The scene is
 * not tested, so an entry is written even when none of the pieces exist, holding defaults.
 */
#include "actors/save/PlayerSave.h"

#include <cmath>

#include "actors/ArrowRotation.h"
#include "actors/PlayerController.h"
#include "data/PlayerInfo.h"
#include "data/save/DataGUID.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "restaurant/DailyResourceManager.h"

namespace gg {

namespace {
constexpr float kZeroScaleTolerance = 0.00001f;

engine::GameObject* SkeletonObject() {
    const PlayerInfo* info = PlayerInfo::Instance();
    return info ? info->playerSkeletonObj.Get() : nullptr;
}

ArrowRotation* GuidanceArrow() {
    const PlayerController* player = PlayerController::Instance();
    return player ? player->arrowRotation.Get() : nullptr;
}

// Every axis must be near zero, whatever its sign: (0, 0, 0) counts as zero, while (-1, 1, 1) and
// (0, 1, 1) do not.
bool IsZero(const SerializableVector3& v) {
    return std::fabs(v.x) < kZeroScaleTolerance && std::fabs(v.y) < kZeroScaleTolerance &&
           std::fabs(v.z) < kZeroScaleTolerance;
}
}  // namespace

std::string PlayerSave::GUID() const {
    const DataGUID* id = GetComponent<DataGUID>();
    return SceneGUID(id ? id->guid : std::string());
}

GameSaveData PlayerSave::GenerateSaveData() {
    GameSaveData data;
    DataCollection::PlayerDataDetails details;
    // Without a skeleton PlayerScale keeps its default, and RestoreData skips a scale that is
    // unset or zero.
    if (const engine::GameObject* skeleton = SkeletonObject())
        details.PlayerScale = SerializableVector3(skeleton->transform()->localScale());
    if (const DailyResourceManager* resources = DailyResourceManager::Instance())
        details.dailyResourceIsFirstClean = resources->isFirstClean;
    if (const ArrowRotation* arrow = GuidanceArrow()) details.isOpenArrowPointing = arrow->isOpenArrowPointing;
    data.playerDataDict.emplace();
    (*data.playerDataDict)[GUID()] = details;
    return data;
}

void PlayerSave::RestoreData(const GameSaveData& saveData) {
    if (!saveData.playerDataDict) return;
    const auto found = saveData.playerDataDict->find(GUID());
    if (found == saveData.playerDataDict->end()) return;
    const DataCollection::PlayerDataDetails& stored = found->second;
    if (engine::GameObject* skeleton = SkeletonObject(); skeleton && stored.PlayerScale && !IsZero(*stored.PlayerScale))
        skeleton->transform()->SetLocalScale(stored.PlayerScale->ToVector3());
    if (DailyResourceManager* resources = DailyResourceManager::Instance())
        resources->isFirstClean = stored.dailyResourceIsFirstClean;
    if (ArrowRotation* arrow = GuidanceArrow()) arrow->isOpenArrowPointing = stored.isOpenArrowPointing;
}

}  // namespace gg
