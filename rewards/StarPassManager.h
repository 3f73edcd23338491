#pragma once
// The star-pass panel's manager.
//
// Only what the star-pass table needs for now: the three column lists that the table builds, and the panel build
// that runs once the table is in (which, until the panel exists, only notes what it was given).
#include <cstddef>
#include <vector>

#include "data/records/StarPassInfoData.h"
#include "engine/core/Component.h"

namespace gg {

class StarPassManager : public engine::Behaviour {
public:
    std::vector<StarPassInfoData> starPassLeftDataList;    // free column
    std::vector<StarPassInfoData> starPassMiddleDataList;  // middle pass
    std::vector<StarPassInfoData> starPassRightDataList;   // right pass

    /// Builds the panel's columns, one row per entry of the left list.
    void InitStarPassList();

    // What the panel builds have seen so far (until the panel exists).
    int initStarPassListCount = 0;
    std::size_t entriesAtLastInit = 0;
};

}  // namespace gg
