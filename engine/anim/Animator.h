#pragma once
// Animator: the parameters and layer weights that drive a character's animation, with no drawing of its own. Game
// code sets bools, floats, ints and triggers and swaps controllers; tests read the values back.
//
// Rules of this stand-in (see RuntimeAnimatorController.h for declared and open controllers):
//  - Parameters are addressed by name or by the id Animator::StringToHash gives for the name.
//  - A trigger stays set until the animator consumes it: at its next evaluation (once a frame, after Update and the
//    routines, before LateUpdate) every set trigger is cleared and counted in TriggerCount(). ResetTrigger before
//    then takes it back uncounted. A disabled animator, or one on an inactive object, consumes nothing.
//  - Assigning another controller rebinds the animator: parameters go back to the new controller's defaults, layer
//    weights to its layers' defaults (base layer 1, others 0 when the controller declares none) and each layer to its
//    default state. Assigning the controller already in place changes nothing. Without a controller the animator is
//    open.
//  - Disabling the animator, or deactivating its object, rebinds it too unless keepAnimatorStateOnDisable is set
//    (so pooled characters come back with default parameters).
//  - Layer weights are kept as given (the base layer too), clamped to 0..1.
//  - Play(state) switches a layer's state at once; states advance by speed × deltaTime over their length (1 s when
//    the controller does not say).
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/RuntimeAnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimatorStateInfo {
    std::string name;
    float length = 1;
    float normalizedTime = 0;  // whole loops plus the fraction of the current one
    bool loop = true;
    bool IsName(std::string_view n) const { return name == n; }
};

class Animator : public Behaviour {
public:
    Animator() = default;
    /// A copy (Instantiate) takes the controller and settings and starts from the controller's defaults: parameter
    /// values are run-time state of the animator copied from, not part of what is copied.
    Animator(const Animator& other);

    /// A stable id for a parameter or state name (32-bit FNV-1a), the same in every run, for ids kept in fields.
    static int StringToHash(std::string_view name);

    const std::shared_ptr<RuntimeAnimatorController>& runtimeAnimatorController() const { return controller_; }
    void SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller);
    /// By name, through AnimatorControllers::Get.
    void SetRuntimeAnimatorController(std::string_view controllerName);

    float speed = 1;
    /// False by default: switching the animator or its object off rebinds it, so a pooled object starts afresh.
    bool keepAnimatorStateOnDisable = false;

    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    /// True while the trigger is set and not yet consumed.
    bool IsTriggerSet(std::string_view name) const;
    /// How many times the trigger has been consumed since the last rebind.
    int TriggerCount(std::string_view name) const;
    bool HasParameter(std::string_view name) const;

    int layerCount() const { return static_cast<int>(layers_.size()); }
    void SetLayerWeight(int layer, float weight);
    /// 0 for a layer that does not exist.
    float GetLayerWeight(int layer) const;

    /// Switches `layer` (-1: the base layer) to `stateName` at `normalizedTime`.
    void Play(std::string_view stateName, int layer = -1, float normalizedTime = 0);
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;

    /// Parameters, weights and states back to the controller's defaults.
    void Rebind();

    void OnEnable() override;
    void OnDisable() override;

    /// Called by the animation system once a frame with the scaled frame time.
    void Evaluate(float dt);

private:
    struct Parameter {
        AnimatorControllerParameterType type;
        float f = 0;
        int i = 0;
        bool b = false;
        int consumed = 0;  // triggers only
    };
    struct Layer {
        float weight = 0;
        AnimatorStateInfo state;
    };
    Parameter* Access(std::string_view name, AnimatorControllerParameterType type, bool forWrite);
    const Parameter* Read(std::string_view name, AnimatorControllerParameterType type) const;
    Layer* LayerAt(int layer, bool grow);
    bool IsOpen() const { return !controller_ || controller_->open; }
    void WarnOnce(const std::string& message) const;

    std::shared_ptr<RuntimeAnimatorController> controller_;
    std::map<std::string, Parameter, std::less<>> parameters_;
    // Whether a trigger may be set (stale true is harmless): most evaluations have none to consume, and walking the
    // parameters' map every frame for each animator was a frame cost of its own.
    bool triggersSet_ = false;
    std::vector<Layer> layers_{Layer{1.0f, {}}};
};

}  // namespace engine
