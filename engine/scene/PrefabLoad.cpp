/*
 * Simulates asynchronous loading by counting frames on shared handles. LoadAsync queues a handle,
 * OnTimers advances each queued one, and the registry is consulted only at the last step, so a
 * template registered while the load runs still succeeds.
 */
#include "engine/scene/PrefabLoad.h"

#include <algorithm>

#include "engine/platform/Log.h"
#include "engine/time/Time.h"

namespace engine {

std::shared_ptr<PrefabLoadHandle> PrefabLoads::LoadAsync(std::string_view key) {
    PrefabLoads& loads = Engine::Current().System<PrefabLoads>();
    // The frame count is copied into the handle, so SetFramesPerLoad affects later loads only.
    auto handle = std::make_shared<PrefabLoadHandle>(std::string(key), loads.framesPerLoad_, Time::frameCount());
    loads.pending_.push_back(handle);
    return handle;
}

void PrefabLoads::SetFramesPerLoad(int frames) {
    Engine::Current().System<PrefabLoads>().framesPerLoad_ = std::max(1, frames);
}

void PrefabLoads::OnTimers() {
    const std::int64_t frame = Time::frameCount();
    for (const auto& handle : pending_) {
        // The starting frame does not count. With 2 frames and a start in frame 10, frame 11
        // reports 0.5 and frame 12 completes.
        if (handle->startFrame_ >= frame) continue;
        ++handle->steps_;
        if (handle->steps_ < handle->frames_) {
            handle->percent_ = static_cast<float>(handle->steps_) / static_cast<float>(handle->frames_);
            continue;
        }
        handle->percent_ = 1;
        if (PrefabRegistry::Has(handle->key_)) {
            handle->result_ = Prefab{handle->key_};
            handle->status_ = AsyncOperationStatus::Succeeded;
        } else {
            Log::Warn("template '{}' is not registered; the load failed", handle->key_);
            handle->status_ = AsyncOperationStatus::Failed;
        }
    }
    // Erased after the loop because removal inside it would invalidate the iteration.
    std::erase_if(pending_, [](const std::shared_ptr<PrefabLoadHandle>& h) { return h->IsDone(); });
}

}  // namespace engine
