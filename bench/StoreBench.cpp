#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"

namespace {

constexpr int kKeysPerFrame = 1000;

// One frame's worth of preference writes on keys that already exist, then the end-of-frame
// flush, on a real database file. The count takes in SQLite's own allocations, which are not
// ours to remove.
void PrefsWriteAndFlush(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "tilefleet-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr || !Engine::Storage::Open(folder)) {
        state.SkipWithError("cannot open a database in a temporary folder");
        return;
    }
    std::vector<std::string> keys;
    for (int i = 0; i < kKeysPerFrame; ++i) {
        keys.push_back("setting." + std::to_string(i));
    }
    int round = 0;
    const auto frame = [&] {
        ++round;
        for (int i = 0; i < kKeysPerFrame; ++i) {
            Engine::Prefs::SetInt(keys[static_cast<std::size_t>(i)], round + i);
        }
        Engine::Storage::Flush();
    };
    // The first frames insert the rows and grow the store's lists to their steady size.
    for (int warmUp = 0; warmUp < 3; ++warmUp) {
        frame();
    }

    AllocationCounter::Measure(state, "allocs_per_frame", frame);

    Engine::Storage::Close();
    std::filesystem::remove_all(folder);
}

BENCHMARK(PrefsWriteAndFlush)->Name("Store/PrefsWriteAndFlush")->Unit(benchmark::kMicrosecond);

}  // namespace
