#include "soak/SoakRun.h"

#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "app/Autopilot.h"
#include "content/scenes/SandboxScene.h"
#include "engine/core/Application.h"
#include "engine/json/JsonValue.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "game/core/GameLayers.h"

namespace Tilefleet {

namespace {

constexpr const char* kSceneName = "Soak";

// A "Vm...:   1234 kB" line of /proc/self/status, in megabytes.
double StatusMegabytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(field) + ":";
    while (std::getline(status, line)) {
        if (line.rfind(prefix, 0) == 0) {
            return std::stod(line.substr(prefix.size())) / 1024.0;
        }
    }
    return 0.0;
}

bool InstallGameSettings() {
    Engine::Settings settings;
    std::string error;
    if (!Engine::Settings::LoadFile(Engine::Settings::DefaultFile(), settings, error)) {
        std::fprintf(stderr, "soak: settings: %s\n", error.c_str());
        return false;
    }
    Engine::Settings::Install(std::move(settings));
    Engine::SimulatedPublisherSdk::Install(
        Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
    return true;
}

}  // namespace

bool SoakRun::ReadSandbox() {
    std::ifstream stream(_options.sandboxFile, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    Engine::JsonParseResult parsed = Engine::JsonValue::Parse(text.str());
    if (!stream || !parsed.Ok()) {
        std::fprintf(stderr, "soak: %s cannot be read as JSON\n", _options.sandboxFile.c_str());
        return false;
    }
    _sandbox.Read(parsed.value, _options.sandboxFile.string());
    return true;
}

void SoakRun::Report(const char* what, double simulatedSeconds) const {
    std::fprintf(stderr, "soak: %s %.0f simulated seconds, %d scene loads, %.1f MB resident, peak %.1f MB\n",
                 what, simulatedSeconds, _sceneLoads, StatusMegabytes("VmRSS"), StatusMegabytes("VmHWM"));
}

int SoakRun::Run() {
    if (!ReadSandbox() || !InstallGameSettings()) {
        return 2;
    }
    const auto started = std::chrono::steady_clock::now();
    Engine::Application app;
    Engine::Random::InitState(_options.seed);
    std::string folder = (std::filesystem::temp_directory_path() / "tilefleet-soak-XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) {
        std::fprintf(stderr, "soak: cannot create a data folder\n");
        return 2;
    }
    Engine::Storage::Open(folder);
    std::optional<Autopilot> autopilot;
    app.SetInputPoll([&autopilot] { autopilot->Steer(); });
    autopilot.emplace();
    Engine::SceneManager::RegisterBuilder(kSceneName, [this](Engine::Scene&) {
        ++_sceneLoads;
        Voral::Core::GameLayers::ApplyCollisionMatrix();
        Content::SandboxScene::Build(_sandbox);
    });
    app.Scenes().SetBuildList({kSceneName});
    app.Scenes().LoadSceneNow(0);

    const long frames = std::lround(_options.seconds / Engine::Application::kHeadlessFrameSeconds);
    double nextReport = kReportSeconds;
    int loadsSeen = _sceneLoads;
    double lastLoad = 0.0;
    for (long frame = 0; frame < frames; ++frame) {
        app.Frame(Engine::Application::kHeadlessFrameSeconds);
        if (_sceneLoads != loadsSeen) {
            loadsSeen = _sceneLoads;
            lastLoad = Engine::Time::Elapsed();
        } else if (Engine::Time::Elapsed() - lastLoad >= kLongestSceneSeconds) {
            // A ship that holds out is taken off all the same: the run is about loading scenes.
            app.Scenes().ReloadScene();
            lastLoad = Engine::Time::Elapsed();
        }
        if (Engine::Time::Elapsed() + Engine::Time::kTolerance >= nextReport) {
            Report("after", Engine::Time::Elapsed());
            nextReport += kReportSeconds;
        }
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    Report("done:", Engine::Time::Elapsed());
    std::fprintf(stderr, "soak: %.0f s of wall time\n", wall);
    Engine::Storage::Close();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return 0;
}

}  // namespace Tilefleet
