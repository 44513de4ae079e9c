// The simulator as a designer runs it: the real program, its worker processes and its files.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/sim/SimReportPage.h"
#include "app/sim/SimSummary.h"
#include "engine/gl/PngFile.h"
#include "tests/support/TempDir.h"

namespace {

using Json = nlohmann::ordered_json;

// A status of -1 means that no exit code was obtained: either the pipe never opened, or the
// process ended without a normal exit.
struct Ran {
    int status = -1;
    std::string output;
};

// The program with `arguments`, its stdout (and stderr too with `withErrors`) and exit status.
Ran RunProgram(const std::string& arguments, bool withErrors = false) {
    // popen and its shell see one string, so redirections inside the arguments work too. The
    // stderr redirection goes last and leaves any stdin or stdout redirection before it alone.
    const std::string command =
        std::string(TILEFLEET_BINARY) + " " + arguments + (withErrors ? " 2>&1" : " 2>/dev/null");
    Ran ran;
    FILE* pipe = popen(command.c_str(), "r");
    // The default status of -1 goes back to the caller, so a test that expects 0, 1 or 2 fails
    // here instead of hanging or crashing.
    if (pipe == nullptr) {
        return ran;
    }
    char buffer[4096];
    // Reads until fread returns 0, which must happen before pclose: a child with more output than
    // the pipe holds would otherwise wait for a reader. Each block is appended by its length, not
    // as a C string.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        ran.output.append(buffer, n);
    }
    const int status = pclose(pipe);
    // The raw wait status is not the exit code. A process killed by a signal has none, and -1
    // keeps it apart from the codes the tests compare with.
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return ran;
}

// A file that cannot be opened gives an empty string and no error, so parsing the result as JSON
// is what reveals a missing file.
std::string Text(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Level 0 with every boss called after two seconds: a whole level in a fraction of its time.
std::string ShortLevel() {
    // Each option starts with its own space, so the result can be put straight after another
    // argument. It holds one override for each of stages 0 to 4.
    std::string sets;
    for (int stage = 0; stage < 5; ++stage) {
        sets += " --set levels.0.stages." + std::to_string(stage) + ".TimeBeforeBoss=2";
    }
    return sets;
}

TEST(SimProgram, ASweepGivesTheSameFiguresForTheSameSeedOtherFiguresForAnotherAndRunsAcrossHosts) {
    Tests::TempDir dir;
    const std::string sweep = "sim --levels 0 --jobs 2" + ShortLevel() + " --out ";
    const auto out = [&dir](const char* name) { return (dir.Path() / name).string(); };
    // Folders a and b get identical sweeps. Folder c changes the seed and makes do with one run,
    // since just its first line is compared.
    ASSERT_EQ(RunProgram(sweep + out("a") + " --runs 2 --seed 1").status, 0);
    ASSERT_EQ(RunProgram(sweep + out("b") + " --runs 2 --seed 1").status, 0);
    ASSERT_EQ(RunProgram(sweep + out("c") + " --runs 1 --seed 2").status, 0);

    const std::string runs = Text(dir.Path() / "a" / "runs.jsonl");
    // The files are compared as text, so line order and number formatting count as well. With two
    // jobs at work, the order in which workers finish must not show.
    EXPECT_EQ(runs, Text(dir.Path() / "b" / "runs.jsonl"));
    EXPECT_EQ(Text(dir.Path() / "a" / "summary.json"), Text(dir.Path() / "b" / "summary.json"));
    const std::string other = Text(dir.Path() / "c" / "runs.jsonl");
    // The first lines are compared on their own because c holds fewer runs: the whole files would
    // differ in length even if the seed had no effect.
    EXPECT_NE(runs.substr(0, runs.find('\n')), other.substr(0, other.find('\n')));

    std::istringstream lines(runs);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        const Json run = Json::parse(line);
        EXPECT_EQ(run["level"], 0);
        // Counting up while comparing also checks the order: run 0 must be on the first line and
        // run 1 on the second.
        EXPECT_EQ(run["run"], count++);
        // This has to stop the test, because the check below indexes stage 0.
        ASSERT_FALSE(run["stages"].empty());
        // The overrides reached the workers: each boss came two seconds into its stage.
        EXPECT_EQ(run["stages"][0]["bossAfter"], 2.0) << line;
    }
    EXPECT_EQ(count, 2);
    const Json summary = Json::parse(Text(dir.Path() / "a" / "summary.json"));
    EXPECT_EQ(summary["levels"][0]["runs"], 2);
    EXPECT_TRUE(std::filesystem::exists(dir.Path() / "a" / "report.html"));

    // The same sweep by hand, as hosts would share it: its jobs, a worker for each half, merged.
    const Ran plan = RunProgram("sim --plan --levels 0 --runs 2 --seed 1");
    ASSERT_EQ(plan.status, 0);
    std::istringstream jobs(plan.output);
    std::ofstream first(dir.Path() / "first.jsonl");
    std::ofstream second(dir.Path() / "second.jsonl");
    for (int i = 0; std::getline(jobs, line); ++i) {
        (i == 1 ? second : first) << line << '\n';
    }
    // Closing flushes the streams. The workers are separate processes and would otherwise read
    // empty or partial files.
    first.close();
    second.close();
    for (const char* half : {"first", "second"}) {
        // The shell feeds the jobs to the worker's stdin and sends its stdout to a file, so the
        // returned output stays empty and the status alone matters. The overrides are repeated
        // here because the plan was made without them.
        const std::string worker =
            "sim --worker" + ShortLevel() + " < " + out(half) + ".jsonl > " + out(half) + "-runs.jsonl";
        ASSERT_EQ(RunProgram(worker).status, 0) << half;
    }
    // The halves are passed in reverse on purpose: the result equals the sweep's file only if the
    // merge puts the runs back in order.
    ASSERT_EQ(RunProgram("sim --merge " + out("second") + "-runs.jsonl " + out("first") +
                         "-runs.jsonl --out " + out("d"))
                  .status,
              0);
    EXPECT_EQ(Text(dir.Path() / "d" / "runs.jsonl"), runs);
}

