#pragma once
// GarbageBinSave: the garbage bins of a restaurant scene, in the order they were created. It stores nothing; the
// first bin's arrow is the one the cleaning guidance lights. Bins add themselves when they are created.
#include <vector>

#include "core/Singleton.h"
#include "engine/core/Ref.h"

namespace gg {

class GarbageBin;

class GarbageBinSave : public Singleton<GarbageBinSave> {
public:
    std::vector<engine::Ref<GarbageBin>> garbageBinList;

    /// Appends `bin` unless it is listed already.
    void AddBin(GarbageBin* bin);
    /// The first listed bin that still exists, or null.
    GarbageBin* FirstBin() const;
};

}  // namespace gg
