/*
 * Sets up the game with an autopilot as its input and steps it headlessly, one fixed-length frame
 * at a time. Every frame is also shown to a report, which tells when a level has been won.
 */
#include "bench/AutopilotedPlay.h"

#include <string>
#include <utility>
#include <vector>

#include "bench/GameSettings.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"

namespace {
constexpr std::uint32_t kSeed = 1;
}  // namespace

AutopilotedPlay::AutopilotedPlay(const char* scene) {
    InstallGameSettings();
    Engine::Random::InitState(kSeed);
    // Stored preferences are cleared before the scene loads, so earlier runs cannot influence it.
    Engine::Prefs::DeleteAll();
    _app.SetInputPoll([this] { _pilot.Steer(); });
    Engine::SceneManager& scenes = _app.Scenes();
    std::vector<std::string> list = Engine::Settings::Current().GetStringList("scenes");
    list.emplace_back("Sandbox");
    scenes.SetBuildList(std::move(list));
    scenes.LoadSceneNow(scenes.BuildIndexOf(scene));
    _report.emplace();
}

void AutopilotedPlay::Frame() {
    _app.Frame(Engine::Application::kHeadlessFrameSeconds);
    _report->Observe();
}

void AutopilotedPlay::Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        Frame();
    }
}

int AutopilotedPlay::PlayLevel(int frames) {
    int played = 0;
    // Stops at the first win or after the given frames; a result equal to the limit can mean
    // either.
    while (played < frames && _report->LevelsWon() == 0) {
        Frame();
        ++played;
    }
    return played;
}
