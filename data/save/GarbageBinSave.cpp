/*
 * Keeps the scene's garbage bins and finds the first live one, passing over entries whose bin was
 * destroyed.
 */
#include "data/save/GarbageBinSave.h"

#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/furniture/InteractiveList.h"

namespace gg {

void GarbageBinSave::AddBin(GarbageBin* bin) {
    JoinList(garbageBinList, bin);
}

GarbageBin* GarbageBinSave::FirstBin() const {
    for (const auto& bin : garbageBinList)
        if (bin) return bin.Get();
    return nullptr;
}

}  // namespace gg
