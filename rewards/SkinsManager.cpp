/*
 * Resolves a list number and an entry to a skeleton asset and rebuilds a character's skeleton from
 * it. Both ways in end in ChangeSkinWithIndex, the random one after choosing an index, so the
 * checks and the swap exist once.
 */
#include "rewards/SkinsManager.h"

#include "engine/anim/SkeletonRenderer.h"
#include "engine/platform/Log.h"
#include "engine/time/Random.h"
#include "restaurant/DailyResourceManager.h"

namespace gg {

// The result points at the manager's own list, so it is valid only while the manager lives.
const SkinsManager::SkinList* SkinsManager::GetSkinsList(int skinIndex) const {
    switch (skinIndex) {
        case kPlayerList:
            return &playerSkins;
        case kCustomerList:
            return &customerSkins;
        case kCasherList:
            return &casherSkins;
        default:
            return nullptr;
    }
}

void SkinsManager::ChangeSkinWithIndex(engine::Component* skeleton, int skinsListIndex, int index) {
    const SkinList* list = GetSkinsList(skinsListIndex);
    if (!list) {
        engine::Log::Warn("SkinsManager: no skin list {}", skinsListIndex);
        return;
    }
    // An empty entry counts as missing. This check precedes the null-skeleton exit, so a wrong
    // index is logged even when there is no character yet.
    if (index < 0 || static_cast<std::size_t>(index) >= list->size() || !(*list)[static_cast<std::size_t>(index)]) {
        engine::Log::Warn("SkinsManager: list {} has no skin {}", skinsListIndex, index);
        return;
    }
    // No character yet (the global load runs on the start menu too): it is dressed when it is built.
    if (!skeleton) return;
    auto* renderer = dynamic_cast<engine::SkeletonRenderer*>(skeleton);
    if (!renderer) {
        engine::Log::Warn("SkinsManager: '{}' is no skeleton to dress in skin {} of list {}", skeleton->name(), index,
                          skinsListIndex);
        return;
    }
    // The asset has to be set before Initialize, which builds the skeleton from it.
    renderer->skeletonDataAsset = (*list)[static_cast<std::size_t>(index)];
    renderer->Initialize(true);
    // Runs after a swap from any of the three lists, once the new skeleton is in place.
    if (DailyResourceManager* carried = DailyResourceManager::Instance())
        carried->AfterChangeSkinReSetBurgerPointPosition();
}

void SkinsManager::ChangeSkinRangeIndex(engine::Component* skeleton, int skinsListIndex, bool isChangeListCount,
                                        int changeListCount) {
    const SkinList* list = GetSkinsList(skinsListIndex);
    const int size = list ? static_cast<int>(list->size()) : 0;
    // With 7 entries and 2 held back, count is 5 and the draw covers entries 0 to 4. A negative
    // changeListCount would make count exceed size, which the next check rejects.
    const int count = size - (isChangeListCount ? changeListCount : 0);
    // More entries held back than the list has leaves nothing to draw from.
    if (count <= 0 || count > size) {
        engine::Log::Warn("SkinsManager: no skins to draw from in list {} ({} of {} held back)", skinsListIndex,
                          isChangeListCount ? changeListCount : 0, size);
        return;
    }
    ChangeSkinWithIndex(skeleton, skinsListIndex, engine::Random::Range(0, count));
}

}  // namespace gg
