#pragma once
// A whole file's bytes in one read of its size, not character by character through a stream iterator (which cost
// about a millisecond a file of a hundred kilobytes).
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// The file's bytes; nothing when it cannot be opened or a read fails (a folder, a permission, a device error).
std::optional<std::string> ReadWholeFile(const std::filesystem::path& file);

}  // namespace engine
