/*
 * Turns the whole input of a mesh build into a byte string, and a map from such keys to Detour
 * data into a checksummed file and back. Find loads that file on first use, keeps its entries in
 * process-wide state behind one mutex, and makes a NavMeshData from the blob it finds. While
 * recording is on, Find serves nothing, Record collects live builds, and WriteRecorded merges them
 * into a file. All integers are written low byte first, so the bytes do not depend on the host.
 */
#include "engine/nav/NavMeshStore.h"

#include <DetourNavMesh.h>

#include <atomic>
#include <bit>
#include <cstring>
#include <fstream>
#include <mutex>

#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {

constexpr char kMagic[8] = {'G', 'G', 'N', 'A', 'V', 'B', 'K', '1'};
// Raise when the build itself changes (its constants or steps), so meshes of the old build are not served.
constexpr std::uint32_t kBuildVersion = 1;
// 24 bytes. Decode checks this size once, so its four header reads after the magic cannot run
// short.
constexpr std::size_t kHeaderSize = sizeof kMagic + 4 + 4 + 8;  // magic, entry count, reserved, checksum

// FNV-1a: XOR first, then multiply. Zero bytes give the starting value, so an empty store has a
// checksum like any other.
std::uint64_t Fnv(const unsigned char* p, std::size_t n) {
    std::uint64_t h = 14695981039346656037ull;
    for (std::size_t i = 0; i < n; ++i) {
        h ^= p[i];
        h *= 1099511628211ull;
    }
    return h;
}

// Serves both the string of a key and the byte vector of a file, casting to the container's own
// element type. 0x01020304 goes out as 04 03 02 01.
template <class Out>
void Put32(Out& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<typename Out::value_type>((v >> (8 * i)) & 0xff));
}

// Stores the exact bits, so values survive Key and ParseKey unchanged. Keys therefore compare by
// bits too: 0.0 and -0.0 give different keys.
void PutFloat(std::string& out, float f) {
    Put32(out, std::bit_cast<std::uint32_t>(f));
}

// Reads little-endian fields, failing (and staying failed) past the end.
struct Reader {
    const unsigned char* p;
    std::size_t left;
    bool ok = true;
    std::uint32_t U32() {
        // Zeroing left makes later reads of a byte or more fail as well, so callers may read
        // several fields and test ok once.
        if (left < 4) {
            ok = false;
            left = 0;
            return 0;
        }
        // Each byte is widened before its shift; as a promoted int, a top byte of 0x80 or more
        // would not fit after << 24.
        const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                                static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
        p += 4;
        left -= 4;
        return v;
    }
    float F() { return std::bit_cast<float>(U32()); }
    // The result points into the caller's buffer and lives only as long as it does. Comparing n
    // with left avoids forming a pointer past the end from a bad length.
    const unsigned char* Bytes(std::size_t n) {
        if (left < n) {
            ok = false;
            left = 0;
            return nullptr;
        }
        const unsigned char* at = p;
        p += n;
        left -= n;
        return at;
    }
};

// The mutex guards every other field. entries caches the store read from file, while recorded
// holds new builds and is kept apart from it.
struct State {
    std::mutex mutex;
    bool loaded = false;
    std::filesystem::path file;
    NavMeshStore::Entries entries;
    bool recording = false;
    NavMeshStore::Entries recorded;
};

State& S() {
    static State s;
    return s;
}

// The counters are atomics outside State because a hit is counted after the mutex is released.
std::atomic<std::uint64_t> gHits{0};
std::atomic<std::uint64_t> gMisses{0};

// Ends in an empty map when the file is missing, unreadable or damaged, so callers need no error
// path.
NavMeshStore::Entries ReadStore(const std::filesystem::path& file, bool warnIfMissing) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (warnIfMissing) Log::Warn("navigation store {} not found: every floor builds live", file.string());
        return {};
    }
    // A failed read becomes an empty string, which Decode rejects as too short, so it ends in the
    // warning below.
    const std::string read = ReadWholeFile(file).value_or(std::string());
    const std::vector<unsigned char> bytes(read.begin(), read.end());
    std::optional<NavMeshStore::Entries> entries = NavMeshStore::Decode(bytes);
    if (!entries) {
        Log::Warn("navigation store {} is damaged or of another version and is ignored: every floor builds live",
                  file.string());
        return {};
    }
    return std::move(*entries);
}

}  // namespace

