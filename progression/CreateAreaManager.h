#pragma once
// The hamburger map's area controller. Besides the areas and decorations it shows the map's garbage bins as the
// floor grows: bin 0 from stage 0, bin 1 from stage 7. Bins are only shown here, never hidden.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "progression/AreaManagerBase.h"

namespace gg {

class CreateAreaManager : public AreaManagerBase {
public:
    CreateAreaManager();

    /// Effect objects the guided start switches on when a stage opens.
    std::vector<engine::Ref<engine::GameObject>> particleFire;

    void SetAreaActive(int index) override;
    /// Shows temporary decoration `index` when the list has it.
    void SetTemporaryAppearanceListActive(int index) { ShowTemporaryAppearance(index); }

    /// Shows garbage bin `index` of the scene's bins, when there is one.
    static void ShowGarbageBin(int index);

    static const AreaStageTable& Stages();
};

}  // namespace gg
