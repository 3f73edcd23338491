#pragma once
// SortingGroup: the renderers of this object and its children sort as one unit, placed among the others by the
// group's own layer and order; inside, they sort among themselves as usual. Groups nest.
#include <string>

#include "engine/core/Component.h"

namespace engine {

class SortingGroup : public Behaviour {
public:
    int sortingOrder = 0;

    std::string sortingLayerName() const;
    /// An unknown name selects "Default", with a logged warning.
    void SetSortingLayerName(const std::string& name);
    int sortingLayerID() const { return sortingLayerID_; }
    void SetSortingLayerID(int id);

private:
    int sortingLayerID_ = 0;
};

}  // namespace engine
