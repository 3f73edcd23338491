// libFuzzer target: the save-file store's chunk parser, on any bytes. It must return the pools or nothing, reading only
// inside the bytes; pools it returns must write a chunk that reads back to the same body.
#include <cstdint>
#include <span>

#include "data/XPlayerPrefs.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using gg::XPlayerPrefsSaveModel;
    auto pools = XPlayerPrefsSaveModel::ParseChunk(std::span<const std::uint8_t>(data, size));
    if (!pools) return 0;
    const std::string body = XPlayerPrefsSaveModel::SerializePools(*pools, false);
    auto again = XPlayerPrefsSaveModel::ParseChunk(XPlayerPrefsSaveModel::BuildChunk(body));
    if (!again || XPlayerPrefsSaveModel::SerializePools(*again, false) != body) __builtin_trap();
    return 0;
}
