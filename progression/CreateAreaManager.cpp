/*
 * Holds the stage table of one map and adds the garbage bins to what the base class does when a
 * stage opens. SetAreaActive runs the base step first, then looks the bins up afresh in the scene,
 * so no bin pointer is kept between calls.
 */
#include "progression/CreateAreaManager.h"

#include "engine/core/ObjectOps.h"
#include "restaurant/furniture/GarbageBin.h"

namespace gg {

namespace {

// The scene's garbage bins in scene order, inactive ones included (bin 1 stays hidden until its stage).
engine::GameObject* GarbageBinObject(int index) {
    const std::vector<GarbageBin*> bins = engine::FindObjectsOfType<GarbageBin>(true);
    if (index < 0 || index >= static_cast<int>(bins.size())) return nullptr;
    return bins[static_cast<std::size_t>(index)]->gameObject();
}

}  // namespace

const AreaStageTable& CreateAreaManager::Stages() {
    // Built on the first call, so it is ready whenever a constructor asks for it.
    static const AreaStageTable table = {{
        {{0, 1, 2, 3, 4, 5}, 1},
        {{1, 2, 3, 4, 5}, 1},
        {{4, 5, 6, 7, 8, 9}, 1},
        {{6, 7, 8, 9}, 2},
        {{10, 11, 12}, 2},
        {{13, 14}, 3},
        {{15, 16}, 4},
        {{15, 17}, 4},
        {{15, 18}, 4},
        {{}, 4},
    }};
    return table;
}

CreateAreaManager::CreateAreaManager() : AreaManagerBase(Stages()) {}

void CreateAreaManager::ShowGarbageBin(int index) {
    if (engine::GameObject* bin = GarbageBinObject(index)) bin->SetActive(true);
}

void CreateAreaManager::SetAreaActive(int index) {
    AreaManagerBase::SetAreaActive(index);
    // A negative index still reaches the base class but shows no bin.
    if (index < 0) return;
    ShowGarbageBin(0);
    // Tested as a range, so opening stage 8 directly shows both bins without passing through 7.
    if (index >= 7) ShowGarbageBin(1);
}

}  // namespace gg
