#pragma once
// Where carried garbage is thrown away. A bin lists itself with the scene's GarbageBinSave when it is created; the
// first bin's arrow is the guidance arrow.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace gg {

class GarbageBin : public engine::Behaviour {
public:
    /// Where thrown garbage flies to.
    engine::Ref<engine::Transform> destroyPoint;
    engine::Ref<engine::GameObject> arrow;

    void Awake() override;
};

}  // namespace gg
