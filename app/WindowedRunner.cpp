#include "app/WindowedRunner.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/AdOverlay.h"
#include "app/Autopilot.h"
#include "app/SceneGlyphs.h"
#include "app/sim/LevelPlay.h"
#include "app/sim/Replay.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Application.h"
#include "engine/gl/FrameCapture.h"
#include "engine/gl/PngFile.h"
#include "engine/gl/SceneRenderer.h"
#include "engine/gui/GuiLayer.h"
#include "engine/gui/Overlay.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "engine/window/EventPump.h"
#include "engine/window/FramePacer.h"
#include "engine/window/ScreenSync.h"
#include "engine/window/Window.h"

namespace Tilefleet {

namespace {

constexpr int kFailed = 1;

// Sound for the length of a run: the mixer while the game's objects live, silence after them.
class AudioForRun {
public:
    explicit AudioForRun(bool withSound) {
        if (withSound) {
            Engine::AudioBackend::Install(Engine::MixerAudioBackend::Open());
        }
    }
    ~AudioForRun() { Engine::AudioBackend::Install(nullptr); }
    AudioForRun(const AudioForRun&) = delete;
    AudioForRun& operator=(const AudioForRun&) = delete;
};

// Everything a windowed run holds, made in the order it depends on and taken down in reverse: the
// application (and with it the scenes' objects) goes before the sound, the drawing before the
// window's OpenGL context.
struct Session {
    Session(std::unique_ptr<Engine::Window> madeWindow, const CommandLine::Options& options, bool withSound)
        : window(std::move(madeWindow)), audio(withSound), app(StartGame(options)) {
        AdOverlay::Install();
    }
    ~Session() {
        Engine::Overlay::SetSource(nullptr);
        Engine::Storage::Close();
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Engine::Application& StartGame(const CommandLine::Options& options) {
        const std::uint32_t seed = options.seed.value_or(
            static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
        if (!options.record.empty()) {
            // The replay starts its headless game the same way, on a screen of the window's size.
            const Sim::LevelPlay::Setup setup{0, seed, options.autopilot};
            SyncScreen();
            Sim::LevelPlay& made = play.emplace(setup);
            recorder.emplace(made, setup);
            return made.App();
        }
        Engine::Application& made = ownApp.emplace();
        if (options.autopilot) {
            autopilot.emplace();
        }
        Engine::Random::InitState(seed);
        Engine::Storage::Open(options.dataDir.empty() ? Engine::Storage::DefaultDataDir() : options.dataDir);
        SyncScreen();
        Engine::SceneManager& scenes = made.Scenes();
        scenes.SetBuildList(Engine::Settings::Current().GetStringList("scenes"));
        scenes.LoadSceneNow(CommandLine::FirstScene(options, scenes));
        return made;
    }

    void SyncScreen() { Engine::ScreenSync::Apply(window->DrawableWidth(), window->DrawableHeight()); }

    // What runs where the input is polled: a recorded run takes it before the recorder's frame, so
    // the recorder sees what it queued.
    void SetInputPoll(std::function<void()> poll) {
        if (recorder) {
            beforeRecordedFrame = std::move(poll);
        } else {
            app.SetInputPoll(std::move(poll));
        }
    }

    // A recorded frame is 1/60 s long whatever the clock says, as the replay's frames are.
    void Frame(double realSeconds) {
        if (!recorder) {
            app.Frame(realSeconds);
            return;
        }
        if (beforeRecordedFrame) {
            beforeRecordedFrame();
        }
        recorder->Step();
    }

    bool SaveRecording(const std::filesystem::path& file) const {
        Sim::ReplayFile recording = recorder->File();
        recording.screen = Sim::ReplayFile::ScreenSize{window->DrawableWidth(), window->DrawableHeight()};
        std::string error;
        if (!recording.Save(file, error)) {
            std::fprintf(stderr, "tilefleet: %s\n", error.c_str());
            return false;
        }
        std::fprintf(stderr, "record: %lld frames in %s\n", static_cast<long long>(play->FramesPlayed()),
                     file.c_str());
        return true;
    }

    // One frame's picture, without showing it.
    void Draw() {
        const int width = window->DrawableWidth();
        const int height = window->DrawableHeight();
        // A recorded run gives the screen's size only before its frames, where the replay does.
        if (!recorder) {
            Engine::ScreenSync::Apply(width, height);
        }
        PrepareGlyphsOfNewScene();
        renderer.Render(width, height);
        gui.Render();
    }

    // Once per loaded scene, before its texts are first drawn.
    void PrepareGlyphsOfNewScene() {
        const Engine::Scene* active = &app.Scenes().ActiveScene();
        if (active != glyphsPreparedFor) {
            SceneGlyphs::PrepareLoaded();
            glyphsPreparedFor = active;
        }
    }

    // Before the fixed steps of every frame, where the joystick's last direction would be.
    void Steer() {
        if (autopilot) {
            autopilot->Steer();
        }
    }

    std::unique_ptr<Engine::Window> window;
    AudioForRun audio;
    // A recorded run plays the replay's headless game; any other its own application. StartGame
    // makes these, so they come before the reference it sets.
    std::optional<Sim::LevelPlay> play;
    std::optional<Engine::Application> ownApp;
    std::optional<Sim::ReplayRecorder> recorder;
    std::optional<Autopilot> autopilot;
    Engine::Application& app;
    std::function<void()> beforeRecordedFrame;
    Engine::SceneRenderer renderer;
    Engine::GuiLayer gui{*window};
    const Engine::Scene* glyphsPreparedFor = nullptr;
};

// The window's events (after the hand's, when there is one), the screen's size and the autopilot,
// where the input is polled.
void PollWindow(Session& session, Engine::EventPump& pump, const std::function<void(std::int64_t)>& hand) {
    session.SetInputPoll([&session, &pump, &hand, frame = std::int64_t{0}]() mutable {
        if (hand) {
            hand(frame);
        }
        ++frame;
        pump.Pump();
        session.SyncScreen();
        session.Steer();
    });
}

int Finish(const Session& session, const CommandLine::Options& options, int status) {
    return !options.record.empty() && !session.SaveRecording(options.record) ? kFailed : status;
}

int Play(Session& session, const CommandLine::Options& options,
         const std::function<void(std::int64_t)>& hand) {
    Engine::EventPump pump(*session.window);
    Engine::Application& app = session.app;
    PollWindow(session, pump, hand);
    app.SetRender([&] {
        session.Draw();
        session.window->SwapBuffers();
    });
    // Without a limit the game runs until it is closed; in a window, --seconds counts real time.
    const long frames = options.frames.value_or(std::numeric_limits<long>::max());
    const double seconds = options.seconds.value_or(std::numeric_limits<double>::infinity());
    Engine::FramePacer pacer;
    double frameSeconds = Engine::FramePacer::FrameSeconds(Engine::Time::TargetFrameRate());
    for (long frame = 0;
         frame < frames && Engine::Time::RealtimeSinceStartup() < seconds && !app.QuitRequested(); ++frame) {
        session.Frame(frameSeconds);
        frameSeconds = pacer.EndFrame();
    }
    return Finish(session, options, 0);
}

int Shoot(Session& session, const CommandLine::Options& options,
          const std::function<void(std::int64_t)>& hand) {
    Engine::Bitmap last;
    Engine::Application& app = session.app;
    Engine::EventPump pump(*session.window);
    PollWindow(session, pump, hand);
    app.SetRender([&] {
        session.Draw();
        last = Engine::FrameCapture::Read(session.window->DrawableWidth(), session.window->DrawableHeight());
        session.window->SwapBuffers();
    });
    const long frames = options.frames.value_or(
        std::max(1L, std::lround(options.seconds.value_or(WindowedRunner::kDefaultScreenshotSeconds) /
                                 Engine::Application::kHeadlessFrameSeconds)));
    for (long frame = 0; frame < frames && !app.QuitRequested(); ++frame) {
        session.Frame(Engine::Application::kHeadlessFrameSeconds);
    }
    std::string error;
    if (!Engine::PngFile::Write(options.screenshot, last, error)) {
        std::fprintf(stderr, "tilefleet: %s\n", error.c_str());
        return kFailed;
    }
    std::fprintf(stderr,
                 "screenshot: %s (%d x %d) after %lld frames, %.2f simulated seconds (scene '%s'%s)\n",
                 options.screenshot.c_str(), last.width, last.height,
                 static_cast<long long>(Engine::Time::FrameCount()), Engine::Time::Elapsed(),
                 app.Scenes().ActiveScene().Name().c_str(), options.autopilot ? ", autopilot" : "");
    return Finish(session, options, 0);
}

}  // namespace

std::optional<int> WindowedRunner::Run() {
    const bool screenshot = !_options.screenshot.empty();
    std::unique_ptr<Engine::Window> window;
    try {
        Engine::Window::Options windowOptions;
        windowOptions.offscreen = screenshot;
        window = std::make_unique<Engine::Window>(windowOptions);
    } catch (const std::runtime_error& fault) {
        std::fprintf(stderr, "tilefleet: %s\n", fault.what());
        return std::nullopt;
    }
    try {
        Session session(std::move(window), _options, !screenshot);
        return screenshot ? Shoot(session, _options, _hand) : Play(session, _options, _hand);
    } catch (const std::runtime_error& fault) {
        // A missing font or a driver that cannot run the shaders: the game cannot be shown.
        std::fprintf(stderr, "tilefleet: %s\n", fault.what());
        return kFailed;
    }
}

}  // namespace Tilefleet
