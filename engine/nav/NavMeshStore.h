#pragma once
// NavMeshStore: navigation meshes built ahead of time, keyed by the whole input of their build.
//
// The file (assets "Navigation/baked.bin") maps a build's input (settings, every shape, the mesh format's versions)
// to the Detour data that build produced. A surface asks it before building; a floor it does not hold builds live, so
// a stale file only costs time. A damaged or foreign file is ignored with one warning.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/nav/NavMeshData.h"

namespace engine {

class NavMeshStore {
public:
    using Entries = std::map<std::string, std::vector<unsigned char>>;  // build input -> Detour data

    /// The bytes that identify a build: equal keys give equal meshes.
    static std::string Key(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildShape>& shapes);
    /// The inverse of Key; empty for bytes Key did not write.
    struct Input {
        NavMeshBuildSettings settings;
        std::vector<NavMeshBuildShape> shapes;
    };
    static std::optional<Input> ParseKey(const std::string& key);

    /// The file's bytes for these entries (in key order, so equal entries give equal files).
    static std::vector<unsigned char> Encode(const Entries& entries);
    /// Null when the bytes are not a whole, undamaged store of this format.
    static std::optional<Entries> Decode(const std::vector<unsigned char>& bytes);

    /// The stored mesh for this input in the assets folder's store, or null. The file is read once per folder.
    static std::unique_ptr<NavMeshData> Find(const std::filesystem::path& assetsDir, const std::string& key,
                                             const NavMeshBuildSettings& settings);
    /// Meshes served from a store since the process began.
    static std::uint64_t Hits();
    /// Lookups that found nothing usable (the floor then built live), recording aside.
    static std::uint64_t Misses();
    /// Forgets the file read (tests that write one).
    static void Forget();

    /// While recording, lookups miss and every live build is kept for WriteRecorded.
    static void SetRecording(bool on);
    static bool Recording();
    static void Record(const std::string& key, const NavMeshData& data);
    /// Adds the recorded builds to the store at `file` (its valid entries kept) and writes it. False on a write error.
    static bool WriteRecorded(const std::filesystem::path& file);

    static std::filesystem::path FileIn(const std::filesystem::path& assetsDir) {
        return assetsDir / "Navigation" / "baked.bin";
    }
};

}  // namespace engine
