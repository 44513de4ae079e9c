/*
 * Runs the command line of the balance simulator: Main parses the options, picks one mode and
 * returns its exit status. A sweep lists its jobs as level, run and seed, hands them to worker
 * processes, collects one JSON object per run and writes the sorted lines, a summary and a page.
 * The same work can be done in pieces, since Plan prints the job list, Worker plays jobs from
 * stdin and Merge writes the outputs from saved runs. Settings and data overrides are set for the
 * whole process, so they go in before a level is played.
 */
#include "app/sim/SimCommand.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/sim/Replay.h"
#include "app/sim/SimReportPage.h"
#include "app/sim/SimRun.h"
#include "app/sim/SimSummary.h"
#include "app/sim/SimWorkers.h"
#include "content/DataOverrides.h"
#include "engine/settings/Settings.h"

namespace Tilefleet::Sim {

namespace {

using Json = nlohmann::ordered_json;

constexpr int kUsageError = 2;
constexpr int kFailed = 1;
constexpr int kBarWidth = 30;

// Accepts the text only if the whole of it is a number that fits the type: from_chars stops at the
// first character it cannot use, so "12x" leaves rest short of end and fails. Empty text, a
// leading space or plus sign and a value out of range fail too.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [rest, fault] = std::from_chars(text.data(), end, out);
    return fault == std::errc() && rest == end;
}

bool InstallSettings() {
    Engine::Settings settings;
    std::string error;
    if (!Engine::Settings::LoadFile(Engine::Settings::DefaultFile(), settings, error)) {
        std::fprintf(stderr, "tilefleet sim: settings: %s\n", error.c_str());
        return false;
    }
    Engine::Settings::Install(std::move(settings));
    return true;
}

// Clear comes first because Replay calls this again after Main has: without it the command line's
// overrides would be added twice. Stops at the first assignment that is refused, with those before
// it already added.
bool ApplyOverrides(const std::vector<std::string>& overrides) {
    Content::DataOverrides::Clear();
    for (const std::string& assignment : overrides) {
        std::string error;
        if (!Content::DataOverrides::Add(assignment, error)) {
            std::fprintf(stderr, "tilefleet sim: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

// Levels 0,2 with two runs give (0,0), (0,1), (2,0), (2,1). The seed depends on the sweep's seed,
// the level and the run, not on the place in the list, so a run keeps its seed in a smaller or
// larger sweep.
std::vector<SimRun::Job> Jobs(const SimCommand::Options& options) {
    std::vector<SimRun::Job> jobs;
    for (const int level : options.levels) {
        for (int run = 0; run < options.runs; ++run) {
            jobs.push_back({level, run, SimRun::SeedOf(options.seed, level, run)});
        }
    }
    return jobs;
}

// "[#########.....] 37/150 runs, 12.3 runs/s, 9 s left", written over itself.
void Progress(std::size_t done, std::size_t total, double seconds) {
    // The tests keep the divisions away from zero. With 50 of 150 runs done in 5 s the rate is 10
    // runs/s, 10 s are left and 30 * 50 / 150 fills 10 of the 30 places.
    const double rate = seconds > 0.0 ? static_cast<double>(done) / seconds : 0.0;
    const double left = rate > 0.0 ? static_cast<double>(total - done) / rate : 0.0;
    const int filled = total > 0 ? static_cast<int>(kBarWidth * done / total) : kBarWidth;
    std::fprintf(stderr, "\r[%s%s] %zu/%zu runs, %.1f runs/s, %.0f s left ", std::string(filled, '#').c_str(),
                 std::string(kBarWidth - filled, '.').c_str(), done, total, rate, std::ceil(left));
    std::fflush(stderr);
}

bool ByLevelAndRun(const Json& a, const Json& b) {
    return std::pair(a["level"].get<int>(), a["run"].get<int>()) <
           std::pair(b["level"].get<int>(), b["run"].get<int>());
}

// runs.jsonl in level and run order (whatever order the workers finished in), summary.json and
// report.html.
int WriteOutputs(const std::filesystem::path& dir, std::vector<Json> runs) {
    std::sort(runs.begin(), runs.end(), ByLevelAndRun);
    std::error_code fault;
    // The error code only keeps this from throwing; a directory that could not be made shows up
    // below, when runs.jsonl fails to open.
    std::filesystem::create_directories(dir, fault);
    std::ofstream lines(dir / "runs.jsonl", std::ios::trunc);
    for (const Json& run : runs) {
        lines << run.dump() << '\n';
    }
    const Json summary = SimSummary::Of(runs);
    std::ofstream(dir / "summary.json", std::ios::trunc) << summary.dump(2) << '\n';
    std::string error;
    if (!lines || !SimReportPage::Write(dir / "report.html", summary, error)) {
        std::fprintf(stderr, "tilefleet sim: %s\n",
                     error.empty() ? "cannot write the outputs" : error.c_str());
        return kFailed;
    }
    std::fprintf(stderr, "tilefleet sim: %zu runs in %s (runs.jsonl, summary.json, report.html)\n",
                 runs.size(), dir.string().c_str());
    return 0;
}

// Appends to the runs already read, so Merge can call it file after file. Blank lines are skipped
// but still counted, which keeps the number in the message equal to the line in the file.
bool ReadRuns(const std::filesystem::path& file, std::vector<Json>& runs) {
    std::ifstream in(file);
    if (!in) {
        std::fprintf(stderr, "tilefleet sim: cannot read %s\n", file.string().c_str());
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (line.empty()) {
            continue;
        }
        Json run = Json::parse(line, nullptr, false);
        if (run.is_discarded() || !run.contains("level") || !run.contains("run")) {
            std::fprintf(stderr, "tilefleet sim: %s:%d is not a run\n", file.string().c_str(), number);
            return false;
        }
        runs.push_back(std::move(run));
    }
    return true;
}

}  // namespace

bool SimCommand::ParseLevels(const std::string& text, std::vector<int>& out) {
    out.clear();
    std::size_t start = 0;
    // The test is <= so that an empty part after a last comma is still looked at: for "0," start
    // becomes 2, the text's size, and the empty part makes the call fail. Empty text fails the
    // same way.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const std::string part = text.substr(start, comma - start);
        const std::size_t dash = part.find('-');
        int first = 0;
        int last = 0;
        // A part without a dash serves as both ends: "5" gives 5 to 5, while "0-2" splits into 0
        // and 2. A leading dash leaves the first number empty and "3-1" has its ends the wrong way
        // round, so both fail. Levels already put in out stay there on failure.
        if (!ParseNumber(part.substr(0, dash), first) ||
            !ParseNumber(dash == std::string::npos ? part : part.substr(dash + 1), last) || first < 0 ||
            last < first) {
            return false;
        }
        for (int level = first; level <= last; ++level) {
            out.push_back(level);
        }
        start = comma + 1;
    }
    return !out.empty();
}

bool SimCommand::Parse(const std::vector<std::string>& arguments, Options& out, std::string& error) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& name = arguments[i];
        const bool takesValue = name == "--levels" || name == "--runs" || name == "--jobs" ||
                                name == "--seed" || name == "--set" || name == "--out" ||
                                name == "--record" || name == "--replay" || name == "--level" ||
                                name == "--seconds";
        std::string value;
        if (takesValue) {
            if (i + 1 >= arguments.size()) {
                error = "option " + name + " needs a value";
                return false;
            }
            value = arguments[++i];
        }
        bool good = true;
        if (name == "--levels") {
            good = ParseLevels(value, out.levels);
        } else if (name == "--runs") {
            good = ParseNumber(value, out.runs) && out.runs > 0;
        } else if (name == "--jobs") {
            // 0 means one worker per core only as the default; given as a value it is refused.
            good = ParseNumber(value, out.jobs) && out.jobs > 0;
        } else if (name == "--seed") {
            good = ParseNumber(value, out.seed);
        } else if (name == "--level") {
            good = ParseNumber(value, out.level) && out.level >= 0;
        } else if (name == "--seconds") {
            // from_chars also reads "inf", which the >= test would let through, and Record's loop
            // would then have no end.
            good = ParseNumber(value, out.seconds) && std::isfinite(out.seconds) && out.seconds >= 1.0;
        } else if (name == "--set") {
            out.overrides.push_back(value);
        } else if (name == "--out") {
            out.out = value;
        } else if (name == "--record") {
            out.record = value;
        } else if (name == "--replay") {
            out.replay = value;
        } else if (name == "--plan") {
            out.plan = true;
        } else if (name == "--worker") {
            out.worker = true;
        } else if (name == "--merge") {
            // Takes file names up to the next argument that starts with "--" and leaves i on the
            // last one taken, so the outer loop goes on at that option. In "--merge a b --out d"
            // it takes a and b.
            for (; i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0; ++i) {
                out.merge.emplace_back(arguments[i + 1]);
            }
            good = !out.merge.empty();
        } else {
            error = "unknown option '" + name + "'";
            return false;
        }
        if (!good) {
            error = "bad value for " + name + ": '" + value + "'";
            return false;
        }
    }
    // A sweep is what remains when no other mode is asked for. It needs both levels and a
    // directory; a plan needs only levels, as it prints to stdout, and a merge only the directory,
    // as its files hold the levels.
    const bool sweep =
        !out.plan && !out.worker && out.merge.empty() && out.record.empty() && out.replay.empty();
    if ((sweep || out.plan) && out.levels.empty()) {
        error = "a sweep needs --levels, such as --levels 0-2";
        return false;
    }
    if ((sweep || !out.merge.empty()) && out.out.empty()) {
        error = "say where the results go with --out DIR";
        return false;
    }
    return true;
}

int SimCommand::Main(const std::vector<std::string>& arguments) {
    Options options;
    std::string error;
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    if (!Parse(arguments, options, error)) {
        std::fprintf(stderr, "tilefleet sim: %s\nTry 'tilefleet sim --help'.\n", error.c_str());
        return kUsageError;
    }
    // Merge and Plan go before the settings and overrides, as neither plays a level. When several
    // modes are given, the order of these tests decides: --merge wins over --plan, then come
    // --worker, --record and --replay.
    if (!options.merge.empty()) {
        return Merge(options);
    }
    if (options.plan) {
        return Plan(options);
    }
    if (!InstallSettings() || !ApplyOverrides(options.overrides)) {
        return kUsageError;
    }
    if (options.worker) {
        return Worker();
    }
    if (!options.record.empty()) {
        return Record(options);
    }
    if (!options.replay.empty()) {
        return Replay(options);
    }
    return Sweep(options);
}

int SimCommand::Sweep(const Options& options) {
    const std::vector<SimRun::Job> jobs = Jobs(options);
    // At most one worker per job, so 3 jobs on 8 cores start 3. hardware_concurrency may return 0
    // when the number of cores is not known, which counts as 1.
    const int workers = std::min<int>(
        options.jobs > 0 ? options.jobs : static_cast<int>(std::max(1u, std::thread::hardware_concurrency())),
        static_cast<int>(jobs.size()));
    std::error_code fault;
    std::filesystem::create_directories(options.out, fault);
    const std::string log = (options.out / "workers.log").string();
    std::filesystem::remove(log, fault);
    SimWorkers pool(workers, options.overrides, log);
    std::vector<Json> runs;
    const auto started = std::chrono::steady_clock::now();
    std::string error;
    const bool ran = pool.Run(
        jobs,
        [&](const std::string& line) {
            // An answer that does not parse is kept as a discarded value, so the count stays right
            // and the sweep fails after Run, not inside this callback.
            runs.push_back(Json::parse(line, nullptr, false));
            const double seconds =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            Progress(runs.size(), jobs.size(), seconds);
        },
        error);
    std::fputc('\n', stderr);
    if (!ran || std::any_of(runs.begin(), runs.end(), [](const Json& run) { return run.is_discarded(); })) {
        std::fprintf(stderr, "tilefleet sim: %s\n",
                     ran ? "a worker answered with something else than a run" : error.c_str());
        return kFailed;
    }
    return WriteOutputs(options.out, std::move(runs));
}

int SimCommand::Worker() {
    // The protocol owns stdout; the game's log goes to stderr as always.
    std::string line;
    // One answer for each job, in the order read, until stdin closes. A seed must be unsigned, so
    // -1 is refused, and the first line refused ends the worker.
    while (std::getline(std::cin, line)) {
        const Json job = Json::parse(line, nullptr, false);
        if (job.is_discarded() || !job["level"].is_number_integer() || !job["run"].is_number_integer() ||
            !job["seed"].is_number_unsigned()) {
            std::fprintf(stderr, "tilefleet sim --worker: not a job: %s\n", line.c_str());
            return kUsageError;
        }
        const SimRun::Job run{job["level"].get<int>(), job["run"].get<int>(),
                              job["seed"].get<std::uint32_t>()};
        // endl flushes: output to a pipe is buffered, and a reader waiting for this answer before
        // it sends the next job would otherwise wait for ever.
        std::cout << SimRun::Play(run).dump() << std::endl;
    }
    return 0;
}

int SimCommand::Plan(const Options& options) {
    for (const SimRun::Job& job : Jobs(options)) {
        std::fputs(SimWorkers::JobLine(job).c_str(), stdout);
    }
    return 0;
}

int SimCommand::Merge(const Options& options) {
    std::vector<Json> runs;
    for (const std::filesystem::path& file : options.merge) {
        // One unreadable file ends the merge before WriteOutputs, so a partial set of runs does
        // not replace earlier outputs.
        if (!ReadRuns(file, runs)) {
            return kFailed;
        }
    }
    return WriteOutputs(options.out, std::move(runs));
}

int SimCommand::Record(const Options& options) {
    const LevelPlay::Setup setup{options.level, options.seed, true};
    LevelPlay play(setup);
    ReplayRecorder recorder(play, setup);
    // The margin takes in rounding: if the time comes to 59.9999999999 where 60 is meant, the loop
    // stops there and does not record one more frame.
    while (play.Seconds() + 1e-9 < options.seconds) {
        recorder.Step();
    }
    std::string error;
    if (!recorder.File().Save(options.record, error)) {
        std::fprintf(stderr, "tilefleet sim: %s\n", error.c_str());
        return kFailed;
    }
    std::fprintf(stderr, "tilefleet sim: recorded %.0f s of level %d, seed %u, in %s\n", play.Seconds(),
                 options.level, options.seed, options.record.string().c_str());
    return 0;
}

int SimCommand::Replay(const Options& options) {
    ReplayFile file;
    std::string error;
    if (!ReplayFile::Load(options.replay, file, error)) {
        std::fprintf(stderr, "tilefleet sim: %s\n", error.c_str());
        return kFailed;
    }
    // The recording's own overrides first, then those given now.
    std::vector<std::string> overrides = file.overrides;
    overrides.insert(overrides.end(), options.overrides.begin(), options.overrides.end());
    if (!ApplyOverrides(overrides)) {
        return kUsageError;
    }
    // The overrides have been copied by now, so the file can be moved into Play. A changed data
    // file gives status 1 even when the compared seconds agree.
    const ReplayPlayer::Outcome outcome = ReplayPlayer::Play(std::move(file));
    std::fputs(outcome.Text().c_str(), stdout);
    return outcome.Matched() ? 0 : kFailed;
}

// The defaults are written out by hand, so a change to those in Options has to be made in this
// text too.
std::string SimCommand::Usage() {
    return "Usage: tilefleet sim [options]\n"
           "\n"
           "Balance sweeps of autopiloted levels, headless, and deterministic replays.\n"
           "\n"
           "  --levels 0-11     the levels to play (ranges and lists: 0-2,5)\n"
           "  --runs N          runs of each level (default 1)\n"
           "  --jobs N          worker processes (default: one per core)\n"
           "  --seed S          the sweep's seed; run i of level L plays from a seed made of S, L and i\n"
           "  --set path=value  override a member of a data file for the whole sweep, e.g.\n"
           "                    --set levels.3.stages.2.EnemesCount=6 (repeatable)\n"
           "  --out DIR         write runs.jsonl, summary.json and report.html there\n"
           "  --plan            print the sweep's jobs, one JSON line each, instead of running them\n"
           "  --worker          play one run for each JSON job line on stdin, one JSON line out\n"
           "  --merge FILE...   make the runs.jsonl files of one sweep into one --out DIR\n"
           "  --record FILE     record an autopiloted run of --level L (default 0) for --seconds N\n"
           "                    (default 60): seed, data hashes, input per frame, world hash per second\n"
           "  --replay FILE     play a recording back headless and compare the world every second;\n"
           "                    exit status 1 at the first second that differs or a changed data set\n";
}

}  // namespace Tilefleet::Sim
