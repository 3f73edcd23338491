/*
 * Holds an animator's run-time state: named parameters and, for each layer, a weight and the state
 * it plays. Rebind builds all of it from the controller's defaults, the setters and Play change
 * it, and Evaluate uses up the triggers and moves state time forward. The id overloads turn a hash
 * back into its name and call the name overloads, so an id works only after StringToHash has seen
 * that name. When IsOpen() holds, unknown parameters and layers are created on write instead of
 * refused.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "engine/anim/AnimationSystem.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
// One table shared by all animators. A function-local static is built on first use, so hashing a
// name during static initialisation works too.
std::unordered_map<int, std::string>& HashNames() {
    static std::unordered_map<int, std::string> names;
    return names;
}

// The pointer stays good while names are added, because an unordered_map does not move its
// elements when it grows.
const std::string* NameOf(int id) {
    auto& names = HashNames();
    auto it = names.find(id);
    return it == names.end() ? nullptr : &it->second;
}

const char* TypeName(AnimatorControllerParameterType t) {
    switch (t) {
        case AnimatorControllerParameterType::Float:
            return "Float";
        case AnimatorControllerParameterType::Int:
            return "Int";
        case AnimatorControllerParameterType::Bool:
            return "Bool";
        case AnimatorControllerParameterType::Trigger:
            return "Trigger";
    }
    return "?";
}

// The allowance goes one way only: a bool parameter cannot be used as a trigger.
bool Compatible(AnimatorControllerParameterType have, AnimatorControllerParameterType want) {
    if (have == want) return true;
    // Reading a trigger as a bool is allowed: a trigger is a bool that resets itself once a transition takes it.
    return have == AnimatorControllerParameterType::Trigger && want == AnimatorControllerParameterType::Bool;
}
}  // namespace

// This is 32-bit FNV-1a, xor first and then multiply, with unsigned wrap-around. Ids can be
// negative after the cast, so a negative id is not an error value.
int Animator::StringToHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    // Read as unsigned so that bytes above 127 are not sign-extended before the xor.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    const int id = static_cast<int>(h);
    // The first name stored under an id stays. If two names shared a hash, the id would keep
    // resolving to the earlier one.
    HashNames().try_emplace(id, std::string(name));
    return id;
}

// A copy takes the settings and shares the controller, but starts at the controller's defaults and
// not at the values the source has reached.
Animator::Animator(const Animator& other)
    : Behaviour(other),
      speed(other.speed),
      keepAnimatorStateOnDisable(other.keepAnimatorStateOnDisable),
      controller_(other.controller_) {
    Rebind();
}

void Animator::WarnOnce(const std::string& message) const {
    // Shared by all animators and keyed by controller name and message, so many instances of one
    // character log a problem once, under the name of the first to meet it.
    static std::set<std::string> said;
    const std::string key = (controller_ ? controller_->name : std::string()) + "|" + message;
    if (said.insert(key).second) Log::Warn("Animator '{}': {}", name(), message);
}

void Animator::SetRuntimeAnimatorController(std::shared_ptr<RuntimeAnimatorController> controller) {
    // Setting the same controller again keeps the current parameters and states, as Rebind would
    // throw them away.
    if (controller == controller_) return;
    controller_ = std::move(controller);
    Rebind();
}

void Animator::SetRuntimeAnimatorController(std::string_view controllerName) {
    SetRuntimeAnimatorController(AnimatorControllers::Get(controllerName));
}

// Pointers into parameters_ or layers_ obtained earlier are invalid after this.
void Animator::Rebind() {
    parameters_.clear();
    layers_.clear();
    if (controller_) {
        for (const auto& p : controller_->parameters) {
            Parameter param{p.type};
            param.f = p.defaultFloat;
            param.i = p.defaultInt;
            // A trigger starts unset whatever default the controller gives it.
            param.b = p.type == AnimatorControllerParameterType::Trigger ? false : p.defaultBool;
            parameters_[p.name] = param;
        }
        for (const auto& l : controller_->layers) {
            Layer layer;
            // The first layer has full weight regardless of its default, and later ones are
            // clamped to 0..1.
            layer.weight = layers_.empty() ? 1.0f : std::clamp(l.defaultWeight, 0.0f, 1.0f);
            if (!l.defaultState.empty()) {
                layer.state.name = l.defaultState;
                // This layer has not been added yet, so layerCount() is its own index. An unknown
                // default state keeps its name but has no length or loop setting taken from the
                // controller.
                if (const AnimatorState* s = controller_->FindState(l.defaultState, layerCount())) {
                    layer.state.length = s->length;
                    layer.state.loop = s->loop;
                }
            }
            layers_.push_back(layer);
        }
    }
    // At least one layer exists after a rebind, even without a controller, so layer 0 can be
    // addressed.
    if (layers_.empty()) layers_.push_back(Layer{1.0f, {}});
}

// Lookup for the setters. With IsOpen() true, a missing parameter is created with the type of its
// first write, and later writes of an incompatible type are refused. ResetTrigger passes forWrite
// as false, so resetting an unknown trigger does not create it.
Animator::Parameter* Animator::Access(std::string_view pname, AnimatorControllerParameterType type, bool forWrite) {
    auto it = parameters_.find(pname);
    if (it == parameters_.end()) {
        if (!IsOpen()) {
            WarnOnce("Parameter '" + std::string(pname) + "' does not exist.");
            return nullptr;
        }
        if (!forWrite) return nullptr;
        it = parameters_.emplace(std::string(pname), Parameter{type}).first;
    }
    if (!Compatible(it->second.type, type)) {
        WarnOnce("Parameter '" + std::string(pname) + "' is a " + TypeName(it->second.type) + ", not a " +
                 TypeName(type) + ".");
        return nullptr;
    }
    return &it->second;
}

// Lookup for the getters: it creates nothing, and null makes them return false or zero. A type
// mismatch gives null without a warning, unlike in Access.
const Animator::Parameter* Animator::Read(std::string_view pname, AnimatorControllerParameterType type) const {
    auto it = parameters_.find(pname);
    if (it == parameters_.end()) {
        if (!IsOpen()) WarnOnce("Parameter '" + std::string(pname) + "' does not exist.");
        return nullptr;
    }
    if (!Compatible(it->second.type, type)) return nullptr;
    return &it->second;
}

void Animator::SetBool(std::string_view n, bool value) {
    if (Parameter* p = Access(n, AnimatorControllerParameterType::Bool, true)) {
        p->b = value;
        // Setting a trigger through the bool form must raise the flag as well, or Evaluate would
        // not look for it and the trigger would stay set.
        if (value && p->type == AnimatorControllerParameterType::Trigger) triggersSet_ = true;
    }
}
bool Animator::GetBool(std::string_view n) const {
    const Parameter* p = Read(n, AnimatorControllerParameterType::Bool);
    return p && p->b;
}
void Animator::SetFloat(std::string_view n, float value) {
    if (Parameter* p = Access(n, AnimatorControllerParameterType::Float, true)) p->f = value;
}
float Animator::GetFloat(std::string_view n) const {
    const Parameter* p = Read(n, AnimatorControllerParameterType::Float);
    return p ? p->f : 0.0f;
}
void Animator::SetInteger(std::string_view n, int value) {
    if (Parameter* p = Access(n, AnimatorControllerParameterType::Int, true)) p->i = value;
}
int Animator::GetInteger(std::string_view n) const {
    const Parameter* p = Read(n, AnimatorControllerParameterType::Int);
    return p ? p->i : 0;
}
void Animator::SetTrigger(std::string_view n) {
    if (Parameter* p = Access(n, AnimatorControllerParameterType::Trigger, true)) {
        p->b = true;
        triggersSet_ = true;
    }
}
void Animator::ResetTrigger(std::string_view n) {
    // triggersSet_ may stay true here. That costs Evaluate one walk that finds nothing to use up.
    if (Parameter* p = Access(n, AnimatorControllerParameterType::Trigger, false)) p->b = false;
}
bool Animator::IsTriggerSet(std::string_view n) const {
    auto it = parameters_.find(n);
    return it != parameters_.end() && it->second.type == AnimatorControllerParameterType::Trigger && it->second.b;
}
// Counts how often Evaluate has used the trigger up. Setting it twice between two evaluations
// counts once, and Rebind starts again from zero.
int Animator::TriggerCount(std::string_view n) const {
    auto it = parameters_.find(n);
    return it != parameters_.end() && it->second.type == AnimatorControllerParameterType::Trigger ? it->second.consumed
                                                                                                  : 0;
}
bool Animator::HasParameter(std::string_view n) const {
    return parameters_.count(n) != 0;
}

// The id forms: an id no name was hashed to cannot be resolved, which is worth a warning.
#define GG_ANIMATOR_BY_ID(call, fallback)                                          \
    const std::string* n = NameOf(id);                                             \
    if (!n) {                                                                      \
        WarnOnce("no parameter name is known for id " + std::to_string(id) + "."); \
        return fallback;                                                           \
    }                                                                              \
    return call;

// The void forms pass an empty fallback, which leaves a plain return in the macro. The name is a
// std::string, so the call inside picks the name overload and does not recurse.
void Animator::SetBool(int id, bool value) {
    GG_ANIMATOR_BY_ID(SetBool(*n, value), )
}
bool Animator::GetBool(int id) const {
    GG_ANIMATOR_BY_ID(GetBool(*n), false)
}
void Animator::SetFloat(int id, float value) {
    GG_ANIMATOR_BY_ID(SetFloat(*n, value), )
}
float Animator::GetFloat(int id) const {
    GG_ANIMATOR_BY_ID(GetFloat(*n), 0.0f)
}
void Animator::SetInteger(int id, int value) {
    GG_ANIMATOR_BY_ID(SetInteger(*n, value), )
}
int Animator::GetInteger(int id) const {
    GG_ANIMATOR_BY_ID(GetInteger(*n), 0)
}
void Animator::SetTrigger(int id) {
    GG_ANIMATOR_BY_ID(SetTrigger(*n), )
}
void Animator::ResetTrigger(int id){GG_ANIMATOR_BY_ID(ResetTrigger(*n), )}
#undef GG_ANIMATOR_BY_ID

Animator::Layer* Animator::LayerAt(int layer, bool grow) {
    if (layer < 0) return nullptr;
    if (layer >= layerCount()) {
        if (!grow) return nullptr;
        // Layers created to fill a gap get weight 0 and no state. Growing may move the layers, so
        // a pointer from an earlier call must not be kept.
        layers_.resize(static_cast<std::size_t>(layer) + 1, Layer{0.0f, {}});
    }
    return &layers_[static_cast<std::size_t>(layer)];
}

void Animator::SetLayerWeight(int layer, float weight) {
    // Growing is allowed only when IsOpen() holds; otherwise an index past the end is warned about
    // and ignored.
    Layer* l = LayerAt(layer, IsOpen());
    if (!l) {
        WarnOnce("Invalid Layer Index '" + std::to_string(layer) + "'.");
        return;
    }
    l->weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || layer >= layerCount()) return 0.0f;
    return layers_[static_cast<std::size_t>(layer)].weight;
}

// Switches at once, without a blend. All checks come before the assignment, so a failed call
// leaves the layer's current state playing.
void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer < 0) layer = 0;
    AnimatorStateInfo info;
    info.name = std::string(stateName);
    if (!IsOpen()) {
        // Reached only when IsOpen() is false, and that must imply a controller is set, because it
        // is dereferenced here.
        const AnimatorState* s = controller_->FindState(stateName, layer);
        if (!s) {
            WarnOnce("Animator.Play: state '" + std::string(stateName) + "' could not be found in layer " +
                     std::to_string(layer) + ".");
            return;
        }
        info.length = s->length;
        info.loop = s->loop;
    }
    Layer* l = LayerAt(layer, IsOpen());
    if (!l) {
        WarnOnce("Invalid Layer Index '" + std::to_string(layer) + "'.");
        return;
    }
    info.normalizedTime = normalizedTime;
    l->state = std::move(info);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (layer < 0 || layer >= layerCount()) return {};
    return layers_[static_cast<std::size_t>(layer)].state;
}

void Animator::OnEnable() {
    AnimationSystem::Get().Register(this);
}

void Animator::OnDisable() {
    // Find is used here and not Get, so that disabling does not need a living engine or system.
    if (AnimationSystem* system = AnimationSystem::Find()) system->Unregister(this);
    // Parameter values are run-time state: an animator switched off comes back at its defaults, as pooled ones must.
    if (!keepAnimatorStateOnDisable) Rebind();
}

void Animator::Evaluate(float dt) {
    // A trigger stays readable from the moment it is set until the next Evaluate, which clears and
    // counts it. The flag spares the walk over all parameters in frames where none was set.
    if (triggersSet_) {
        for (auto& [key, p] : parameters_) {
            if (p.type != AnimatorControllerParameterType::Trigger || !p.b) continue;
            p.b = false;
            ++p.consumed;
        }
        triggersSet_ = false;
    }
    for (auto& l : layers_) {
        if (l.state.name.empty()) continue;
        // A state without a known length is timed as if it lasted one second, which also avoids
        // dividing by zero.
        const float length = l.state.length > 0 ? l.state.length : 1.0f;
        // Time is in units of the state's length: speed 2, a frame of 0.1 and a length of 0.5 add
        // 0.4.
        l.state.normalizedTime += speed * dt / length;
        // A state that does not loop holds at 1. A looping one keeps counting, so 2.5 means
        // halfway through its third pass.
        if (!l.state.loop) l.state.normalizedTime = std::min(l.state.normalizedTime, 1.0f);
    }
}

}  // namespace engine
