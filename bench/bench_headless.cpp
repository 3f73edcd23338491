// The headless program on the scripted first day in the hospital (95 s of play at the default 1/60 s frame, from a
// fresh data dir, start-up and quit included), as the program is run: the figure is game seconds per wall second
// ("speed", 1000 means a thousand times faster than real time), with the same per second of the program's CPU time.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

constexpr double kGameSeconds = 95;

double ChildCpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_CHILDREN, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void BM_HeadlessFirstDay(benchmark::State& state) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "gg-bench-headless";
    const std::string command = std::string(GG_BINARY) + " --headless --log-level off --seconds " +
                                std::to_string(static_cast<int>(kGameSeconds)) + " --data-dir '" + data.string() +
                                "' --input '" GG_SOURCE_DIR "/tests/scripts/hospital_first_day.input'";
    double wall = 0, cpu = 0;
    for (auto _ : state) {
        std::filesystem::remove_all(data);
        const double cpuBefore = ChildCpuSeconds();
        const auto start = std::chrono::steady_clock::now();
        const int rc = std::system(command.c_str());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += ChildCpuSeconds() - cpuBefore;
        wall += seconds;
        state.SetIterationTime(seconds);
        if (!WIFEXITED(rc) || WEXITSTATUS(rc) != 0) {
            state.SkipWithError("the program failed");
            break;
        }
    }
    std::filesystem::remove_all(data);
    const double runs = static_cast<double>(state.iterations());
    if (runs > 0 && wall > 0 && cpu > 0) {
        state.counters["speed"] = kGameSeconds * runs / wall;
        state.counters["cpu_speed"] = kGameSeconds * runs / cpu;
    }
}
BENCHMARK(BM_HeadlessFirstDay)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
