#pragma once
// The hospital's area content: ten floor areas in opening order, eleven temporary decorations, the `special` object,
// eight stage-opening effects and the door parent, as placeholder sprites on the floor x in [-7.5, 7.5],
// y in [-5.5, 5.5]. The controller applies stage 0 at its first frame.
#include "engine/core/Transform.h"

namespace gg {

class HospitalArea;

/// Builds "HospitalArea" (under `parent` when given) with its lists filled. Answers the controller.
HospitalArea* BuildHospitalAreas(engine::Transform* parent = nullptr);

}  // namespace gg
