#include "restaurant/furniture/GarbageBin.h"

#include "engine/core/ObjectOps.h"
#include "engine/platform/Log.h"
#include "restaurant/save/GarbageBinSave.h"

namespace gg {

void GarbageBin::Awake() {
    // The list may be built in the same pass as the bin and not be awake yet, so it is looked for, not asked.
    GarbageBinSave* bins = GarbageBinSave::Instance();
    if (!bins) bins = engine::FindObjectOfType<GarbageBinSave>(true);
    if (bins)
        bins->AddBin(this);
    else
        engine::Log::Warn("[GarbageBin] {} has no bin list to join", name());
}

}  // namespace gg
