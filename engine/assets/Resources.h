#pragma once
// Text assets shipped under `<assets dir>/Resources/`, named without extension: "ExcelConfig/LevelConfig" is
// Resources/ExcelConfig/LevelConfig.json (then .txt, then .bytes, then the name exactly as given).
// Nothing is cached: every load reads the file. Main thread only.
//
// Names are confined to the Resources folder: an empty name, an absolute one, one containing "..", or one with a
// character outside ASCII letters, digits, "_", "-", "/" and "." is refused with a logged error, and so is a file
// whose real path (symbolic links resolved) lies outside the Resources folder's real path.
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

struct TextAsset {
    std::string name;  // last part of the requested path, e.g. "LevelConfig"
    std::string text;  // the file's bytes, unchanged
};

/// An asynchronous load. It completes inside a later Resources::Tick (see there); until then isDone() is
/// false and asset() null. A refused or missing path completes like any other, with a null asset.
class ResourceRequest {
public:
    explicit ResourceRequest(std::string path) : path_(std::move(path)) {}

    bool isDone() const { return done_; }
    /// 0 until done, then 1.
    float progress() const { return done_ ? 1.0f : 0.0f; }
    /// The loaded asset once done; null before, and when the path was refused or missing.
    const std::shared_ptr<TextAsset>& asset() const { return asset_; }
    const std::string& path() const { return path_; }

    /// Called once, inside the Tick that completes the request, then cleared (so a capture of the request
    /// does not keep it alive). Set it before the request completes: setting it later does not call it.
    std::function<void(ResourceRequest&)> completed;

private:
    friend class Resources;
    std::string path_;
    std::shared_ptr<TextAsset> asset_;
    bool done_ = false;
    bool refused_ = false;
    std::size_t requestedAtTick_ = 0;
};

class Resources {
public:
    /// The folder that holds "Resources/" (the game's assets dir). Nothing loads until it is set.
    static void SetRoot(const std::filesystem::path& assetsDir);
    static const std::filesystem::path& Root();

    /// True when `path` is an acceptable asset name (nothing is logged).
    static bool IsValidPath(std::string_view path);
    static bool Exists(std::string_view path);
    static std::optional<std::string> LoadText(std::string_view path);
    /// Null when refused or missing.
    static std::shared_ptr<TextAsset> LoadTextAsset(std::string_view path);

    /// Starts a load that completes on a later frame; the request is kept until then even if the caller
    /// drops it.
    static std::shared_ptr<ResourceRequest> LoadAsync(std::string_view path);

    /// Called by the frame loop once per frame. Completes the requests made before the previous Tick, so a
    /// request never completes in the frame that made it, wherever in the frame Tick runs: one made before
    /// this frame's Tick completes in the next frame's, one made after it in the frame after that. The file
    /// is read when the request completes; callbacks run in request order, each guarded.
    static void Tick();
    static std::size_t PendingCount();
    /// Drops pending requests without completing them and restarts the tick count (shutdown and tests).
    static void Reset();
};

}  // namespace engine
