#pragma once
// The maps' area content, as placeholder sprites on the floor x in [-7.5, 7.5], y in [-5.5, 5.5]: ten floor areas in
// opening order, the temporary decorations each map's stage table names, and the stage-opening effects. The
// hospital adds its `special` object and the door parent. Each controller applies stage 0 at its first frame.
#include "engine/core/Transform.h"

namespace gg {

class HospitalArea;
class CreateAreaManager;
class FactoryArea;

/// Builds "HospitalArea" (under `parent` when given): ten areas, eleven decorations, `special`, eight effects.
HospitalArea* BuildHospitalAreas(engine::Transform* parent = nullptr);
/// Builds "HamburgerArea": ten areas, nineteen decorations and seven effects.
CreateAreaManager* BuildHamburgerAreas(engine::Transform* parent = nullptr);
/// Builds "FactoryArea": ten areas and thirteen decorations.
FactoryArea* BuildFactoryAreas(engine::Transform* parent = nullptr);

}  // namespace gg