// Shapes are written in the order given, so the same shapes in another order make another key. The
// fixed part takes 36 bytes, a circle 16 and a four-point polygon 40.
std::string NavMeshStore::Key(const NavMeshBuildSettings& settings, const std::vector<NavMeshBuildShape>& shapes) {
    std::string out;
    Put32(out, kBuildVersion);
    Put32(out, static_cast<std::uint32_t>(DT_NAVMESH_VERSION));
    // ParseKey reads these six settings in this order and NavMeshSurface::SourceHash folds in the
    // same six. A new setting that affects the mesh belongs in all three, or a change to it would
    // go unnoticed.
    for (float f : {settings.agentRadius, settings.agentHeight, settings.cellSize, settings.minRegionArea,
                    settings.mergeRegionArea, settings.maxEdgeLength})
        PutFloat(out, f);
    Put32(out, static_cast<std::uint32_t>(shapes.size()));
    for (const NavMeshBuildShape& s : shapes) {
        // Bit 0 is walkable and bit 1 is circle: a walkable circle gives 3, a polygon that is not
        // walkable gives 0.
        Put32(out, (s.walkable ? 1u : 0u) | (s.kind == NavMeshBuildShape::Kind::Circle ? 2u : 0u));
        if (s.kind == NavMeshBuildShape::Kind::Circle) {
            PutFloat(out, s.center.x);
            PutFloat(out, s.center.y);
            PutFloat(out, s.radius);
            continue;
        }
        // Without the count, the points of one polygon could not be told from the next shape's
        // flags.
        Put32(out, static_cast<std::uint32_t>(s.points.size()));
        for (const Vector2& p : s.points) {
            PutFloat(out, p.x);
            PutFloat(out, p.y);
        }
    }
    return out;
}

std::optional<NavMeshStore::Input> NavMeshStore::ParseKey(const std::string& key) {
    Reader r{reinterpret_cast<const unsigned char*>(key.data()), key.size()};
    if (r.U32() != kBuildVersion || r.U32() != static_cast<std::uint32_t>(DT_NAVMESH_VERSION)) return std::nullopt;
    Input in;
    for (float* f : {&in.settings.agentRadius, &in.settings.agentHeight, &in.settings.cellSize,
                     &in.settings.minRegionArea, &in.settings.mergeRegionArea, &in.settings.maxEdgeLength})
        *f = r.F();
    const std::uint32_t count = r.U32();
    // Testing r.ok ends the loop at the first short read, however large a count the bytes claim.
    for (std::uint32_t i = 0; i < count && r.ok; ++i) {
        NavMeshBuildShape s;
        const std::uint32_t flags = r.U32();
        s.walkable = (flags & 1u) != 0;
        if ((flags & 2u) != 0) {
            s.kind = NavMeshBuildShape::Kind::Circle;
            s.center.x = r.F();
            s.center.y = r.F();
            s.radius = r.F();
        } else {
            const std::uint32_t n = r.U32();
            // A point takes 8 bytes, so with 20 left n may be at most 2. This bounds the loop
            // below, whose reads then cannot fail, and dividing avoids an overflow of n * 8.
            if (n > r.left / 8) return std::nullopt;
            for (std::uint32_t k = 0; k < n; ++k) {
                const float x = r.F();
                s.points.push_back({x, r.F()});
            }
        }
        in.shapes.push_back(std::move(s));
    }
    // Leftover bytes are refused as well, since a key ends exactly with its last shape.
    if (!r.ok || r.left != 0) return std::nullopt;
    return in;
}

// The body is built first because its checksum stands ahead of it in the file.
std::vector<unsigned char> NavMeshStore::Encode(const Entries& entries) {
    std::vector<unsigned char> body;
    for (const auto& [key, blob] : entries) {
        Put32(body, static_cast<std::uint32_t>(key.size()));
        body.insert(body.end(), key.begin(), key.end());
        Put32(body, static_cast<std::uint32_t>(blob.size()));
        body.insert(body.end(), blob.begin(), blob.end());
    }
    std::vector<unsigned char> out(std::begin(kMagic), std::end(kMagic));
    Put32(out, static_cast<std::uint32_t>(entries.size()));
    // The reserved word; Decode rejects a file where it is not zero.
    Put32(out, 0);
    const std::uint64_t sum = Fnv(body.data(), body.size());
    Put32(out, static_cast<std::uint32_t>(sum));
    Put32(out, static_cast<std::uint32_t>(sum >> 32));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::optional<NavMeshStore::Entries> NavMeshStore::Decode(const std::vector<unsigned char>& bytes) {
    if (bytes.size() < kHeaderSize || std::memcmp(bytes.data(), kMagic, sizeof kMagic) != 0) return std::nullopt;
    Reader r{bytes.data() + sizeof kMagic, bytes.size() - sizeof kMagic};
    const std::uint32_t count = r.U32();
    if (r.U32() != 0) return std::nullopt;
    const std::uint64_t sum = r.U32() | static_cast<std::uint64_t>(r.U32()) << 32;
    // The sum covers the body, not the count. A count too large runs out of bytes in the loop, and
    // one too small leaves bytes over at the end.
    if (Fnv(r.p, r.left) != sum) return std::nullopt;
    Entries entries;
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t keyLen = r.U32();
        const unsigned char* key = r.Bytes(keyLen);
        const std::uint32_t blobLen = r.U32();
        const unsigned char* blob = r.Bytes(blobLen);
        // Must come before the entry is built: after a short read, key or blob may be null and the
        // lengths cannot be relied on.
        if (!r.ok) return std::nullopt;
        entries.emplace(std::string(reinterpret_cast<const char*>(key), keyLen),
                        std::vector<unsigned char>(blob, blob + blobLen));
    }
    // emplace skips a key already present, so a file of 3 entries with one key repeated yields 2
    // and is refused.
    if (r.left != 0 || entries.size() != count) return std::nullopt;
    return entries;
}

