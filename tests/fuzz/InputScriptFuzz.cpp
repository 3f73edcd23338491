// libFuzzer target: the `--input` script parser. Any text either reads into events in time order, each of a known
// kind, or is refused; it never reads outside the text.
#include <cstdint>
#include <string_view>

#include "engine/input/InputScript.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    auto script = engine::InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz");
    if (!script) return 0;
    double last = 0;
    for (const auto& event : script->events()) {
        if (event.time < last || event.finger < 0 || event.finger > 9) __builtin_trap();
        last = event.time;
    }
    (void)script->endTime();
    return 0;
}
