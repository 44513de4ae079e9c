#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/AllocationCounter.h"
#include "engine/storage/Database.h"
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

// Frames that write and end with the frame loop's flush while another connection holds the
// database's write lock the whole time: what a frame costs when the store is busy. The frames come
// 16 ms apart, as in the game, so the store's back-off between attempts plays as it would; the
// time measured is each frame's own. Besides the mean it reports the slowest frame, which is what
// the player feels, and whether the writes are still pending (they must be: the lock is held).
void FlushWhileLocked(benchmark::State& state) {
    std::string folder = (std::filesystem::temp_directory_path() / "tilefleet-bench-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr || !Engine::Storage::Open(folder)) {
        state.SkipWithError("cannot open a database in a temporary folder");
        return;
    }
    Engine::Prefs::SetInt("Money", 0);
    Engine::Storage::Flush();
    Engine::Database other;
    if (!other.Open(Engine::Storage::DatabasePath(), 0) || !other.Begin()) {
        state.SkipWithError("cannot take the write lock from a second connection");
        return;
    }
    int round = 0;
    std::chrono::steady_clock::duration slowest{};
    for (auto _ : state) {
        const auto started = std::chrono::steady_clock::now();
        Engine::Prefs::SetInt("Money", ++round);
        Engine::Storage::FlushIfDirty();
        const auto took = std::chrono::steady_clock::now() - started;
        slowest = std::max(slowest, took);
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(16));
    }
    state.counters["slowest_frame_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
    state.counters["writes_pending"] = Engine::Storage::HasPendingWrites() ? 1 : 0;

    other.Rollback();
    other.Close();
    Engine::Storage::Close();
    std::filesystem::remove_all(folder);
}

BENCHMARK(FlushWhileLocked)
    ->Name("Store/FlushWhileLocked")
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
