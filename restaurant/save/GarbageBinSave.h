#pragma once
// GarbageBinSave: the garbage bins of a restaurant scene in scene order, hidden ones included (a map shows its second
// bin only at a later stage, and waiters take entry 0 for burger garbage and entry 1 for ice cream). It stores
// nothing; the first bin's arrow is the one the cleaning guidance lights. It lists the scene's bins when it wakes,
// and a bin created later adds itself when it wakes.
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class GarbageBin;

class GarbageBinSave : public Singleton<GarbageBinSave> {
public:
    std::vector<engine::Ref<GarbageBin>> garbageBinList;

    void Awake() override;

    /// Appends `bin` unless it is listed already.
    void AddBin(GarbageBin* bin);
    /// The first listed bin that still exists, or null.
    GarbageBin* FirstBin() const;
};

}  // namespace gg
