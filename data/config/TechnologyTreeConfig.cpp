/*
 * Hands over to ResourceData's technology-tree setup, or does nothing when Instance() gives null.
 */
#include "data/config/TechnologyTreeConfig.h"

#include "equipment/ResourceData.h"

namespace gg {

void TechnologyTreeConfig::AfterConfigLoaded() {
    if (ResourceData* store = ResourceData::Instance()) store->TechnologyTreeInit();
}

}  // namespace gg
