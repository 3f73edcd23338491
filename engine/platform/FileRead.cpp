#include "engine/platform/FileRead.h"

#include <cstdio>
#include <memory>

namespace engine {

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file) {
    struct Close {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    const std::unique_ptr<std::FILE, Close> f(std::fopen(file.c_str(), "rb"));
    if (!f) return std::nullopt;
    std::string bytes;
    // The size is only a first guess (a file may grow or shrink while read): reading goes on to the end.
    std::error_code ec;
    const std::uintmax_t size = std::filesystem::file_size(file, ec);
    std::size_t chunk =
        !ec && size > 0 && size < (std::uintmax_t{1} << 31) ? static_cast<std::size_t>(size) + 1 : 1 << 16;
    for (;;) {
        const std::size_t at = bytes.size();
        bytes.resize(at + chunk);
        const std::size_t got = std::fread(bytes.data() + at, 1, chunk, f.get());
        bytes.resize(at + got);
        if (got < chunk) break;
        chunk = 1 << 16;
    }
    if (std::ferror(f.get())) return std::nullopt;
    return bytes;
}

}  // namespace engine
