/*
 * Tests the command line twice over: the parser called directly, and the built program run through
 * a shell. The parser tests pair arguments with a verdict and a piece of the error text, and
 * compare the usage text with the README. The program tests start the binary with a data folder of
 * their own where it plays, then check its exit status, its printed text and the files it leaves.
 * Status 2 stands for bad options or settings, 1 for a screenshot that cannot be written, and 0
 * for a run that went through, even if it had to fall back to headless.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "app/CommandLine.h"
#include "engine/gl/PngFile.h"
#include "engine/settings/Settings.h"
#include "tests/support/TempDir.h"

using Tilefleet::CommandLine;

namespace {

struct ParseCase {
    std::vector<std::string> arguments;
    bool ok;
    // Empty for the accepted cases; an empty fragment is found in any text, so there the verdict
    // alone is checked.
    std::string errorFragment;
};

class CommandLineParse : public testing::TestWithParam<ParseCase> {};

TEST_P(CommandLineParse, AcceptsGoodArgumentsAndNamesTheBadOne) {
    const ParseCase& c = GetParam();
    // New for each case, so that an option accepted in one cannot clash with those of the next.
    CommandLine::Options options;
    std::string error;
    EXPECT_EQ(CommandLine::Parse(c.arguments, options, error), c.ok);
    EXPECT_THAT(error, testing::HasSubstr(c.errorFragment));
}

// Values may follow as the next argument or after an equals sign, and both forms are tried. The
// limits are tested at and beyond their edges: 4294967296 is one more than a 32-bit seed can hold,
// and 60000000 frames are 1000000 seconds at 60 frames each. Options that exclude each other are
// given in both orders for --headless and --screenshot, since the answer must not depend on which
// comes first.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineParse,
    testing::Values(
        ParseCase{{"--headless", "--seconds", "2.5", "--seed", "7"}, true, ""},
        ParseCase{{"--frames=10", "--data-dir=/tmp/x", "--settings", "s.json"}, true, ""},
        ParseCase{{"--version"}, true, ""}, ParseCase{{"--bogus"}, false, "unknown option '--bogus'"},
        ParseCase{{"--seconds"}, false, "--seconds needs a value"},
        ParseCase{{"--seconds", "-1"}, false, "from 0.02"},
        ParseCase{{"--seconds", "inf"}, false, "from 0.02"},
        ParseCase{{"--frames", "1.5"}, false, "whole number"},
        ParseCase{{"--seed", "4294967296"}, false, "4294967295"},
        ParseCase{{"--headless", "--levels", "3"}, true, ""},
        ParseCase{{"--headless", "--levels=0"}, false, "--levels needs a whole number from 1 to 1000"},
        ParseCase{{"--levels", "2"}, false, "add --headless"},
        ParseCase{{"--headless=yes"}, false, "takes no value"},
        ParseCase{{"--screenshot", "shot.png", "--seconds", "2"}, true, ""},
        ParseCase{{"--screenshot"}, false, "--screenshot needs a value"},
        ParseCase{{"--screenshot="}, false, "--screenshot needs a file name"},
        ParseCase{{"--headless", "--autopilot", "--report", "json"}, true, ""},
        ParseCase{{"--report=json"}, true, ""}, ParseCase{{"--report"}, false, "--report needs a value"},
        ParseCase{{"--report", "JSON"}, false, "only the format 'json', not 'JSON'"},
        ParseCase{{"--autopilot=on"}, false, "takes no value"},
        ParseCase{{"--screenshot", "shot.png", "--autopilot", "--seed", "1"}, true, ""},
        ParseCase{{"--screenshot", "shot.png", "--headless"}, false, "--screenshot draws the game"},
        ParseCase{{"--headless", "--screenshot=shot.png"}, false, "cannot run --headless"},
        ParseCase{{"--screenshot", "shot.png", "--report", "json"}, false, "--report is for headless runs"},
        ParseCase{{"--record", "run.replay", "--screenshot", "shot.png"}, true, ""},
        ParseCase{{"--record="}, false, "--record needs a file name"},
        ParseCase{
            {"--headless", "--record", "run.replay"}, false, "'tilefleet sim --record' records headless"},
        ParseCase{{"--language", "ChineseSimplified"}, true, ""},
        ParseCase{{"--language="}, false, "--language needs the name of a language"},
        ParseCase{{"--language"}, false, "--language needs a value"},
        ParseCase{{"--seconds", "1e18"}, false, "from 0.02 to 1000000"},
        ParseCase{{"--seconds", "1e-9"}, false, "from 0.02 to 1000000"},
        ParseCase{{"--seconds", "1000000"}, true, ""}, ParseCase{{"--seconds", "0.02"}, true, ""},
        ParseCase{{"--frames", "999999999999"}, false, "from 1 to 60000000"},
        ParseCase{{"--headless", "--levels", "100000"}, false, "from 1 to 1000"},
        ParseCase{{"--data-dir="}, false, "--data-dir needs a folder"},
        ParseCase{{"--data-dir", ""}, false, "--data-dir needs a folder"},
        ParseCase{{"--settings="}, false, "--settings needs a file name"}));

TEST(CommandLineParse, FillsTheOptions) {
    CommandLine::Options options;
    std::string error;
    ASSERT_TRUE(CommandLine::Parse({"--headless", "--seconds", "2.5", "--seed", "7", "--data-dir", "d"},
                                   options, error));
    EXPECT_TRUE(options.headless);
    EXPECT_DOUBLE_EQ(*options.seconds, 2.5);
    EXPECT_EQ(*options.seed, 7u);
    EXPECT_EQ(options.dataDir, "d");
    // Not given, so it stays empty and does not read as a number of frames.
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.autopilot);
    EXPECT_EQ(options.report, "");
    ASSERT_TRUE(CommandLine::Parse({"--autopilot", "--report", "json"}, options, error));
    EXPECT_TRUE(options.autopilot);
    EXPECT_EQ(options.report, "json");
}

// The option lines of a usage text: from the first option to the end of the last one's text.
std::vector<std::string> OptionLines(std::istream& text) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        const bool option = line.rfind("  -", 0) == 0;
        // Two spaces and a dash begin an option; six spaces carry on its text, but only once an
        // option has been seen. Lines before the first option are skipped, and the first other
        // line after it ends the list.
        if (option || (!lines.empty() && line.rfind("      ", 0) == 0)) {
            lines.push_back(line);
        } else if (!lines.empty()) {
            break;
        }
    }
    return lines;
}

TEST(CommandLineUsage, TheReadmeShowsTheOptionsTheHelpPrints) {
    std::istringstream usage(CommandLine::Usage());
    // The README is looked for one folder above the one that holds the default settings file.
    std::ifstream readme(Engine::Settings::DefaultFile().parent_path().parent_path() / "README.md");
    // Empty on purpose: the condition reads the README up to and including the heading line, and
    // OptionLines goes on from there. If the line is missing, the stream is at its end, no options
    // are found and the comparison fails.
    for (std::string line; std::getline(readme, line) && line != "tilefleet [options]";) {
    }
    EXPECT_EQ(OptionLines(readme), OptionLines(usage));
}

// The real program, run as a user would.
struct ProgramRun {
    // The program's exit code, or -1 when it could not be started or did not end by a normal exit.
    int status;
    std::string output;
};

ProgramRun RunGame(const std::string& arguments, const std::string& environment = "") {
    // The environment comes first because it is a command such as "env -u DISPLAY" that starts the
    // binary with changed variables. Error output is joined to normal output, so tests find
    // messages from both in one string.
    const std::string command = environment + " " + TILEFLEET_BINARY + " " + arguments + " 2>&1";
    ProgramRun run{-1, ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    // Reads until the program closes its output. This has to come before pclose, which waits for
    // the program to end: with nobody reading, a full pipe would block it. Lines longer than the
    // buffer arrive in pieces and are joined again.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.output += buffer;
    }
    const int status = pclose(pipe);
    // pclose gives a wait status, not an exit code, so the code has to be taken out of it.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class Program : public testing::Test {
protected:
    std::string DataDir() const { return "--data-dir " + dir.Path().string(); }
    // A new folder for each test, so that progress saved by one does not change the next.
    Tests::TempDir dir;
};

TEST_F(Program, RunsHeadlessForTheFramesAskedForAndExitsZero) {
    const ProgramRun run = RunGame("--headless --frames 30 --seed 1 " + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;
    // 30 frames at 60 a second are half a second.
    EXPECT_THAT(run.output, testing::HasSubstr("headless: 30 frames, 0.5 simulated seconds"));
}

TEST_F(Program, PrintsItsVersionAndHelp) {
    EXPECT_THAT(RunGame("--version").output, testing::StartsWith("tilefleet "));
    const ProgramRun help = RunGame("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.output, testing::HasSubstr("--data-dir D"));
}

TEST_F(Program, ABadOptionEndsWithStatus2) {
    const ProgramRun run = RunGame("--speed 9");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, testing::HasSubstr("unknown option '--speed'"));
}

TEST_F(Program, SettingsThatCannotBeReadOrParsedEndWithStatus2NamingTheFile) {
    const std::string missing = (dir.Path() / "missing.json").string();
    ProgramRun run = RunGame("--headless --settings " + missing);
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, testing::HasSubstr(missing + ": cannot be read"));

    const std::string broken = (dir.Path() / "broken.json").string();
    // The unnamed stream is closed at the end of this statement, so the text is on disk before the
    // program starts.
    std::ofstream(broken) << "{ \"scenes\": [";
    run = RunGame("--headless --settings " + broken);
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.output, testing::HasSubstr(broken + ": not valid JSON"));
}

// What is not a regular file is refused before it is opened: /dev/zero would never end and a FIFO
// would wait for a writer for ever.
TEST_F(Program, SettingsThatAreNoRegularFileEndWithStatus2SayingWhatTheyAre) {
    const std::string fifo = (dir.Path() / "settings.fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const std::string big = (dir.Path() / "big.json").string();
    // Blanks followed by an empty object are still valid JSON, so the size is the only ground for
    // refusing this file.
    std::ofstream(big) << std::string(5 * 1024 * 1024, ' ') << "{}";
    const std::pair<std::string, std::string> cases[] = {
        {dir.Path().string(), dir.Path().string() + ": is a directory"},
        {"/dev/zero", "/dev/zero: is not a regular file"},
        {fifo, fifo + ": is not a regular file"},
        {big, big + ": is larger than 4 MB"}};
    for (const auto& [file, message] : cases) {
        const ProgramRun run = RunGame("--headless --frames 1 --settings " + file + " " + DataDir());
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_THAT(run.output, testing::HasSubstr(message));
    }
}

// The scene list is what every run starts from: without a usable one there is nothing to run.
TEST_F(Program, SettingsWithoutAUsableSceneListEndWithStatus2NamingTheMember) {
    const std::pair<std::string, std::string> cases[] = {
        {"{}", "scenes is missing"},
        {R"({"scenes": []})", "scenes is empty"},
        {R"({"scenes": "Gameplay"})", "scenes must be a list of scene names"},
        {R"({"scenes": ["Startup", 3]})", "scenes must be a list of scene names"},
        {R"({"scenes": ["Startup", "Atlantis"]})", "scenes[1] names the unknown scene 'Atlantis'"}};
    const std::string file = (dir.Path() / "settings.json").string();
    for (const auto& [text, message] : cases) {
        // Opening the file again empties it, so each case replaces the text of the one before.
        std::ofstream(file) << text;
        const ProgramRun run = RunGame("--headless --frames 1 --settings " + file + " " + DataDir());
        EXPECT_EQ(run.status, 2) << text << run.output;
        // The message names the file and then the member; entries count from 0, so scenes[1] is
        // the second scene.
        EXPECT_THAT(run.output, testing::HasSubstr(file + ": " + message)) << text;
    }
}

TEST_F(Program, WithoutADisplayItSaysSoAndRunsHeadless) {
    // Both variables are removed so that the test gives the same result on a desktop and on a
    // machine without a screen.
    const ProgramRun run = RunGame("--frames 5 " + DataDir(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("no display found"));
}

TEST_F(Program, WithoutADisplayTheAutopilotPlaysAndSaysHowItGoes) {
    // No --autopilot here: the fallback to headless turns it on by itself, as the last check
    // shows. Ten seconds are long enough for a progress line to be printed.
    const ProgramRun run = RunGame("--seconds 10 " + DataDir(), "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("progress:   10.0 s simulated"));
    EXPECT_THAT(run.output, testing::HasSubstr("10.0 simulated seconds"));
    EXPECT_THAT(run.output, testing::HasSubstr(", autopilot)"));
}

TEST_F(Program, AScreenshotRunNeedsNoDisplayAndWritesTheLastFrameAsAPng) {
    const std::filesystem::path shot = dir.Path() / "out.png";
    const ProgramRun run = RunGame("--screenshot " + shot.string() + " --seconds 1 " + DataDir(),
                                   "env -u DISPLAY -u WAYLAND_DISPLAY");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("after 60 frames, 1.00 simulated seconds"));
    Engine::Bitmap picture;
    std::string error;
    ASSERT_TRUE(Engine::PngFile::Read(shot, picture, error)) << error;
    // The size a screenshot has when no option asks for another.
    EXPECT_EQ(picture.width, 540);
    EXPECT_EQ(picture.height, 960);
}

TEST_F(Program, InAScreenshotRunTheAutopilotSailsTheShipItWouldLeaveStill) {
    Engine::Bitmap still;
    Engine::Bitmap sailed;
    // Two runs that differ only in the autopilot option; the pointers let the loop fill both
    // pictures declared above.
    for (auto [extra, picture] : {std::pair{"", &still}, std::pair{"--autopilot", &sailed}}) {
        const std::filesystem::path shot = dir.Path() / (std::string("shot") + extra + ".png");
        // A folder for each pass, so that the second run does not start from progress the first
        // one saved and differ for that reason.
        Tests::TempDir progress;
        const ProgramRun run = RunGame("--screenshot " + shot.string() + " --seconds 3 --seed 1 " + extra +
                                       " --data-dir " + progress.Path().string());
        ASSERT_EQ(run.status, 0) << run.output;
        std::string error;
        ASSERT_TRUE(Engine::PngFile::Read(shot, *picture, error)) << error;
    }
    EXPECT_TRUE(still.rgba != sailed.rgba) << "the ship was where it started";
}

TEST_F(Program, AScreenshotThatCannotBeWrittenEndsWithStatus1) {
    // The folder in between is never made, so the game itself runs and only writing the picture
    // fails.
    const std::string shot = (dir.Path() / "no-such-folder" / "out.png").string();
    const ProgramRun run = RunGame("--screenshot " + shot + " --frames 2 " + DataDir());
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("cannot write " + shot));
}

TEST_F(Program, ADisplayThatCannotBeOpenedIsReportedAndTheGameRunsHeadless) {
    // A driver and a display are named here, so the program does not find them missing at the
    // start but fails when it opens the window. That must not end the run either.
    const ProgramRun run = RunGame("--frames 5 " + DataDir(), "env SDL_VIDEODRIVER=x11 DISPLAY=:97");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_THAT(run.output, testing::HasSubstr("Window: cannot open a window"));
    EXPECT_THAT(run.output, testing::HasSubstr("running headless instead"));
    EXPECT_THAT(run.output, testing::HasSubstr("headless: 5 frames"));
}

// A display name that no X server on this machine answers to.
std::string UnservedDisplay() {
    int number = 99;
    // An X server keeps a socket named after its number in this folder, so a number without one
    // has no local server. If X99 is there and X100 is not, the result is ":100".
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number))) {
        ++number;
    }
    return ":" + std::to_string(number);
}

TEST_F(Program, ADisplayNameWithNoServerBehindItIsReportedAndTheGameRunsHeadless) {
    // SDL left to choose its own driver, as on a player's machine.
    const ProgramRun run = RunGame("--frames 5 " + DataDir(),
                                   "env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY DISPLAY=" + UnservedDisplay());
    EXPECT_EQ(run.status, 0) << run.output;
    // Another message than for a failed window: with the driver left open, the program reports
    // that there is no display at all.
    EXPECT_THAT(run.output, testing::HasSubstr("no display to open a window on"));
    EXPECT_THAT(run.output, testing::HasSubstr("running headless instead"));
    EXPECT_THAT(run.output, testing::HasSubstr("headless: 5 frames"));
}

TEST_F(Program, ACorruptDatabaseIsSetAsideAndTheGameGoesOn) {
    // Plain text under the database's name, written before the first start, so the game meets it
    // when it opens its store.
    std::ofstream(dir.Path() / "tilefleet.db") << "this is not a database, it is a shipwreck";
    const ProgramRun run = RunGame("--headless --frames 5 " + DataDir());
    EXPECT_EQ(run.status, 0) << run.output;
    int asideCount = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
        // rfind from position 0 matches only at the start of the name, so whatever follows the
        // prefix does not matter.
        asideCount += entry.path().filename().string().rfind("tilefleet.db.corrupt-", 0) == 0 ? 1 : 0;
    }
    EXPECT_EQ(asideCount, 1);
    // Together with the single file set aside, this shows that a new database has taken the old
    // name.
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "tilefleet.db"));
}

}  // namespace
