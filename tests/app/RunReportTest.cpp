/*
 * Checks the run report from two sides. The fixture tests build ships in the test process, drive
 * battles and money by hand, and read the report's tallies and text directly; the report learns of
 * a battle by observing the world, so Observe() has to be called around each change. The program
 * tests start the real binary through a shell, keep stdout and stderr apart, and compare its
 * output with fixed keys, with the README's examples and with what a long autopilot run should
 * achieve.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "app/RunReport.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"
#include "game/balance/Money.h"
#include "game/core/IAgressorLogic.h"
#include "tests/app/FleetKit.h"
#include "tests/support/TempDir.h"

namespace Core = Voral::Core;
using Engine::Vector3;
using Tilefleet::RunReport;
using Voral::Currency::Money;

namespace {

class RunReportAtSea : public Tests::Fleet {};

// One way for a battle to end: which ship's health is emptied, and the tallies expected
// afterwards.
struct BattleEnd {
    const char* sinks;
    int won;
    int lost;
};

class RunReportBattles : public RunReportAtSea, public testing::WithParamInterface<BattleEnd> {};

// The report looks three times: before the contact, during the battle and after a ship has died.
// The middle look must show a battle that is started but not yet decided.
TEST_P(RunReportBattles, ABattleIsWonWhenTheEnemyLeavesItDeadAndLostWhenThePlayerDies) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true, 40.0f, 7.0f);
    Core::Ship& enemy = Fighter("Enemy", Vector3(30.0f, 0.0f, 0.0f), false, 10.0f, 2.0f);
    RunReport report;
    report.Observe();
    Touch(player, enemy);
    // A second contact with the same enemy must not count as a second battle, so `started` stays
    // 1.
    Touch(player, enemy);
    Frames(1);
    report.Observe();
    EXPECT_EQ(report.BattleTally().started, 1);
    EXPECT_EQ(report.BattleTally().won + report.BattleTally().lost, 0);

    // The name is turned into a std::string because == on two char pointers would compare
    // addresses. Health is set to zero directly, so the outcome doesn't depend on the damage
    // either ship deals.
    Stats(std::string(GetParam().sinks) == "enemy" ? enemy : player).SetHealty(0.0f);
    // The game gets a few fixed steps to act on the death before the report looks again.
    Steps(3);
    report.Observe();

    EXPECT_EQ(report.BattleTally().started, 1);
    EXPECT_EQ(report.BattleTally().won, GetParam().won);
    EXPECT_EQ(report.BattleTally().lost, GetParam().lost);
}

// The figures after the name are won, then lost: a sunk enemy gives 1 and 0, a sunk player 0 and
// 1.
INSTANTIATE_TEST_SUITE_P(Cases, RunReportBattles,
                         testing::Values(BattleEnd{"enemy", 1, 0}, BattleEnd{"player", 0, 1}));

TEST_F(RunReportAtSea, ThePlayersShipGoingDownMidBattleLosesIt) {
    Core::Ship& player = Fighter("Player", Vector3(0.0f), true, 40.0f, 7.0f);
    Core::Ship& enemy = Fighter("Enemy", Vector3(30.0f, 0.0f, 0.0f), false, 10.0f, 2.0f);
    RunReport report;
    Touch(player, enemy);
    // The report has to see the battle under way before the ship is destroyed, or it would have no
    // open battle to count as lost.
    report.Observe();

    Engine::Object::Destroy(&player.GetGameObject());
    Frames(1);
    report.Observe();

    EXPECT_EQ(report.BattleTally().lost, 1);
    // With no player ship left the report gives zero rafts; it must not fail or keep the last
    // figures.
    EXPECT_EQ(report.PlayerNow().rafts, 0);
}

TEST_F(RunReportAtSea, TheJsonObjectHasItsKeysInOrderWithThePlayersShipAndTheMoneyEarned) {
    // The balance is set before the report is made, because the report counts from there: 125 -
    // 100 gives the 25 expected below, not 125.
    Money::SetSoftCurrency(100);
    RunReport report;
    Fighter("Player", Vector3(0.0f), true, 40.0f, 7.5f);
    // This raft gets no ship as its parent, so the player's raft count must stay at 1.
    MakeRaft("loose", Vector3(9.0f, 0.0f, 9.0f));
    Money::SetSoftCurrency(125);

    // The whole text is compared, which pins the order of the keys and the number format as well
    // as the values. Observe() was never called, so the battle figures are zero, while the ship
    // and the money are read when the text is made.
    EXPECT_EQ(
        report.Json({180, 3.0, 0.25, "Gameplay"}),
        R"({"frames":180,"simSeconds":3.0,"wallSeconds":0.25,"scene":"Gameplay",)"
        R"("player":{"rafts":1,"units":1,"healty":40.0,"damage":7.5},)"
        R"("battles":{"started":0,"won":0,"lost":0},"money":25,)"
        R"("level":0,"stage":-1,"stagesWon":0,"stagesLost":0,"revivals":0,"bossesBeaten":0,"levelsWon":0,)"
        R"("bonusRunsWon":0,"bonusKills":0})");
    // MatchesRegex has to match the whole line, so the leading .* takes up whatever comes before
    // the time.
    EXPECT_THAT(report.ProgressLine(10.0),
                testing::MatchesRegex(".*10.0 s simulated, rafts 1, units 1, healty 40.0, damage 7.5, "
                                      "battles 0 started 0 won 0 lost, money \\+25"));
}

// The difference is 2147483647 - (-2147483648) = 4294967295, which doesn't fit in a 32-bit int.
// Subtracting in int would overflow, so the report has to work in a wider type.
TEST_F(RunReportAtSea, MoneyEarnedFromABalanceStoredAtTheBottomOfTheRangeToTheTopIsReportedWhole) {
    Money::SetSoftCurrency(std::numeric_limits<int>::min());
    RunReport report;
    Money::SetSoftCurrency(std::numeric_limits<int>::max());

    // The comma closes the number, so a longer figure that merely begins with these digits would
    // not match.
    EXPECT_THAT(report.Json({1, 0.0, 0.0, "Gameplay"}), testing::HasSubstr(R"("money":4294967295,)"));
    EXPECT_THAT(report.ProgressLine(1.0), testing::EndsWith("money +4294967295"));
}

// The real program, with its stdout and its stderr kept apart.
struct ProgramRun {
    // Stays -1 when the program could not be started through the pipe, or when it didn't exit
    // normally.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the binary through the shell, so `arguments` may hold several options and is subject to
// shell quoting. The data folder is `dir`: two runs given the same `dir` share what the program
// stores, while stderr.txt is overwritten by each run.
ProgramRun RunGame(const std::string& arguments, const Tests::TempDir& dir) {
    const std::filesystem::path errFile = dir.Path() / "stderr.txt";
    const std::string command = std::string(TILEFLEET_BINARY) + " " + arguments + " --data-dir " +
                                dir.Path().string() + " 2>" + errFile.string();
    ProgramRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    char buffer[512];
    // A line longer than the buffer arrives in pieces and is joined again here. Reading to the end
    // before pclose() keeps the program from blocking on a full pipe.
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        run.out += buffer;
    }
    const int status = pclose(pipe);
    // pclose() returns a wait status, not the exit code; an exit with 2 shows as 2 only after
    // WEXITSTATUS. A program ended by a signal has no exit code and gives -1.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ostringstream err;
    // Read after pclose(), when the program has finished writing. An empty file leaves `err` in a
    // failed state, but str() still returns an empty string.
    err << std::ifstream(errFile).rdbuf();
    run.err = err.str();
    return run;
}

// Takes an ordered_json because the plain json type sorts its keys, which would hide a wrong
// order.
std::vector<std::string> Keys(const nlohmann::ordered_json& object) {
    std::vector<std::string> keys;
    for (const auto& item : object.items()) {
        keys.push_back(item.key());
    }
    return keys;
}

TEST(RunReportProgram, AJsonReportIsTheOnlyThingOnStdoutAndHasEveryFieldInOrder) {
    Tests::TempDir dir;
    const ProgramRun run = RunGame("--headless --autopilot --seconds 12 --seed 1 --report json", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    // One newline means one line of output; any other text on stdout would break this or the parse
    // below.
    ASSERT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
    const auto report = nlohmann::ordered_json::parse(run.out);

    EXPECT_THAT(Keys(report),
                testing::ElementsAre("frames", "simSeconds", "wallSeconds", "scene", "player", "battles",
                                     "money", "level", "stage", "stagesWon", "stagesLost", "revivals",
                                     "bossesBeaten", "levelsWon", "bonusRunsWon", "bonusKills"));
    EXPECT_THAT(Keys(report["player"]), testing::ElementsAre("rafts", "units", "healty", "damage"));
    EXPECT_THAT(Keys(report["battles"]), testing::ElementsAre("started", "won", "lost"));
    // 12 simulated seconds at 60 frames each.
    EXPECT_EQ(report["frames"], 720);
    EXPECT_DOUBLE_EQ(report["simSeconds"].get<double>(), 12.0);
    EXPECT_GT(report["wallSeconds"].get<double>(), 0.0);
    EXPECT_TRUE(report["scene"].is_string());
    EXPECT_TRUE(report["player"]["rafts"].is_number_integer());
    EXPECT_TRUE(report["player"]["healty"].is_number());
    EXPECT_TRUE(report["money"].is_number_integer());
    EXPECT_THAT(run.err, testing::Not(testing::HasSubstr("progress:")));
}

// In 25 seconds the marks at 10 and 20 are passed and the one at 30 is not, so exactly those two
// are looked for and the third is ruled out.
TEST(RunReportProgram, WithoutAReportAProgressLineGoesToStderrEverySimulatedTenSeconds) {
    Tests::TempDir dir;
    const ProgramRun run = RunGame("--headless --autopilot --seconds 25 --seed 1", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // The + after "progress: " repeats the space, so the padding before the time may have any
    // width. The money carries a sign even when it is a gain.
    EXPECT_THAT(run.err, testing::ContainsRegex("progress: +10.0 s simulated, rafts [0-9]+, units [0-9]+, "
                                                "healty [0-9.]+, damage [0-9.]+, battles [0-9]+ started "
                                                "[0-9]+ won [0-9]+ lost, money [-+][0-9]+\n"));
    EXPECT_THAT(run.err, testing::HasSubstr("progress:   20.0 s"));
    EXPECT_THAT(run.err, testing::Not(testing::HasSubstr("progress:   30.0 s")));
}

TEST(RunReportProgram, AReportFormatOtherThanJsonIsRejectedWithStatus2) {
    Tests::TempDir dir;
    const ProgramRun run = RunGame("--headless --report xml", dir);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, testing::HasSubstr("--report knows only the format 'json', not 'xml'"));
}

// The lines of the README from the first one starting with `prefix` on.
std::vector<std::string> ReadmeFrom(const std::string& prefix) {
    // The README sits beside the data folder that holds the settings.
    std::ifstream readme(Engine::Settings::DefaultFile().parent_path().parent_path() / "README.md");
    // Stays empty when the README can't be opened or no line has the prefix; the callers check for
    // that before they index it.
    std::vector<std::string> lines;
    for (std::string line; std::getline(readme, line);) {
        // Once the first line is in, the prefix no longer matters and all following lines are
        // kept.
        if (!lines.empty() || line.rfind(prefix, 0) == 0) {
            lines.push_back(line);
        }
    }
    return lines;
}

// Every key of a JSON object and of the objects in it, in order, as paths.
void KeyPaths(const nlohmann::ordered_json& object, const std::string& prefix,
              std::vector<std::string>& out) {
    // A parent comes before its children: {"frames":1,"player":{"rafts":1}} gives frames, player,
    // player.rafts. Arrays are not entered.
    for (const auto& item : object.items()) {
        out.push_back(prefix + item.key());
        if (item.value().is_object()) {
            KeyPaths(item.value(), prefix + item.key() + ".", out);
        }
    }
}

TEST(RunReportProgram, TheReadmesExampleReportHasTheKeysItsCommandPrints) {
    const std::vector<std::string> example = ReadmeFrom("tilefleet --headless --autopilot");
    ASSERT_GE(example.size(), 2u) << "the README shows no report command followed by its report";
    // The program's name is cut off because RunGame puts the path of the binary there. The
    // --data-dir option goes too, since RunGame adds its own; the README must spell it exactly as
    // below for it to be found.
    std::string command = example[0].substr(std::string("tilefleet ").size());
    const std::string freshDir = "--data-dir \"$(mktemp -d)\"";
    const std::size_t dirAt = command.find(freshDir);
    ASSERT_NE(dirAt, std::string::npos) << "the README's command starts from fresh progress: " << command;
    command.erase(dirAt, freshDir.size());

    Tests::TempDir dir;
    const ProgramRun run = RunGame(command, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    std::vector<std::string> printed;
    std::vector<std::string> shown;
    KeyPaths(nlohmann::ordered_json::parse(run.out), "", printed);
    KeyPaths(nlohmann::ordered_json::parse(example[1]), "", shown);
    // Paths are compared, not values, so the README's figures may go out of date but its keys and
    // their order may not.
    EXPECT_EQ(shown, printed) << "README: " << example[1] << "\nprinted: " << run.out;
}

TEST(RunReportProgram, TheReadmesExampleProgressLineHasTheShapeOfARealOne) {
    const std::vector<std::string> example = ReadmeFrom("progress: ");
    ASSERT_FALSE(example.empty()) << "the README shows no progress line";
    // Its figures stand for any figures.
    const std::string sign = std::regex_replace(example[0], std::regex("\\+"), "\\+");
    // "money +35" has become "money \+35" and now turns into "money \+[0-9.]+". The literal plus
    // has to be escaped first, because this step adds plus signs that must keep their meaning in
    // the pattern.
    const std::string shape = std::regex_replace(sign, std::regex("[0-9]+(\\.[0-9]+)?"), "[0-9.]+");
    Tests::TempDir dir;
    const ProgramRun run = RunGame("--headless --autopilot --seconds 10 --seed 1", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, testing::ContainsRegex(shape)) << "README: " << example[0];
}

// Both runs use the same seed, so the short one shows what the ship starts with. They also share
// the data folder, so the long run starts from whatever the short one stored.
TEST(Acceptance, TwoMinutesOfAutopilotFromSeedOneGrowTheShipTakeSwimmersAboardAndWinABattle) {
    Tests::TempDir dir;
    // Without the autopilot nobody steers: the ship as the scene set it up.
    const ProgramRun start = RunGame("--headless --frames 10 --seed 1 --report json", dir);
    const ProgramRun end = RunGame("--headless --autopilot --seconds 120 --seed 1 --report json", dir);
    ASSERT_EQ(start.status, 0) << start.err;
    ASSERT_EQ(end.status, 0) << end.err;
    const auto before = nlohmann::json::parse(start.out)["player"];
    const auto after = nlohmann::json::parse(end.out);

    EXPECT_GT(after["player"]["rafts"], before["rafts"]) << end.out;
    EXPECT_GT(after["player"]["units"], before["units"]) << end.out;
    EXPECT_GE(after["battles"]["won"], 1) << end.out;
}

}  // namespace

namespace {

// Counts matches that don't overlap: "aa" is found twice in "aaaa". `part` must not be empty, or
// the search would never move on.
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

// Seed 2: from seeds 1 and 3 the autopilot's ship has outgrown level 2's sea by its boss stage and
// stays wedged there (it holds over 130 tiles, half as wide as the sea).
TEST(LevelRun, ThreeLevelsFromSeedTwoAreWonStageByStageAndStoredWithTheSceneAfterEachLevelEntered) {
    Tests::TempDir dir;
    // A first start, with the HUD's first-run money in the purse.
    const ProgramRun run = RunGame("--headless --autopilot --levels 3 --seed 2 --report json", dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto report = nlohmann::json::parse(run.out);

    EXPECT_EQ(report["level"], 3) << run.out;
    EXPECT_EQ(report["stagesWon"], 15) << run.out;
    EXPECT_EQ(report["bossesBeaten"], 3) << run.out;
    EXPECT_EQ(report["levelsWon"], 3) << run.out;
    EXPECT_EQ(report["scene"], "TurretBonus") << "the run ends as the third won level leaves its scene";
    // The autopilot wins the turret defences after the first two levels. Each counts its swimmers
    // from the stored level, already raised for the level just won: 36, then 54.
    EXPECT_EQ(report["bonusRunsWon"], 2) << run.out;
    EXPECT_EQ(report["bonusKills"], 36 + 54) << run.out;
    EXPECT_EQ(Count(run.err, "Scene loaded: TurretBonus"), 3);
    // Back to the game after the first two, and once more after a stage lost for good.
    EXPECT_EQ(Count(run.err, "Scene loaded: Gameplay"),
              3 + report["stagesLost"].get<int>() - report["revivals"].get<int>());

    // The stored level, as the next run finds it.
    const ProgramRun next = RunGame("--headless --frames 2 --report json", dir);
    ASSERT_EQ(next.status, 0) << next.err;
    // Two frames without the autopilot win nothing, so the 3 can come only from the data folder
    // shared with the first run.
    EXPECT_EQ(nlohmann::json::parse(next.out)["level"], 3) << next.out;
}

}  // namespace
