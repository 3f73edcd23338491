#pragma once
// RuntimeAnimatorController: what an Animator runs. The states and transitions behind a controller are art; the code
// sees only its name, parameters, layers and state names. A controller is either
//  - declared (registered with its parameters, layers and states): setting a parameter it lacks, or one of another
//    type, is refused with a warning, so a misspelt name shows at once instead of doing nothing; or
//  - open (only a name): parameters come into being on first use, and any layer index is accepted.
// AnimatorControllers::Get answers a registered controller, else an open one of that name (kept, so two asks give
// the same controller).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AnimatorControllerParameterType { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Bool;
    float defaultFloat = 0;
    int defaultInt = 0;
    bool defaultBool = false;
};

struct AnimatorControllerLayer {
    std::string name;
    float defaultWeight = 0;   // layer 0 is the base layer; a controller without layers weights it 1
    std::string defaultState;  // the state the layer starts in
};

struct AnimatorState {
    std::string name;
    int layer = 0;
    float length = 1;  // seconds at speed 1
    bool loop = true;
};

class RuntimeAnimatorController {
public:
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;
    std::vector<AnimatorState> states;
    /// False for a controller registered with its parameters and layers.
    bool open = true;

    const AnimatorControllerParameter* FindParameter(std::string_view parameter) const;
    const AnimatorState* FindState(std::string_view state, int layer) const;
};

class AnimatorControllers {
public:
    /// Registers a declared controller (open is set false); a name registered twice keeps the last.
    static std::shared_ptr<RuntimeAnimatorController> Register(RuntimeAnimatorController controller);
    static std::shared_ptr<RuntimeAnimatorController> Get(std::string_view name);
    static void Clear();
};

}  // namespace engine
