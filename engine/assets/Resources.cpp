/*
 * Turns asset names into files below the root's "Resources" folder and reads them as text, at once
 * or on a later Tick. A name first passes the lexical check in Accept; Locate then tries the
 * extensions and checks where the file really lies, and Read loads it. LoadAsync only queues a
 * request, and Tick later sends it through the same Read. The root, the queue and the tick count
 * live in one static State without locking.
 */
#include "engine/assets/Resources.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/platform/FileRead.h"
#include "engine/platform/Log.h"

namespace engine {
namespace {

struct State {
    std::filesystem::path root;
    std::vector<std::shared_ptr<ResourceRequest>> pending;
    std::size_t ticks = 0;  // Ticks run so far
};

// A function-local static is built on first use, so static initializers in other files can call in
// safely whatever their order.
State& S() {
    static State state;
    return state;
}

// The order is the precedence: for "a/b", a/b.json wins over a/b.txt. The empty entry comes last
// and lets a name that carries its own extension match.
constexpr const char* kExtensions[] = {".json", ".txt", ".bytes", ""};

bool AllowedChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == '/' || c == '.';
}

// Validates and logs a refusal; the caller returns its "nothing" value.
bool Accept(std::string_view path) {
    if (Resources::IsValidPath(path)) return true;
    Log::Error("Resources: refused path '{}'", path);
    return false;
}

// The checks on a name are lexical; a link inside the folder can still lead out of it, so the file itself must
// resolve inside the folder's real path.
bool ResolvesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    // canonical needs an existing file; any failure counts as outside.
    const std::filesystem::path realFile = std::filesystem::canonical(file, ec);
    if (ec) return false;
    const std::filesystem::path realFolder = std::filesystem::canonical(folder, ec);
    if (ec) return false;
    // Compares whole path components, not characters: /x/ResourcesOld/f does not pass for the
    // folder /x/Resources, because "ResourcesOld" differs from "Resources". Reaching the folder's
    // end means all of its components matched.
    return std::mismatch(realFolder.begin(), realFolder.end(), realFile.begin(), realFile.end()).first ==
           realFolder.end();
}

// The first candidate file for an accepted name, or empty when there is none or it leads outside the folder
// (`refused` then set, and logged).
std::filesystem::path Locate(std::string_view path, bool& refused) {
    refused = false;
    const State& s = S();
    if (s.root.empty()) {
        Log::Error("Resources: no assets folder set; cannot load '{}'", path);
        return {};
    }
    const std::filesystem::path folder = s.root / "Resources";
    const std::filesystem::path base = folder / std::filesystem::path(path);
    for (const char* ext : kExtensions) {
        std::filesystem::path candidate = base;
        candidate += ext;
        std::error_code ec;
        // A missing file, a directory or an error just moves on to the next extension. The test
        // follows symbolic links, so the real location still has to be checked below.
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        if (ResolvesInside(candidate, folder)) return candidate;
        Log::Error("Resources: refused path '{}': '{}' leads outside '{}'", path, candidate.string(), folder.string());
        // The search ends here: a refused .json is not replaced by a .txt of the same name.
        refused = true;
        return {};
    }
    return {};
}

std::shared_ptr<TextAsset> Read(std::string_view path) {
    bool refused = false;
    const std::filesystem::path file = Locate(path, refused);
    if (file.empty()) {
        // Locate has already logged the other two cases, no root and a refusal.
        if (!S().root.empty() && !refused) Log::Warn("Resources: no asset at '{}'", path);
        return nullptr;
    }
    std::optional<std::string> text = ReadWholeFile(file);
    if (!text) {
        Log::Error("Resources: cannot read '{}'", file.string());
        return nullptr;
    }
    auto asset = std::make_shared<TextAsset>();
    const std::size_t slash = path.find_last_of('/');
    asset->name = std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
    asset->text = std::move(*text);
    return asset;
}

}  // namespace

void Resources::SetRoot(const std::filesystem::path& assetsDir) {
    S().root = assetsDir;
}

const std::filesystem::path& Resources::Root() {
    return S().root;
}

bool Resources::IsValidPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    // Matches two dots anywhere, so a harmless-looking "a..b" is refused too.
    if (path.find("..") != std::string_view::npos) return false;
    for (char c : path)
        if (!AllowedChar(c)) return false;  // also rules out "C:", "\" and non-ASCII
    return true;
}

bool Resources::Exists(std::string_view path) {
    bool refused = false;
    // A refused name is logged, but a plain missing file is not, unlike in Read.
    return Accept(path) && !Locate(path, refused).empty();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    std::shared_ptr<TextAsset> asset = LoadTextAsset(path);
    if (!asset) return std::nullopt;
    // Read made this asset for the call and nobody else holds it, so its text can be moved out.
    return std::move(asset->text);
}

std::shared_ptr<TextAsset> Resources::LoadTextAsset(std::string_view path) {
    if (!Accept(path)) return nullptr;
    return Read(path);
}

std::shared_ptr<ResourceRequest> Resources::LoadAsync(std::string_view path) {
    State& s = S();
    auto request = std::make_shared<ResourceRequest>(std::string(path));
    // A refused path is logged now but still queued, so the caller always gets a request and its
    // callback still runs.
    request->refused_ = !Accept(path);
    request->requestedAtTick_ = s.ticks;
    s.pending.push_back(request);
    return request;
}

void Resources::Tick() {
    State& s = S();
    ++s.ticks;
    // Due: made before the previous Tick ran. Taken out first, as callbacks may start new loads.
    std::vector<std::shared_ptr<ResourceRequest>> due;
    std::erase_if(s.pending, [&](const std::shared_ptr<ResourceRequest>& r) {
        // A request made at tick count 5 stays when Tick raises the count to 6 (5 + 2 > 6) and is
        // due at 7.
        if (r->requestedAtTick_ + 2 > s.ticks) return false;
        due.push_back(r);
        return true;
    });
    for (const auto& r : due) {
        if (!r->refused_) r->asset_ = Read(r->path_);
        // Asset and flag are set before the callback, which may read both.
        r->done_ = true;
        auto callback = std::exchange(r->completed, nullptr);
        if (!callback) continue;
        try {
            callback(*r);
        } catch (const std::exception& e) {
            Log::Error("Resources: completion callback of '{}' threw: {}", r->path_, e.what());
        } catch (...) {
            Log::Error("Resources: completion callback of '{}' threw", r->path_);
        }
    }
}

std::size_t Resources::PendingCount() {
    return S().pending.size();
}

// The root stays set. Queue and count go together: an old request with a high tick would otherwise
// wait for the restarted count to catch up.
void Resources::Reset() {
    S().pending.clear();
    S().ticks = 0;
}

}  // namespace engine
