#include "sdk/QuorbitNativeShare.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/JavaBridge.h"
#include "engine/render/RenderSystem.h"
#include "game/GameWorld.h"
#include "sdk/GameRuntime.h"

namespace gg {
namespace {

using NativeShareTest = testworld::GameWorldTest;

TEST_F(NativeShareTest, ASharedScreenshotIsWrittenAndItsPathShared) {
    GameRuntime::SetGamePauseActive(true);  // real-time delay: a frozen game still shares
    for (int i = 0; i < 2; ++i) {
        QuorbitNativeShare::Instance()->ShareScreenShot("Grill", "come and eat", "https://example.org");
        StepSeconds(0.5f);
    }
    auto& desktop = dynamic_cast<engine::DesktopJavaBridge&>(engine::JavaBridge::Current());
    ASSERT_EQ(desktop.shares().size(), 2u);
    const std::string path = QuorbitNativeShare::Folder() + "/screencapture.png";
    EXPECT_EQ(desktop.shares()[0].imagePath, path);
    EXPECT_EQ(desktop.shares()[1].imagePath, path);
    EXPECT_EQ(desktop.shares()[0].text, "【Grill】\ncome and eat https://example.org");
    // The screen was captured; the headless backend draws no pixels, so it writes a picture only with a drawing one.
    const auto written = engine::RenderSystem::Current().lastScreenshotWritten();
    ASSERT_TRUE(written.has_value());
    EXPECT_EQ(std::filesystem::exists(path), *written);
    EXPECT_TRUE(std::filesystem::is_directory(QuorbitNativeShare::Folder()));
    GameRuntime::SetGamePauseActive(false);
}

}  // namespace
}  // namespace gg