TEST(SimProgram, AReplayOfAnotherDataSetNamesTheChangedFileAndTheFirstSecondThatDiffers) {
    Tests::TempDir dir;
    const std::string file = (dir.Path() / "level0.replay").string();
    ASSERT_EQ(RunProgram("sim --record " + file + " --seed 5 --seconds 30").status, 0);

    // Neither seed nor length is given again, so the replay has to take both from the recording.
    const Ran same = RunProgram("sim --replay " + file);
    EXPECT_EQ(same.status, 0) << same.output;
    EXPECT_NE(same.output.find("all 30 seconds match"), std::string::npos) << same.output;

    // The same recording is replayed with one member of the data overridden. A replay that differs
    // exits with 1, while a rejected command line exits with 2.
    const Ran changed = RunProgram("sim --replay " + file + " --set levels.0.stages.0.enemesCount=4");
    EXPECT_EQ(changed.status, 1);
    EXPECT_NE(
        changed.output.find("the data set changed since the recording: levels.json: recorded with data hash"),
        std::string::npos)
        << changed.output;
    EXPECT_NE(changed.output.find("differs: positions"), std::string::npos) << changed.output;
    // Here npos is the wanted result: the success message must be absent, even if some seconds did
    // match.
    EXPECT_EQ(changed.output.find("all 30 seconds match"), std::string::npos) << changed.output;
}

TEST(SimProgram, AnOverrideOfAMemberThatDoesNotExistStopsTheSweepBeforeItStarts) {
    Tests::TempDir dir;
    // stderr is captured too, so the message is found whichever stream carries it.
    const Ran ran =
        RunProgram("sim --levels 0 --set levels.0.stages.0.EnemyCount=2 --out " + dir.Path().string(), true);
    EXPECT_EQ(ran.status, 2);
    EXPECT_NE(ran.output.find("levels.0.stages.0 has no member or entry 'EnemyCount'"), std::string::npos)
        << ran.output;
}

