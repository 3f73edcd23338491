#pragma once
// Asynchronous template loads by key. A load advances one share per frame in the resource phase and completes in a
// later frame than the one that started it, so callers see a real progress figure and wait like for any asset. Keys
// are resolved against the Prefab registry only, never turned into a file path: an unknown key is a failed load.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loop/Engine.h"
#include "engine/scene/Prefab.h"

namespace engine {

enum class AsyncOperationStatus { None, Succeeded, Failed };

/// One template load. Kept alive by the loader until it completes, whether or not the caller keeps it.
class PrefabLoadHandle {
public:
    PrefabLoadHandle(std::string key, int frames, std::int64_t startFrame)
        : key_(std::move(key)), frames_(frames), startFrame_(startFrame) {}

    const std::string& key() const { return key_; }
    bool IsDone() const { return status_ != AsyncOperationStatus::None; }
    /// 0 when started, 1 once done (failed loads too).
    float PercentComplete() const { return percent_; }
    AsyncOperationStatus Status() const { return status_; }
    /// The loaded template; an empty reference unless the load succeeded.
    const Prefab& Result() const { return result_; }

private:
    friend class PrefabLoads;
    std::string key_;
    int frames_;
    std::int64_t startFrame_;
    int steps_ = 0;
    float percent_ = 0;
    AsyncOperationStatus status_ = AsyncOperationStatus::None;
    Prefab result_;
};

class PrefabLoads : public EngineSystem {
public:
    static constexpr int kDefaultFramesPerLoad = 2;

    /// Starts loading template `key` on the current engine.
    static std::shared_ptr<PrefabLoadHandle> LoadAsync(std::string_view key);
    /// Frames one load takes from the frame after it started (at least 1); for this engine only.
    static void SetFramesPerLoad(int frames);

    void OnTimers() override;
    void OnShutdown() override { pending_.clear(); }
    std::size_t pendingCount() const { return pending_.size(); }

private:
    std::vector<std::shared_ptr<PrefabLoadHandle>> pending_;
    int framesPerLoad_ = kDefaultFramesPerLoad;
};

}  // namespace engine
