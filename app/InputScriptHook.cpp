/*
 * Supplies the default reader for scripted input: a file that loads becomes a feed that keeps its
 * script alive, and one that fails becomes an empty feed.
 */
#include "app/InputScriptHook.h"

#include <memory>

#include "engine/input/InputScript.h"

namespace gg::app {

namespace {
InputFeed ReadScript(const std::filesystem::path& file) {
    auto script = engine::InputScript::Load(file);
    if (!script) return {};
    auto shared = std::make_shared<engine::InputScript>(std::move(*script));
    return [shared](float time) { shared->Feed(time); };
}
}  // namespace

InputScriptLoader& InputScriptReader() {
    static InputScriptLoader reader = ReadScript;
    return reader;
}

}  // namespace gg::app
