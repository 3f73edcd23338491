#pragma once
// The factory map's area controller: areas and temporary decorations only.
#include "progression/AreaManagerBase.h"

namespace gg {

class FactoryArea : public AreaManagerBase {
public:
    FactoryArea();

    /// Shows temporary decoration `index` when the list has it.
    void SetTemporaryAppearanceActive(int index) { ShowTemporaryAppearance(index); }

    static const AreaStageTable& Stages();
};

}  // namespace gg
