#pragma once
// The skin registry: the skeleton data assets the player, the customers and the cashiers can wear, and the swap that
// dresses a character's skeleton in one of them. Swapping rebuilds the skeleton from the new data (and so its look)
// and re-lays the player's carried stack, whose slots depend on the worn skin.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "engine/anim/SkeletonData.h"

namespace engine {
class Component;
}

namespace gg {

class SkinsManager : public Singleton<SkinsManager> {
public:
    using SkinList = std::vector<std::shared_ptr<engine::SkeletonDataAsset>>;

    /// List 0: the player's skins, by skin number.
    SkinList playerSkins;
    /// List 1: five normal customers, then the VIP, then the big eater.
    SkinList customerSkins;
    /// List 2: the cashiers' looks.
    SkinList casherSkins;

    static constexpr int kPlayerList = 0;
    static constexpr int kCustomerList = 1;
    static constexpr int kCasherList = 2;

    /// Dresses `skeleton` (a skeletal-animation component) in entry `index` of list `skinsListIndex` and re-lays the
    /// carried stack. An unknown list or entry, or a component that is no skeleton, is logged and changes nothing.
    void ChangeSkinWithIndex(engine::Component* skeleton, int skinsListIndex, int index);
    /// Dresses `skeleton` in a random entry of the list's first (size − `changeListCount`) entries, or of the whole
    /// list when `isChangeListCount` is false; a range left empty leaves the skeleton as it is.
    void ChangeSkinRangeIndex(engine::Component* skeleton, int skinsListIndex, bool isChangeListCount,
                              int changeListCount);
    /// List 0, 1 or 2; null for any other number.
    const SkinList* GetSkinsList(int skinIndex) const;
};

}  // namespace gg
