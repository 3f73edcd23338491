/*
 * Checks that a log capture holds lines written after its creation, not before, and finds them by
 * formatted text and level.
 */
#include <gtest/gtest.h>

#include "engine/platform/Log.h"

TEST(Log, CaptureSeesLinesOfItsLifetimeOnly) {
    engine::Log::Info("before");
    engine::LogCapture capture;
    engine::Log::Warn("value {} refused", 7);
    EXPECT_TRUE(capture.Contains("value 7 refused", engine::LogLevel::Warn));
    EXPECT_FALSE(capture.Contains("value 7 refused", engine::LogLevel::Error));
    EXPECT_FALSE(capture.Contains("before"));
}
