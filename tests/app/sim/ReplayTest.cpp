/*
 * Records runs of the game, plays them back and checks that the world comes out the same second by
 * second. A recording holds the setup, a tape of the input by frame and a hash of the world for
 * each second; playback feeds the tape to a run from the same setup and stops at the first hash
 * that differs. The fixture provides the settings and a scripted hand for the input. The later
 * tests need no game run: they check how differences are worded and how damaged files are refused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "app/sim/LevelPlay.h"
#include "app/sim/Replay.h"
#include "app/sim/WorldHash.h"
#include "engine/input/InputInjector.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "game/balance/LevelManager.h"
#include "game/ui/StartScreen.h"
#include "tests/support/TempDir.h"

namespace {

using Tilefleet::Sim::LevelPlay;
using Tilefleet::Sim::ReplayFile;
using Tilefleet::Sim::ReplayPlayer;
using Tilefleet::Sim::ReplayRecorder;
using Tilefleet::Sim::WorldHash;

// Turns seconds into frame counts and tape indices; the tests rely on one hash for every 60
// frames.
constexpr int kFramesPerSecond = 60;

class Replay : public testing::Test {
protected:
    // Runs once, before the first test of the suite, so the settings are in place when a level is
    // built.
    static void SetUpTestSuite() {
        Engine::Settings settings;
        std::string error;
        ASSERT_TRUE(Engine::Settings::LoadFile(Engine::Settings::DefaultFile(), settings, error)) << error;
        Engine::Settings::Install(std::move(settings));
    }

    // What a player's hand does in a window, by frame: the start button tapped where it shows, the
    // stick pushed round a slow circle and let go now and then, and a tap on the sea.
    static void Hand(std::int64_t frame) {
        if (frame == 15) {
            CloseDailyLine();
        }
        // The daily line lies over the start screen and was closed at frame 15, so the button can
        // be reached by now.
        if (frame == 30) {
            const auto* manager = Voral::Balance::LevelManager::Instance.Get();
            ASSERT_NE(manager, nullptr);
            const auto* start = manager->startScreen->startButton->GetComponent<Engine::Button>();
            // The place is taken from the button itself, so the tap follows the layout.
            Engine::InputInjector::Tap(start->ScreenRect().Center());
        }
        // The first push is at frame 90, at an angle of 90 * 0.013 = 1.17 radians. Nothing is sent
        // between pushes, so the stick keeps its last direction until the next one.
        if (frame > 60 && frame % 45 == 0) {
            const float angle = static_cast<float>(frame) * 0.013f;
            Engine::InputInjector::SetJoystick({std::cos(angle), std::sin(angle)});
        }
        // Lets go at frames 300, 900, 1500 and so on. Frame 900 is also a multiple of 45, so the
        // stick is pushed and released in the same frame; the release has to come second for it to
        // win, and the stick then rests until frame 945.
        if (frame % 600 == 300) {
            Engine::InputInjector::ReleaseJoystick();
        }
        if (frame % 700 == 350) {
            Engine::InputInjector::Tap({540.0f, 700.0f});
        }
    }

    // A first start shows the daily line over the start screen; the hand closes it as a player does.
    static void CloseDailyLine() {
        const auto* manager = Voral::Balance::LevelManager::Instance.Get();
        ASSERT_NE(manager, nullptr);
        const Engine::GameObject* daily = manager->startScreen->DayilPanel.Get();
        ASSERT_TRUE(daily != nullptr && daily->ActiveInHierarchy());
        for (int i = 0; i < daily->ChildCount(); ++i) {
            const Engine::GameObject& child = daily->GetChild(i);
            if (child.Name() == "CloseButton") {
                Engine::InputInjector::Tap(child.GetComponent<Engine::Button>()->ScreenRect().Center());
            }
        }
    }

    // Steers with Hand() alone, from a fixed seed and without the autopilot, and returns the
    // finished recording.
    static ReplayFile RecordByHand(int seconds) {
        const LevelPlay::Setup setup{0, 7, false};
        LevelPlay play(setup);
        ReplayRecorder recorder(play, setup);
        while (play.FramesPlayed() < seconds * kFramesPerSecond) {
            // The input goes in before the step, so that the recorder sees it in the frame it
            // belongs to.
            Hand(play.FramesPlayed());
            recorder.Step();
        }
        // The tap on Start began the stage.
        const auto* manager = Voral::Balance::LevelManager::Instance.Get();
        // EXPECT is used because an ASSERT can't return from a function that has a result. Without
        // this check a missed tap would leave a recording of an idle start screen.
        EXPECT_TRUE(manager != nullptr &&
                    manager->CurrentPhase() != Voral::Balance::LevelManager::Phase::StartScreen);
        return recorder.File();
    }
};

TEST_F(Replay, SixtySecondsOfAPlayersInputPlayBackWithTheSameWorldEverySecond) {
    const ReplayFile recorded = RecordByHand(60);
    ASSERT_EQ(recorded.seconds.size(), 60u);
    // These two checks make sure there is something to replay: input on more than 20 frames, and a
    // world that has moved between the first second and the last.
    ASSERT_GT(recorded.tape.Frames().size(), 20u);
    EXPECT_NE(recorded.seconds[0].positions, recorded.seconds[59].positions);

    Tests::TempDir dir;
    std::string error;
    // The playback below uses the copy read from disk, so whatever the file format loses would
    // show up as a difference.
    ASSERT_TRUE(recorded.Save(dir.Path() / "run.replay", error)) << error;
    ReplayFile loaded;
    ASSERT_TRUE(ReplayFile::Load(dir.Path() / "run.replay", loaded, error)) << error;
    EXPECT_EQ(loaded.tape.Frames(), recorded.tape.Frames());
    EXPECT_EQ(loaded.seconds, recorded.seconds);

    const ReplayPlayer::Outcome outcome = ReplayPlayer::Play(std::move(loaded));
    EXPECT_TRUE(outcome.Matched()) << outcome.Text();
    EXPECT_EQ(outcome.secondsCompared, 60);
}

TEST_F(Replay, AReplayStopsAtTheFirstSecondThatDiffersAndSaysWhat) {
    ReplayFile recorded = RecordByHand(20);
    // The hand lets go of the stick after ten seconds: the ship goes on steering the old way.
    ReplayFile cut = recorded;
    // Frames 0 to 599 are copied over and later ones dropped. The recorded hashes stay as they
    // were, so they still describe the run with all its input.
    cut.tape = {};
    for (const Engine::InputTape::Frame& frame : recorded.tape.Frames()) {
        if (frame.index < 10 * kFramesPerSecond) {
            cut.tape.AddFrameJson(recorded.tape.FrameJson(frame));
        }
    }
    const ReplayPlayer::Outcome lateCut = ReplayPlayer::Play(cut);
    ASSERT_TRUE(lateCut.firstDifferent.has_value());
    // The hand's first push after the cut is at frame 630 (14 * 45), which lies in second 11,
    // frames 600 to 659. Ten seconds therefore match and the eleventh doesn't.
    EXPECT_EQ(*lateCut.firstDifferent, 11);
    EXPECT_NE(lateCut.differences.find("positions"), std::string::npos) << lateCut.differences;

    // The same input from another seed: the sea is laid out otherwise from the first second on.
    recorded.setup.seed = 8;
    const ReplayPlayer::Outcome outcome = ReplayPlayer::Play(recorded);
    ASSERT_TRUE(outcome.firstDifferent.has_value());
    EXPECT_EQ(*outcome.firstDifferent, 1);
    // Playback ends at the first difference, so the other 19 seconds are not compared.
    EXPECT_EQ(outcome.secondsCompared, 1);
    EXPECT_NE(outcome.differences.find("positions"), std::string::npos) << outcome.differences;
    EXPECT_NE(outcome.differences.find("random generator"), std::string::npos) << outcome.differences;
    EXPECT_NE(outcome.Text().find("second 1 differs"), std::string::npos);
}

TEST_F(Replay, AnAutopilotedRecordingPlaysBackFromItsTapeAlone) {
    const LevelPlay::Setup setup{0, 3, true};
    ReplayFile recorded;
    {
        // The block ends this run before the playback starts, so the two never exist side by side.
        LevelPlay play(setup);
        ReplayRecorder recorder(play, setup);
        while (play.FramesPlayed() < 40 * kFramesPerSecond) {
            recorder.Step();
        }
        recorded = recorder.File();
    }
    // Counts the frames on which a button was pressed. Without any, the tape could not have
    // started the stage.
    const auto pressed = std::count_if(recorded.tape.Frames().begin(), recorded.tape.Frames().end(),
                                       [](const auto& frame) { return !frame.presses.empty(); });
    EXPECT_GE(pressed, 1) << "the autopilot pressed Start";
    const ReplayPlayer::Outcome outcome = ReplayPlayer::Play(recorded);
    EXPECT_TRUE(outcome.Matched()) << outcome.Text();
    EXPECT_EQ(outcome.secondsCompared, 40);
}

// The runs follow one another in one process, so state left behind by one would show up in the
// next.
TEST_F(Replay, TwentyRunsOfOneSeedEndInOneWorld) {
    std::vector<WorldHash> ends;
    for (int run = 0; run < 20; ++run) {
        LevelPlay play({0, 11, true});
        while (play.FramesPlayed() < 30 * kFramesPerSecond) {
            play.Step();
        }
        // Taken while `play` still exists, because the hash reads the current world.
        ends.push_back(WorldHash::Now());
    }
    for (int run = 1; run < 20; ++run) {
        EXPECT_EQ(ends[run], ends[0]) << "run " << run << ": " << ends[run].Differences(ends[0]);
    }
}

}  // namespace

namespace {

TEST(WorldHash, WhatDiffersIsNamedWithTheRecordedFigureFirst) {
    WorldHash recorded;
    recorded.positions = 1;
    recorded.player = {1.0f, 0.0f, 2.0f};
    recorded.money = 120;
    recorded.random.words = {1, 2, 3, 4};
    WorldHash now = recorded;
    EXPECT_EQ(now.Differences(recorded), "");
    // A changed hash alone gives just the word; the two places are added once the player's ship
    // differs as well.
    now.positions = 2;
    EXPECT_EQ(now.Differences(recorded), "positions");
    now.player.x = 1.5f;
    now.money = 150;
    now.random.words[3] = 5;
    EXPECT_EQ(
        now.Differences(recorded),
        "positions (the player's ship at 1, 0, 2 then 1.5, 0, 2), money 120 then 150, random generator");
    // Writing and reading back must keep every figure that the comparison looks at.
    const std::optional<WorldHash> read = WorldHash::FromJson(now.Json(7));
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, now);
}

// The contents of a file and a part of the message that refusing it must give.
struct BadFile {
    const char* text;
    const char* error;
};

class ReplayFiles : public testing::TestWithParam<BadFile> {};

TEST_P(ReplayFiles, AFileThatIsNoRecordingIsRefusedWithTheLineAtFault) {
    Tests::TempDir dir;
    const std::filesystem::path path = dir.Path() / "bad.replay";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Load() opens the file.
    std::ofstream(path) << GetParam().text;
    ReplayFile file;
    std::string error;
    EXPECT_FALSE(ReplayFile::Load(path, file, error));
    EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
}

constexpr const char* kHeader = R"({"replay":1,"level":0,"seed":5,"autopilot":true,"sets":[],"data":{}})"
                                "\n";

// An empty file, a wrong number under "replay", a missing "replay" key and plain text all fail as
// no recording. A screen size fails when a number is missing and also when one is zero.
INSTANTIATE_TEST_SUITE_P(Table, ReplayFiles,
                         testing::Values(BadFile{"", "is not a tilefleet recording"},
                                         BadFile{R"({"replay":2,"level":0,"seed":5})",
                                                 "is not a tilefleet recording"},
                                         BadFile{"{\"level\":0}\n", "is not a tilefleet recording"},
                                         BadFile{"not json at all\n", "is not a tilefleet recording"},
                                         BadFile{R"({"replay":1,"level":0,"seed":5,"screen":[540]})",
                                                 "the screen size must be two whole numbers"},
                                         BadFile{R"({"replay":1,"level":0,"seed":5,"screen":[0,960]})",
                                                 "the screen size must be two whole numbers"}));

TEST(ReplayFilesLines, AFrameOrSecondThatCannotBeReadNamesItsLine) {
    Tests::TempDir dir;
    const std::filesystem::path path = dir.Path() / "bad.replay";
    for (const char* line : {R"({"frame":3,"events":[[99,0,0,0]]})", R"({"frame":3,"steer":[1,2]})",
                             R"({"second":1,"positions":"xyz"})", "not json"}) {
        std::ofstream(path) << kHeader << R"({"frame":1,"presses":["Start#0"]})" << '\n' << line << '\n';
        ReplayFile file;
        std::string error;
        EXPECT_FALSE(ReplayFile::Load(path, file, error)) << line;
        EXPECT_NE(error.find("bad.replay:3: not a frame or a second"), std::string::npos) << error;
    }
}

}  // namespace
