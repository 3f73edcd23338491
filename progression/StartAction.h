#pragma once
// StartAction: the guided-start step that sits on a build panel. Once the panel is paid it runs the step of its
// kind (reveal the next panels or furniture, raise the map's area, switch a feature on, move the camera, change the
// tip line, hand a camera target to the furniture upgrade panel) and removes its panel for good.
//
// A step is first written down as a plan (what each numbered callback does, in words and as code) and then run as
// one action sequence. The sequence is bound to the scene's object registry, not to the panel: the panel is destroyed
// at once, and delayed parts of the step (the door's "after 2 s") must still run.
#include <functional>
#include <string>
#include <vector>

#include "data/LookAtStatus.h"
#include "engine/core/Component.h"

namespace gg {

class StartAction : public engine::Behaviour {
public:
    bool isLookAt = false;
    LookAtStatus lookAtStatus = LookAtStatus::None;
    /// The object to reveal and usually to visit with the camera.
    std::string lookAtObjectName;
    /// A second object to reveal.
    std::string setActiveObj;

    /// One thing a step does: its words (for the log and for checks) and its code.
    struct Op {
        std::string text;
        std::function<void()> run;
    };
    using Ops = std::vector<Op>;
    /// One numbered callback of the step; `delay` seconds are waited before it.
    struct Callback {
        float delay = 0;
        Ops ops;
    };
    struct Plan {
        /// Analytics event sent before the sequence starts, and after it was started.
        std::string eventBefore;
        std::vector<Callback> callbacks;
        std::string eventAfter;
        /// "1) show S, show L; 2) visit L" and so on; empty for a kind without a step.
        std::string Describe() const;
    };

    void StartLookAt(bool isStart);
    /// Runs the step of `status`, then removes the panel that carries this step.
    void CheckLookAtObj(LookAtStatus status);

    /// The step of `status` for reveal names `s` and `l` in restaurant `sceneIndex` (1 hospital, 2 hamburger,
    /// 3 factory); no callbacks for None and values outside 1 to 123.
    static Plan PlanFor(LookAtStatus status, const std::string& s, const std::string& l, int sceneIndex);
    /// Runs a plan: the events, and the callbacks as one sequence bound to the registry (or to nothing).
    static void Run(const Plan& plan);
};

}  // namespace gg
