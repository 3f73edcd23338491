// PlayerPrefs::Save of many changed keys, on a real file (WAL, synchronous FULL: one fsync per save).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

namespace {

using engine::PlayerPrefs;

// Each iteration changes `range(0)` keys (a mix of ints, floats and strings) and times the Save alone.
void BM_SaveChangedKeys(benchmark::State& state) {
    // mkdtemp replaces the X's in place, so the pattern has to be a writable string; afterwards it
    // holds the real folder path.
    std::string pattern = (std::filesystem::temp_directory_path() / "gg-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        state.SkipWithError("no temporary folder");
        return;
    }
    const std::filesystem::path dir = pattern;
    if (!PlayerPrefs::Open(dir)) {
        state.SkipWithError("cannot open the store");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) keys.push_back("Bench_Key_" + std::to_string(i));

    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The round goes into each value, so a key never repeats what the previous iteration
        // stored: key 3 gets 1003, then 2003, and key 4 gets 2.0, then 3.0. That gives every Save
        // `count` changed keys.
        ++round;
        for (int i = 0; i < count; ++i) {
            switch (i % 3) {
                case 0:
                    PlayerPrefs::SetInt(keys[i], round * 1000 + i);
                    break;
                case 1:
                    PlayerPrefs::SetFloat(keys[i], static_cast<float>(round) + 0.25f * i);
                    break;
                default:
                    PlayerPrefs::SetString(keys[i], "{\"round\":" + std::to_string(round) + ",\"pad\":\"....\"}");
            }
        }
        state.ResumeTiming();
        if (!PlayerPrefs::Save()) state.SkipWithError("save failed");
    }
    state.SetItemsProcessed(state.iterations() * count);
    // The store is closed before its folder is deleted.
    PlayerPrefs::Close();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

// Wall-clock time is reported because a save spends part of its time waiting for the disk, which
// CPU time would leave out.
BENCHMARK(BM_SaveChangedKeys)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
