// The chunk's reading and building, apart from the store's files and preferences, so a fuzzer can drive the parser
// alone.
#include <cstring>

#include "data/XPlayerPrefs.h"
#include "engine/crypto/Crc32.h"

namespace gg {

namespace {

// The three bytes of the UTF-8 byte order mark, stripped by TrimBom before the text is parsed.
constexpr std::string_view kBom = "\xEF\xBB\xBF";

// Folds only A to Z, whatever the locale; bytes above 127, such as those of multi-byte UTF-8
// characters, pass unchanged.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// Builds the number byte by byte, so neither the host's byte order nor the alignment of `p`
// matters; the caller must guarantee four readable bytes. Hex 10 01 00 00 gives 272. Widening to
// unsigned first keeps the shift by 24 out of an int's sign bit.
std::int32_t ReadInt32(const std::uint8_t* p) {
    const std::uint32_t v = static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
                            (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    return static_cast<std::int32_t>(v);
}

void WriteInt32(std::vector<std::uint8_t>& out, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<std::uint8_t>((v >> shift) & 0xFF));
}

std::int32_t Crc(std::span<const std::uint8_t> bytes) {
    return static_cast<std::int32_t>(engine::crypto::Crc32(bytes));
}

std::string TrimBom(std::string_view text) {
    while (text.starts_with(kBom)) text.remove_prefix(kBom.size());
    while (text.ends_with(kBom)) text.remove_suffix(kBom.size());
    return std::string(text);
}

// A missing or non-object member leaves the pool empty, and entries that are not objects are
// skipped. When two keys differ only in case, `emplace` keeps the first one met, as the pool
// treats them as equal.
template <class R>
void ReadPool(const engine::json& body, const char* member, XPrefsPool<R>& pool) {
    auto it = body.find(member);
    if (it == body.end() || !it->is_object()) return;
    for (const auto& [key, value] : it->items())
        if (value.is_object()) pool.emplace(key, engine::FromJson<R>(value));
}

template <class R>
engine::json PoolJson(const XPrefsPool<R>& pool) {
    // Starting from an object makes an empty pool come out as {}, which ReadPool accepts.
    engine::json out = engine::json::object();
    for (const auto& [key, record] : pool) out[key] = engine::json(record);
    return out;
}

}  // namespace

// Compares unsigned bytes, so the order does not depend on whether char is signed. If one key is a
// prefix of the other, the shorter sorts first: "Gold" equals "gold", and both precede "GOLD2".
bool IgnoreCaseLess::operator()(const std::string& a, const std::string& b) const {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        const auto ca = static_cast<unsigned char>(Lower(a[i]));
        const auto cb = static_cast<unsigned char>(Lower(b[i]));
        if (ca != cb) return ca < cb;
    }
    return a.size() < b.size();
}

std::string XPlayerPrefsSaveModel::SerializePools(const XPrefsPools& pools, bool isLoaded) {
    engine::json body = engine::json::object();
    // The member names must match those in ParseBody, or a pool would read back empty.
    body["strPool"] = PoolJson(pools.strPool);
    body["floatPool"] = PoolJson(pools.floatPool);
    body["intPool"] = PoolJson(pools.intPool);
    body["boolPool"] = PoolJson(pools.boolPool);
    body["vector2Pool"] = PoolJson(pools.vector2Pool);
    body["vector3Pool"] = PoolJson(pools.vector3Pool);
    body["IsLoaded"] = isLoaded;
    return engine::DumpJson(body);
}

// The checksum covers the body alone, not the header. A 2-byte body gives an 18-byte chunk with 2
// stored at offset 12.
std::vector<std::uint8_t> XPlayerPrefsSaveModel::BuildChunk(std::string_view body) {
    const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(body.data()), body.size());
    std::vector<std::uint8_t> chunk;
    chunk.reserve(kHeaderSize + body.size());
    for (char c : std::string_view("SAVEDATA")) chunk.push_back(static_cast<std::uint8_t>(c));
    WriteInt32(chunk, Crc(bytes));
    WriteInt32(chunk, static_cast<std::int32_t>(body.size()));
    chunk.insert(chunk.end(), bytes.begin(), bytes.end());
    return chunk;
}

std::optional<XPrefsPools> XPlayerPrefsSaveModel::ParseBody(std::string_view text) {
    auto body = engine::ParseJson(TrimBom(text));
    if (!body || !body->is_object()) return std::nullopt;
    XPrefsPools pools;
    ReadPool(*body, "strPool", pools.strPool);
    ReadPool(*body, "floatPool", pools.floatPool);
    ReadPool(*body, "intPool", pools.intPool);
    ReadPool(*body, "boolPool", pools.boolPool);
    ReadPool(*body, "vector2Pool", pools.vector2Pool);
    ReadPool(*body, "vector3Pool", pools.vector3Pool);
    return pools;
}

std::optional<XPrefsPools> XPlayerPrefsSaveModel::ParseChunk(std::span<const std::uint8_t> bytes, std::string* why) {
    auto fail = [why](const char* reason) -> std::optional<XPrefsPools> {
        if (why) *why = reason;
        return std::nullopt;
    };
    // Has to come first: the tag comparison and both header reads rely on these 16 bytes.
    if (bytes.size() < kHeaderSize) return fail("shorter than its header");
    if (std::memcmp(bytes.data(), "SAVE", 4) != 0 || std::memcmp(bytes.data() + 4, "DATA", 4) != 0)
        return fail("wrong tags");
    const std::int32_t storedCrc = ReadInt32(bytes.data() + 8);
    const std::int32_t length = ReadInt32(bytes.data() + 12);
    if (length < 0) return fail("negative body length");
    // The header's length is only believed as far as the bytes go.
    const std::size_t available = bytes.size() - kHeaderSize;
    // With 40 bytes available, a stored length of 100 is cut to 40 and left to the checksum to
    // reject, while a length of 30 ignores the last 10 bytes.
    const std::size_t bodySize = std::min(static_cast<std::size_t>(length), available);
    const auto body = bytes.subspan(kHeaderSize, bodySize);
    // Checked before parsing, so a damaged body is refused without reaching the JSON parser.
    if (Crc(body) != storedCrc) return fail("checksum mismatch");
    auto pools = ParseBody(std::string_view(reinterpret_cast<const char*>(body.data()), body.size()));
    if (!pools) return fail("body is not JSON of the store");
    return pools;
}

}  // namespace gg
