// A player's hand in the game's own window, recorded with --record and played back headless.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "app/CommandLine.h"
#include "app/WindowedRunner.h"
#include "app/sim/Replay.h"
#include "engine/platform/Screen.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "game/balance/LevelManager.h"
#include "game/ui/StartScreen.h"
#include "tests/support/TempDir.h"

namespace {

using Tilefleet::Sim::ReplayFile;
using Tilefleet::Sim::ReplayPlayer;

constexpr int kSeconds = 20;
constexpr int kWindowHeight = 960;

class WindowedRecording : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Engine::Settings settings;
        std::string error;
        ASSERT_TRUE(Engine::Settings::LoadFile(Engine::Settings::DefaultFile(), settings, error)) << error;
        Engine::Settings::Install(std::move(settings));
    }
    ~WindowedRecording() override { Engine::Screen::Reset(); }

    // A click held for one frame.
    static void Press(std::int64_t frame, Engine::Vector2 screen) {
        clicked = screen;
        releaseAt = frame + 1;
        Click(screen, true);
    }

    static inline bool begun = false;
    static inline bool startPressed = false;
    static inline Engine::Vector2 clicked;
    static inline std::int64_t releaseAt = -1;

    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }

    // A left click at a screen point (pixels, y up), as the window reports it (y down).
    static void Click(Engine::Vector2 screen, bool down) {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = static_cast<int>(screen.x);
        event.button.y = kWindowHeight - static_cast<int>(screen.y);
        Push(event);
    }

    // A finger at a point of the window, 0 to 1 across and down.
    static void Finger(Uint32 type, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.touchId = 1;
        event.tfinger.fingerId = 1;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }

    static Engine::Vector2 CenterOf(const Engine::GameObject& object) {
        return object.GetComponent<Engine::Button>()->ScreenRect().Center();
    }

    // A first start shows the daily line over the start screen: the hand closes it, presses Start,
    // once the advertisement has gone, then drags a finger round slow circles, lifting it now and then, and
    // clicks the sea.
    static void Hand(std::int64_t frame) {
        const auto* manager = Voral::Balance::LevelManager::Instance.Get();
        ASSERT_NE(manager, nullptr);
        begun = begun || manager->CurrentPhase() != Voral::Balance::LevelManager::Phase::StartScreen;
        if (frame == 15) {
            const Engine::GameObject* daily = manager->startScreen->DayilPanel.Get();
            ASSERT_TRUE(daily != nullptr);
            for (int i = 0; i < daily->ChildCount(); ++i) {
                if (daily->GetChild(i).Name() == "CloseButton") {
                    Press(frame, CenterOf(daily->GetChild(i)));
                }
            }
        }
        // The window's advertisement takes the mouse while it shows, so Start waits for its end.
        if (frame >= 30 && !startPressed && !Engine::SimulatedPublisherSdk::CurrentAd()) {
            Press(frame, CenterOf(*manager->startScreen->startButton));
            startPressed = true;
        }
        if (frame == releaseAt) {
            Click(clicked, false);
        }
        const std::int64_t inDrag = (frame - 60) % 300;
        if (frame >= 60 && inDrag == 0) {
            Finger(SDL_FINGERDOWN, 0.5f, 0.7f);
        } else if (frame >= 60 && inDrag < 240) {
            const float angle = static_cast<float>(frame) * 0.02f;
            Finger(SDL_FINGERMOTION, 0.5f + 0.15f * std::cos(angle), 0.7f + 0.1f * std::sin(angle));
        } else if (frame >= 60 && inDrag == 240) {
            Finger(SDL_FINGERUP, 0.5f, 0.7f);
        }
        if (frame % 420 == 250) {
            Click({270.0f, 350.0f}, true);
        } else if (frame % 420 == 252) {
            Click({270.0f, 350.0f}, false);
        }
    }
};

TEST_F(WindowedRecording, AHandInTheWindowIsRecordedAndPlaysBackHeadlessWithTheSameWorldEverySecond) {
    Tests::TempDir dir;
    const std::filesystem::path file = dir.Path() / "window.replay";
    Tilefleet::CommandLine::Options options;
    std::string error;
    ASSERT_TRUE(
        Tilefleet::CommandLine::Parse({"--screenshot", (dir.Path() / "last.png").string(), "--record",
                                       file.string(), "--seed", "9", "--seconds", std::to_string(kSeconds)},
                                      options, error))
        << error;
    Tilefleet::WindowedRunner runner(options);
    runner.SetHand(Hand);
    ASSERT_EQ(runner.Run(), std::optional<int>(0));
    // The click on Start reached the game through the window's events and began the stage.
    EXPECT_TRUE(begun);

    ReplayFile recorded;
    ASSERT_TRUE(ReplayFile::Load(file, recorded, error)) << error;
    EXPECT_EQ(recorded.setup.seed, 9u);
    EXPECT_EQ(recorded.screen, (ReplayFile::ScreenSize{540, kWindowHeight}));
    ASSERT_EQ(recorded.seconds.size(), static_cast<std::size_t>(kSeconds));
    EXPECT_NE(recorded.seconds.front().positions, recorded.seconds.back().positions);
    const auto withEvents = std::count_if(recorded.tape.Frames().begin(), recorded.tape.Frames().end(),
                                          [](const auto& frame) { return !frame.events.empty(); });
    EXPECT_GT(withEvents, 100);

    const ReplayPlayer::Outcome outcome = ReplayPlayer::Play(recorded);
    EXPECT_TRUE(outcome.Matched()) << outcome.Text();
    EXPECT_EQ(outcome.secondsCompared, kSeconds);

    // Played on the headless game's own screen, the same clicks land elsewhere.
    recorded.screen.reset();
    Engine::Screen::Reset();
    EXPECT_FALSE(ReplayPlayer::Play(recorded).Matched());
}

}  // namespace
