#include "restaurant/save/GarbageBinSave.h"

#include "engine/core/ObjectOps.h"
#include "restaurant/furniture/GarbageBin.h"
#include "restaurant/furniture/InteractiveList.h"

namespace gg {

void GarbageBinSave::Awake() {
    Singleton<GarbageBinSave>::Awake();
    if (isDuplicate()) return;
    // Bins that woke before this list joined it in wake order; the scene's order is the one that counts.
    std::vector<engine::Ref<GarbageBin>> early = std::move(garbageBinList);
    garbageBinList.clear();
    for (GarbageBin* bin : engine::FindObjectsOfType<GarbageBin>(true)) AddBin(bin);
    for (const auto& bin : early) AddBin(bin.Get());
}

void GarbageBinSave::AddBin(GarbageBin* bin) {
    JoinList(garbageBinList, bin);
}

GarbageBin* GarbageBinSave::FirstBin() const {
    for (const auto& bin : garbageBinList)
        if (bin) return bin.Get();
    return nullptr;
}

}  // namespace gg
