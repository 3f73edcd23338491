// libFuzzer target: the rich-text tags of a UI text. Any text parses into runs, with tags on and off, and stripping
// the tags never makes the text longer.
#include <cstdint>
#include <string_view>

#include "engine/platform/Log.h"
#include "engine/ui/RichText.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const engine::RichText::Style base;
    (void)engine::RichText::Parse(text, base, true);
    (void)engine::RichText::Parse(text, base, false);
    if (engine::RichText::Strip(text).size() > text.size()) __builtin_trap();
    engine::Color color;
    (void)engine::RichText::ParseColor(text, color);
    return 0;
}
