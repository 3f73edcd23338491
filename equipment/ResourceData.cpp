#include "equipment/ResourceData.h"

#include <algorithm>

#include "data/config/AttributeNameConfig.h"
#include "data/config/TechnologyTreeConfig.h"

namespace gg {

void ResourceData::Awake() {
    Singleton::Awake();
    AttributeNameConfig::WhenLoaded(this, [this] { totalInstituteAttributeList.Init(); });
    TechnologyTreeConfig::WhenLoaded(this, [this] { TechnologyTreeInit(); });
}

namespace {
void AddOnce(std::vector<std::shared_ptr<TechnologyTree>>& list, const std::shared_ptr<TechnologyTree>& node) {
    const bool held = std::any_of(list.begin(), list.end(), [&](const auto& n) { return n->ID == node->ID; });
    if (!held) list.push_back(node);
}
}  // namespace

void ResourceData::TechnologyTreeInit() {
    technologyTreeList.clear();
    normalTechnologyTrees.clear();
    specialTechnologyTrees.clear();
    for (const auto& node : TechnologyTreeConfig::StoredRows()) {
        technologyTreeList.push_back(node);
        AddOnce(node->Type == 0 ? normalTechnologyTrees : specialTechnologyTrees, node);
    }
}

}  // namespace gg