std::unique_ptr<NavMeshData> NavMeshStore::Find(const std::filesystem::path& assetsDir, const std::string& key,
                                                const NavMeshBuildSettings& settings) {
    State& s = S();
    std::vector<unsigned char> blob;
    {
        std::lock_guard lock(s.mutex);
        // Returns before either counter moves, so the caller builds live and can hand the result
        // to Record.
        if (s.recording) return nullptr;
        const std::filesystem::path file = FileIn(assetsDir);
        // loaded is set even when no file was found, so the empty result is remembered and the
        // disk is not tried at each lookup. Only one folder is held at a time; asking for another
        // replaces it.
        if (!s.loaded || s.file != file) {
            s.entries = ReadStore(file, false);
            s.file = file;
            s.loaded = true;
        }
        const auto it = s.entries.find(key);
        if (it == s.entries.end()) {
            gMisses.fetch_add(1, std::memory_order_relaxed);
            return nullptr;
        }
        // Copied so that the mesh can be made outside the lock, while another thread may reload or
        // clear the map.
        blob = it->second;
    }
    std::unique_ptr<NavMeshData> data = NavMeshData::FromDetourData(settings, blob.data(), blob.size());
    if (!data) {
        // Refused once (with its warning); the floor builds live from now on.
        std::lock_guard lock(s.mutex);
        // Erased by key, not through the iterator, which may have become invalid while the lock
        // was free.
        s.entries.erase(key);
        gMisses.fetch_add(1, std::memory_order_relaxed);
        return nullptr;
    }
    gHits.fetch_add(1, std::memory_order_relaxed);
    return data;
}

std::uint64_t NavMeshStore::Hits() {
    return gHits.load(std::memory_order_relaxed);
}

std::uint64_t NavMeshStore::Misses() {
    return gMisses.load(std::memory_order_relaxed);
}

// Drops only the cached file, so the next Find reads it again. Recorded builds, the recording flag
// and the counters stay.
void NavMeshStore::Forget() {
    std::lock_guard lock(S().mutex);
    S().loaded = false;
    S().entries.clear();
}

// Switching off keeps what was recorded, so WriteRecorded can still be called afterwards.
void NavMeshStore::SetRecording(bool on) {
    std::lock_guard lock(S().mutex);
    S().recording = on;
}

bool NavMeshStore::Recording() {
    std::lock_guard lock(S().mutex);
    return S().recording;
}

void NavMeshStore::Record(const std::string& key, const NavMeshData& data) {
    std::lock_guard lock(S().mutex);
    // Does nothing unless recording. A second build with the same key replaces the first.
    if (S().recording) S().recorded[key] = data.DetourData();
}

bool NavMeshStore::WriteRecorded(const std::filesystem::path& file) {
    // Reads the disk rather than the cache in State, and leaves that cache alone: Find may serve
    // the old entries until Forget is called.
    Entries entries = ReadStore(file, false);
    {
        std::lock_guard lock(S().mutex);
        // A recorded build replaces the file's entry for the same key.
        for (const auto& [key, blob] : S().recorded) entries[key] = blob;
    }
    const std::vector<unsigned char> bytes = Encode(entries);
    std::error_code ec;
    // ec is not tested here: a folder that could not be made shows up as a failed stream below,
    // and rename sets ec anew.
    std::filesystem::create_directories(file.parent_path(), ec);
    // Written beside the target and then renamed over it, so the old store stays in place while
    // the new bytes are written.
    const std::filesystem::path tmp = file.string() + ".tmp";
    {
        // The scope closes the stream before the rename; until then bytes may still sit in its
        // buffer.
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) return false;
    }
    std::filesystem::rename(tmp, file, ec);
    if (ec) return false;
    Log::Info("navigation store {}: {} meshes", file.string(), entries.size());
    return true;
}

}  // namespace engine
