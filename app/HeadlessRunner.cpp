#include "app/HeadlessRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>

#include "engine/core/Application.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"

namespace Tilefleet {

long HeadlessRunner::FrameBudget() const {
    if (_options.frames) {
        return *_options.frames;
    }
    const double seconds = _options.seconds.value_or(kDefaultSeconds);
    return std::lround(seconds / Engine::Application::kHeadlessFrameSeconds);
}

int HeadlessRunner::Run() {
    const auto started = std::chrono::steady_clock::now();
    Engine::Application app;
    Engine::Random::InitState(_options.seed.value_or(
        static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count())));
    const std::filesystem::path dataDir =
        _options.dataDir.empty() ? Engine::Storage::DefaultDataDir() : _options.dataDir;
    Engine::Storage::Open(dataDir);

    Engine::SceneManager& scenes = app.Scenes();
    scenes.SetBuildList(Engine::Settings::Current().GetStringList("scenes"));
    scenes.LoadSceneNow(0);

    const long frames = FrameBudget();
    for (long frame = 0; frame < frames && !app.QuitRequested(); ++frame) {
        app.Frame(Engine::Application::kHeadlessFrameSeconds);
    }
    Engine::Storage::Close();

    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::fprintf(stderr, "headless: %lld frames, %.1f simulated seconds in %.2f s (scene '%s')\n",
                 static_cast<long long>(Engine::Time::FrameCount()), Engine::Time::Elapsed(), wall,
                 scenes.ActiveScene().Name().c_str());
    return 0;
}

}  // namespace Tilefleet
