/*
 * Stores a group's sorting layer as an ID that SortingLayer checks on setting; the name is looked
 * up per call, empty once that layer is dropped.
 */
#include "engine/render/SortingGroup.h"

#include "engine/render/SortingLayer.h"

namespace engine {

std::string SortingGroup::sortingLayerName() const {
    return SortingLayer::IDToName(sortingLayerID_);
}

void SortingGroup::SetSortingLayerName(const std::string& name) {
    sortingLayerID_ = SortingLayer::CheckedID(name, "SortingGroup");
}

void SortingGroup::SetSortingLayerID(int id) {
    sortingLayerID_ = SortingLayer::CheckedID(id, "SortingGroup");
}

}  // namespace engine
