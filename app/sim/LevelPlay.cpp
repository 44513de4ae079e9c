#include "app/sim/LevelPlay.h"

#include "engine/math/Random.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Prefs.h"
#include "engine/storage/Storage.h"
#include "game/balance/LevelManager.h"
#include "game/balance/PPSave.h"
#include "game/panels/DayReward.h"

namespace Tilefleet::Sim {

LevelPlay::LevelPlay(const Setup& setup) {
    // Nothing of an earlier run in this process may reach this one: the stores start empty and
    // closed (so nothing is written to disk), the progress store is made anew, the simulated SDK
    // forgets its counters, and the daily line counts as not yet shown, as in a new process.
    Engine::Storage::Close();
    Engine::Prefs::DeleteAll();
    Voral::Balance::PPSave::DestroyInstance();
    Kestrow::DayReward::show = false;
    Engine::SimulatedPublisherSdk::Install(
        Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));
    Engine::Random::InitState(setup.seed);
    Engine::Prefs::SetInt(Voral::Balance::LevelManager::kLevelKey, setup.level);

    if (setup.autopilot) {
        _pilot.emplace();
    }
    _app.SetInputPoll([this] { Poll(); });
    Engine::SceneManager& scenes = _app.Scenes();
    scenes.SetBuildList(Engine::Settings::Current().GetStringList("scenes"));
    scenes.LoadSceneNow(scenes.BuildIndexOf("Gameplay"));
    _report.emplace();
}

void LevelPlay::Poll() {
    if (_pilot) {
        _pilot->Steer();
    }
    if (_hook) {
        _hook();
    }
}

void LevelPlay::Step() {
    _app.Frame(Engine::Application::kHeadlessFrameSeconds);
    _report->Observe();
    ++_frames;
}

double LevelPlay::Seconds() const {
    return static_cast<double>(_frames) * Engine::Application::kHeadlessFrameSeconds;
}

}  // namespace Tilefleet::Sim
