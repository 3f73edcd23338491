/*
 * Looks up a controller's parameters and states by linear search and keeps one shared table of
 * controllers by name. Register and Get both write to that table, so a name first asked for and
 * later registered changes from an open controller to a declared one.
 */
#include "engine/anim/RuntimeAnimatorController.h"

#include <map>

namespace engine {

const AnimatorControllerParameter* RuntimeAnimatorController::FindParameter(std::string_view parameter) const {
    for (const auto& p : parameters)
        if (p.name == parameter) return &p;
    return nullptr;
}

// Name and layer must both match, so two layers may each have a state of the same name.
const AnimatorState* RuntimeAnimatorController::FindState(std::string_view state, int layer) const {
    for (const auto& s : states)
        if (s.name == state && s.layer == layer) return &s;
    return nullptr;
}

namespace {
std::map<std::string, std::shared_ptr<RuntimeAnimatorController>, std::less<>>& Table() {
    static std::map<std::string, std::shared_ptr<RuntimeAnimatorController>, std::less<>> table;
    return table;
}
}  // namespace

std::shared_ptr<RuntimeAnimatorController> AnimatorControllers::Register(RuntimeAnimatorController controller) {
    controller.open = false;
    auto ptr = std::make_shared<RuntimeAnimatorController>(std::move(controller));
    // Replaces the table's entry only: whoever already holds the earlier controller keeps that
    // object.
    Table()[ptr->name] = ptr;
    return ptr;
}

std::shared_ptr<RuntimeAnimatorController> AnimatorControllers::Get(std::string_view name) {
    auto& table = Table();
    if (auto it = table.find(name); it != table.end()) return it->second;
    auto ptr = std::make_shared<RuntimeAnimatorController>();
    ptr->name = std::string(name);
    table.emplace(ptr->name, ptr);
    return ptr;
}

void AnimatorControllers::Clear() {
    Table().clear();
}

}  // namespace engine
