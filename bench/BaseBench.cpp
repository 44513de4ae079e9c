// The base scene loaded from its save file: the time grows with the saved tiles and buildings, and
// the units the camps made while the player was away cost the same however long the absence. Each
// load replaces the base loaded before it, so its time includes taking that one down.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/GameSettings.h"
#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/math/Vector.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/SaveFile.h"
#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"
#include "game/base/BaseUnitHelper.h"

namespace {

using Engine::SaveFile;
using Engine::Vector3;

// The stores stay closed: the saved base lives in memory for the benchmark's run.
class SavedBase {
public:
    SavedBase() {
        InstallGameSettings();
        Engine::Random::InitState(3);
        Engine::Prefs::DeleteAll();
        // The tutorial's steps are done, as for a player who comes back to a built base.
        for (int step = 1; step <= 5; ++step) {
            Engine::Prefs::SetInt("BaseBuildTutorial" + std::to_string(step), 1);
        }
        _app.Scenes().SetBuildList({"Base Build"});
    }

    // `count` tiles in a square from the origin, a building on each: camps and turrets in turn.
    void SaveTilesAndBuildings(int count) {
        const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
        std::vector<Vector3> tiles;
        std::vector<Vector3> camps;
        std::vector<Vector3> turrets;
        for (int i = 0; i < count; ++i) {
            const Vector3 at(2.0f * static_cast<float>(i % side), 0.0f, 2.0f * static_cast<float>(i / side));
            tiles.push_back(at);
            (i % 2 == 0 ? camps : turrets).push_back(at);
        }
        SaveFile::Save("SavedTilesBuild", tiles);
        SaveFile::Save("SavedCampsBuild", camps);
        SaveFile::Save("SavedTurrelsBuild", turrets);
        SaveFile::Save("SavedCampUpgrade", std::vector<int>(camps.size(), 0));
        SaveFile::Save("SavedTurrelUpgrade", std::vector<int>(turrets.size(), 0));
        BaseUnitHelper::SetUnitGenerateCount(5 * static_cast<int>(camps.size()));
    }
    // Empty camps, last seen `minutes` ago.
    static void AwayFor(int minutes, std::size_t camps) {
        SaveFile::Save("SavedCampUnitCount", std::vector<int>(camps, 0));
        SaveFile::Save("LastTimeInBase", Engine::DateTime::Now() - Engine::TimeSpan::FromMinutes(minutes));
    }
    void Load() { _app.Scenes().LoadSceneNow(0); }

private:
    Engine::Application _app;
};

void Base_Load(benchmark::State& state) {
    SavedBase base;
    const int count = static_cast<int>(state.range(0));
    base.SaveTilesAndBuildings(count);
    for (auto _ : state) {
        base.Load();
    }
    state.SetComplexityN(count);
}
BENCHMARK(Base_Load)
    ->Name("Base/Load")
    ->Arg(10)
    ->Arg(100)
    ->Arg(400)
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

// Three camps of five units a minute, the player away for `range(0)` minutes before each load.
void Base_Offline(benchmark::State& state) {
    SavedBase base;
    base.SaveTilesAndBuildings(5);
    const int minutes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        SavedBase::AwayFor(minutes, 3);
        state.ResumeTiming();
        base.Load();
    }
}
BENCHMARK(Base_Offline)->Name("Base/Offline")->Arg(1)->Arg(1440)->Arg(43200)->Unit(benchmark::kMillisecond);

}  // namespace
