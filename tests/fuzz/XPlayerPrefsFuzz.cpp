// libFuzzer target: the save-file store's chunk parser, on any bytes. It must return the pools or nothing, reading only
// inside the bytes; pools it returns must write a chunk that reads back to the same body. The same bytes are also
// read as a body alone, since a mutated chunk seldom keeps its checksum.
#include <cstdint>
#include <span>

#include "data/XPlayerPrefs.h"
#include "engine/platform/Log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetLevel(engine::LogLevel::Off);
    return 0;
}

namespace {
void RoundTrips(const gg::XPrefsPools& pools) {
    using gg::XPlayerPrefsSaveModel;
    const std::string body = XPlayerPrefsSaveModel::SerializePools(pools, false);
    auto again = XPlayerPrefsSaveModel::ParseChunk(XPlayerPrefsSaveModel::BuildChunk(body));
    if (!again || XPlayerPrefsSaveModel::SerializePools(*again, false) != body) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using gg::XPlayerPrefsSaveModel;
    if (auto pools = XPlayerPrefsSaveModel::ParseChunk(std::span<const std::uint8_t>(data, size))) RoundTrips(*pools);
    if (auto pools = XPlayerPrefsSaveModel::ParseBody(std::string_view(reinterpret_cast<const char*>(data), size)))
        RoundTrips(*pools);
    return 0;
}
