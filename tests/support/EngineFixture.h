#pragma once
// A deterministic engine for tests: temporary data dir, seeded Random, fake Clock, fixed frame time.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "engine/loop/Engine.h"
#include "engine/time/Clock.h"

namespace testsupport {

/// A fresh directory under the system temp dir, removed when it goes.
class TempDir {
public:
    TempDir() {
        std::random_device rd;
        path_ = std::filesystem::temp_directory_path() / ("gg-test-" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

inline std::filesystem::path SourceAssets() {
    return GG_DEFAULT_ASSETS;
}

/// A headless engine on the given folders with a fixed seed.
inline std::unique_ptr<engine::Engine> MakeEngine(const std::filesystem::path& dataDir,
                                                  const std::filesystem::path& assetsDir, std::uint64_t seed = 1) {
    engine::EngineConfig config;
    config.dataDir = dataDir;
    config.assetsDir = assetsDir;
    config.seed = seed;
    config.headless = true;
    return std::make_unique<engine::Engine>(config);
}

class EngineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr std::uint64_t kSeed = 12345;

    void SetUp() override { Boot(); }
    void TearDown() override { Shutdown(); }

    /// Starts an engine on the same data dir (a relaunch when called after Shutdown).
    void Boot() {
        clock = std::make_shared<engine::FakeClock>();
        engine::Clock::Set(clock);
        eng = MakeEngine(data.path(), SourceAssets(), kSeed);
        runner = std::make_unique<engine::HeadlessRunner>(*eng, kFrame);
    }
    void Shutdown() {
        runner.reset();
        eng.reset();
        engine::Clock::Set(nullptr);
    }

    void StepFrame() { runner->StepFrame(); }
    void StepFrames(int n) { runner->StepFrames(n); }
    void StepSeconds(float s) { runner->StepSeconds(s); }
    template <class F>
    bool StepUntil(F&& done, float maxSeconds) {
        return runner->StepUntil(std::forward<F>(done), maxSeconds);
    }

    TempDir data;
    std::shared_ptr<engine::FakeClock> clock;
    std::unique_ptr<engine::Engine> eng;
    std::unique_ptr<engine::HeadlessRunner> runner;
};

}  // namespace testsupport