// The page as a browser shows it: headless Chromium loads it from disk with no network, its
// scripts run without an error, and its four charts leave coloured pixels on the screenshot.
TEST(SimReportPage, ChromiumDrawsTheChartsOfTheReportWithoutAScriptError) {
    // A machine without the browser or the chart library skips this test rather than failing it.
    if (std::system("command -v chromium >/dev/null 2>&1") != 0 ||
        !std::filesystem::exists(Tilefleet::Sim::SimReportPage::kChartJs)) {
        GTEST_SKIP() << "chromium or libjs-chart.js is not installed (scripts/bootstrap installs both)";
    }
    std::vector<Json> runs;
    for (int level = 0; level < 2; ++level) {
        for (int run = 0; run < 4; ++run) {
            Json stages = Json::array();
            // The number of stages grows with run and level: level 0, run 0 has one and level 1,
            // run 3 has five. Later stages are thus reached by fewer runs, and the single lost
            // stage is stage 4 of that last run.
            for (int stage = 0; stage <= run + level; ++stage) {
                stages.push_back({{"stage", stage},
                                  {"result", stage < 4 ? "won" : "lost"},
                                  {"seconds", 50 + stage},
                                  {"bossAfter", 20 + 2 * stage},
                                  {"money", 10 * stage},
                                  {"crystals", 5},
                                  {"rafts", 10 + 12 * stage + run},
                                  {"units", 4 + stage}});
            }
            runs.push_back({{"level", level},
                            {"run", run},
                            {"result", "won"},
                            {"stageReached", 4},
                            {"revivals", 0},
                            {"timeToBoss", 200 + 10 * run},
                            {"seconds", 260},
                            {"money", 90},
                            {"crystals", 40},
                            {"battlesWon", 12},
                            {"battlesLost", 0},
                            {"losses", Json::array()},
                            {"stages", stages}});
        }
    }
    Tests::TempDir dir;
    const std::filesystem::path page = dir.Path() / "report.html";
    std::string error;
    ASSERT_TRUE(Tilefleet::Sim::SimReportPage::Write(page, Tilefleet::Sim::SimSummary::Of(runs), error))
        << error;

    // The window size is fixed because the pixel counts below depend on it. The virtual time
    // budget lets the page's scripts and timers run on before the output is taken.
    const std::string chromium =
        "chromium --headless --no-sandbox --disable-gpu --hide-scrollbars --window-size=1200,1000 "
        "--virtual-time-budget=5000 ";
    const std::string url = "file://" + page.string();
    // The dumped DOM is the page after its scripts ran, so an attribute set by a script can be
    // found in it.
    FILE* pipe = popen((chromium + "--dump-dom " + url + " 2>/dev/null").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string body;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        body.append(buffer, n);
    }
    pclose(pipe);
    EXPECT_NE(body.find("<body data-drawn=\"yes\">"), std::string::npos) << body.substr(0, 400);
    EXPECT_EQ(body.find("data-error"), std::string::npos);

    const std::filesystem::path shot = dir.Path() / "report.png";
    ASSERT_EQ(
        std::system((chromium + "--screenshot=" + shot.string() + " " + url + " >/dev/null 2>&1").c_str()),
        0);
    Engine::Bitmap bitmap;
    ASSERT_TRUE(Engine::PngFile::Read(shot, bitmap, error)) << error;
    // The charts' lines and bars in the palette's blue and orange: plenty of each.
    int blue = 0;
    int orange = 0;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            // Pixels lie row by row with four bytes each: in a bitmap 1200 wide, x = 2, y = 1
            // starts at byte (1200 + 2) * 4 = 4808. The cast makes the product a size_t before it
            // can outgrow an int.
            const std::uint8_t* pixel = &bitmap.rgba[(static_cast<std::size_t>(y) * bitmap.width + x) * 4];
            // Ranges are used instead of exact colours because smoothed edges and blending shift
            // the values. White fails the red limit, so the background is not counted.
            blue += pixel[0] < 80 && pixel[1] > 90 && pixel[1] < 150 && pixel[2] > 160 ? 1 : 0;
            orange += pixel[0] > 220 && pixel[1] > 100 && pixel[1] < 160 && pixel[2] < 60 ? 1 : 0;
        }
    }
    // A window of 1200 by 1000 has 1.2 million pixels, so these floors ask for a small share, yet
    // more than a few stray dots.
    EXPECT_GT(blue, 2000);
    EXPECT_GT(orange, 500);
}

}  // namespace
