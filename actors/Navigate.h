#pragma once
// Navigate: a test tool that walks its navigation agent to the tapped point, and the debug drawing of an agent's
// path (also used for the chasing zombies). The engine has no debug renderer, so the drawing answers its lines for
// whoever shows them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/nav/NavMeshAgent.h"

namespace gg {

class Navigate : public engine::Behaviour {
public:
    engine::Ref<engine::NavMeshAgent> agent;
    bool showPath = false;
    bool showAhead = false;

    struct DebugLine {
        engine::Vector3 from, to;
        engine::Color color;
    };

    static constexpr engine::Color kAheadColor{1, 0.92156863f, 0.015686275f, 1};

    void Start() override;
    void Update() override;

    /// The agent's path (blue segments, then the first one again in red) and its ahead ray (yellow); nothing for a
    /// path of fewer than two corners.
    static std::vector<DebugLine> DrawGizmos(const engine::NavMeshAgent* agent, bool showPath, bool showAhead);
    /// Blue segments between successive corners, then the first one in red.
    static std::vector<DebugLine> DebugDrawPath(const std::vector<engine::Vector3>& corners);
};

}  // namespace gg
