/*
 * After the rows load, runs InstituteInit on ResourceData if an instance exists.
 */
#include "data/config/AttributeNameConfig.h"

#include "equipment/ResourceData.h"

namespace gg {

void AttributeNameConfig::AfterConfigLoaded() {
    if (ResourceData* store = ResourceData::Instance()) store->InstituteInit();
}

}  // namespace gg
