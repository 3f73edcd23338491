#pragma once
// Loads a built-in text asset without blocking the frame and hands it to a callback, in the frame the load finishes.
// The waiting routine runs on the persistent RoutineHelper, so a load started in one scene completes after a change.
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"

namespace gg {

class ResourceLoader {
public:
    using Success = std::function<void(std::shared_ptr<engine::TextAsset>)>;
    using Failure = std::function<void(const std::string&)>;

    /// Either callback may be empty. A missing asset calls `onFailure` with "资源加载失败: <path>".
    static void LoadResourceAsync(const std::string& resourcePath, Success onSuccess, Failure onFailure = {});
};

}  // namespace gg
