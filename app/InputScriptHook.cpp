#include "app/InputScriptHook.h"

#include <memory>

#include "engine/input/InputScript.h"

namespace gg::app {

namespace {

// The engine's scripted pointer: the script is fed the time each frame ends at (see InputScript.h).
InputFeed ReadInputScript(const std::filesystem::path& file) {
    std::optional<engine::InputScript> script = engine::InputScript::Load(file);
    if (!script) return {};
    auto shared = std::make_shared<engine::InputScript>(std::move(*script));
    return [shared](float time) { shared->Feed(time); };
}

}  // namespace

InputScriptLoader& InputScriptReader() {
    static InputScriptLoader reader = ReadInputScript;
    return reader;
}

}  // namespace gg::app
