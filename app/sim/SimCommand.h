#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Tilefleet::Sim {

// "tilefleet sim": the balance simulator and replays.
//   sim --levels 0-11 --runs 200 [--jobs N] [--seed S] [--set path=value ...] --out DIR
//   sim --plan --levels ... --runs ... --seed S    the sweep's jobs, one JSON line each, to stdout
//   sim --worker [--set ...]                       one run per JSON line in, one JSON line out
//   sim --merge FILE... --out DIR                  runs.jsonl files of one sweep made into one
//   sim --record FILE [--level L] [--seed S] [--seconds N] [--set ...]
//   sim --replay FILE [--set ...]
class SimCommand {
public:
    static constexpr const char* kName = "sim";
    static constexpr double kDefaultRecordSeconds = 60.0;

    struct Options {
        std::vector<int> levels;
        int runs = 1;
        int jobs = 0;  // 0: one per core
        std::uint32_t seed = 1;
        std::vector<std::string> overrides;
        std::filesystem::path out;
        bool plan = false;
        bool worker = false;
        std::vector<std::filesystem::path> merge;
        std::filesystem::path record;
        std::filesystem::path replay;
        int level = 0;
        double seconds = kDefaultRecordSeconds;
    };

    // The process's exit status: 0 done, 1 a sweep or a replay failed or differs, 2 bad options.
    static int Main(const std::vector<std::string>& arguments);
    static bool Parse(const std::vector<std::string>& arguments, Options& out, std::string& error);
    // "0-2,5" to 0, 1, 2, 5.
    static bool ParseLevels(const std::string& text, std::vector<int>& out);
    static std::string Usage();

private:
    static int Sweep(const Options& options);
    static int Worker();
    static int Plan(const Options& options);
    static int Merge(const Options& options);
    static int Record(const Options& options);
    static int Replay(const Options& options);
};

}  // namespace Tilefleet::Sim
