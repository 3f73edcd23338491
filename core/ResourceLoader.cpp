/*
 * Waits in a coroutine until the request is done, then calls at most one callback, chosen by
 * whether an asset arrived.
 */
#include "core/ResourceLoader.h"

#include "core/RoutineHelper.h"
#include "engine/routine/Routine.h"

namespace gg {

namespace {
// Parameters are taken by value: the coroutine outlives the call that started it, and references
// to the caller's arguments would dangle after the wait.
engine::Routine LoadRoutine(std::string path, ResourceLoader::Success onSuccess, ResourceLoader::Failure onFailure) {
    std::shared_ptr<engine::ResourceRequest> request = engine::Resources::LoadAsync(path);
    engine::WaitUntil loaded{[request] { return request->isDone(); }};
    co_await loaded;
    if (request->asset()) {
        if (onSuccess) onSuccess(request->asset());
    } else if (onFailure) {
        onFailure("资源加载失败: " + path);
    }
}
}  // namespace

void ResourceLoader::LoadResourceAsync(const std::string& resourcePath, Success onSuccess, Failure onFailure) {
    RoutineHelper::Instance()->StartCoroutine(LoadRoutine(resourcePath, std::move(onSuccess), std::move(onFailure)));
}

}  // namespace gg
