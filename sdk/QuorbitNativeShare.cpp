/*
 * Saves a picture of the screen and passes its path with the texts to AndroidUtils::SocialShare,
 * in a coroutine because the picture is requested in one frame and used in a later one.
 */
#include "sdk/QuorbitNativeShare.h"

#include <filesystem>

#include "engine/loop/Engine.h"
#include "engine/platform/Application.h"
#include "engine/platform/Log.h"
#include "engine/render/RenderSystem.h"
#include "sdk/AndroidUtils.h"

namespace gg {

std::string QuorbitNativeShare::Folder() {
    return (engine::Application::persistentDataPath() / "datas").string();
}

void QuorbitNativeShare::ShareScreenShot(const std::string& title, const std::string& desc, const std::string& url) {
    StartCoroutine(ScreenShotRoutine(title, desc, url));
}

// The texts are taken by value: the routine outlives the caller's strings, and references would
// dangle after the first co_await.
engine::Routine QuorbitNativeShare::ScreenShotRoutine(std::string title, std::string desc, std::string url) {
    const std::filesystem::path folder = Folder();
    std::error_code ec;
    // The error_code overloads report a file system failure through ec instead of throwing out of
    // the coroutine.
    if (!std::filesystem::exists(folder, ec)) {
        engine::Log::Info("create temp screenshot directory");
        std::filesystem::create_directories(folder, ec);
    }
    co_await engine::WaitForEndOfFrame{};
    const std::filesystem::path path = folder / kFileName;
    engine::Engine::Current().System<engine::RenderSystem>().RequestScreenshot(path);
    // The request is made at a frame's end, so a further whole frame plus kDelay passes before the
    // path is handed on.
    co_await engine::NextFrame{};
    co_await engine::WaitForEndOfFrame{};
    co_await engine::WaitForSecondsRealtime{kDelay};
    Share(title, desc, url, path.string());
}

void QuorbitNativeShare::Share(const std::string& title, const std::string& desc, const std::string& url,
                               const std::string& imagePath) {
    engine::Log::Info("[QuorbitNativeShare] sharing {}", imagePath);
    AndroidUtils::SocialShare(title, desc, url, imagePath);
}

}  // namespace gg
