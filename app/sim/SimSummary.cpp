/*
 * Turns a sweep's run records into summary figures. The records are grouped by level, and each
 * level is summarised over its runs and then again for each stage those runs entered. Both levels
 * of summary share the same helpers, one collecting a key's numbers and reducing them to
 * quartiles, the other turning wins and tries into a rate with its interval. The groups hold
 * pointers into the caller's records, so these must stay in place until the summary is built.
 */
#include "app/sim/SimSummary.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

namespace Tilefleet::Sim {

namespace {

using Json = nlohmann::ordered_json;

constexpr double kZ95 = 1.959963984540054;
constexpr int kStages = 5;

// Keeps four decimals: 0.123456 becomes 1234.56, then 1235, then 0.1235.
double Rounded(double value) {
    return std::round(value * 10000.0) / 10000.0;
}

// Needs ascending, non-empty input, since size() - 1 would wrap on an empty vector. For 10, 20,
// 30, 40 and q = 0.25 the rank is 0.75, so the result lies three quarters of the way from 10 to
// 20: 17.5.
double Quantile(const std::vector<double>& sorted, double q) {
    const double rank = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(rank));
    // At the last rank, or with a single value, there is no upper neighbour, so the value is
    // interpolated with itself.
    const std::size_t above = std::min(below + 1, sorted.size() - 1);
    return sorted[below] + (sorted[above] - sorted[below]) * (rank - static_cast<double>(below));
}

Json RateJson(int won, int tried) {
    const SimSummary::Rate rate = SimSummary::WinRate(won, tried);
    return {{"won", won},
            {"tried", tried},
            {"rate", Rounded(rate.rate)},
            {"low", Rounded(rate.low)},
            {"high", Rounded(rate.high)}};
}

// The values of `key` over `records`, leaving out nulls.
std::vector<double> Values(const std::vector<const Json*>& records, const char* key) {
    std::vector<double> values;
    for (const Json* record : records) {
        const Json& value = (*record)[key];
        if (value.is_number()) {
            values.push_back(value.get<double>());
        }
    }
    return values;
}

Json Figures(const std::vector<const Json*>& records, std::initializer_list<const char*> keys) {
    Json figures;
    for (const char* key : keys) {
        // Each figure carries its own n, which is below the number of records when some of them
        // hold null for this key.
        figures[key] = SimSummary::Spread(Values(records, key));
    }
    return figures;
}

Json StageSummary(int stage, const std::vector<const Json*>& runs) {
    std::vector<const Json*> entered;
    int won = 0;
    for (const Json* run : runs) {
        for (const Json& entry : (*run)["stages"]) {
            if (entry["stage"] == stage) {
                // Counts entries rather than runs: a run that lists the stage twice adds two
                // tries.
                entered.push_back(&entry);
                won += entry["result"] == "won" ? 1 : 0;
            }
        }
    }
    Json summary{{"stage", stage},
                 {"reached", entered.size()},
                 {"winRate", RateJson(won, static_cast<int>(entered.size()))}};
    summary.update(Figures(entered, {"seconds", "bossAfter", "money", "crystals", "rafts", "units"}));
    return summary;
}

Json LevelSummary(int level, const std::vector<const Json*>& runs) {
    int won = 0;
    std::map<std::string, int> causes;
    for (const Json* run : runs) {
        won += (*run)["result"] == "won" ? 1 : 0;
        // One run can add several causes, so the counts may exceed the number of lost runs.
        for (const Json& loss : (*run)["losses"]) {
            ++causes[loss["cause"].get<std::string>()];
        }
    }
    Json summary{
        {"level", level}, {"runs", runs.size()}, {"winRate", RateJson(won, static_cast<int>(runs.size()))}};
    summary.update(Figures(runs, {"timeToBoss", "seconds", "stageReached", "revivals", "money", "crystals",
                                  "battlesWon", "battlesLost"}));
    summary["lossCauses"] = causes;
    Json stages = Json::array();
    // A stage that no run reached still gets an entry, with zero tries and null figures.
    for (int stage = 0; stage < kStages; ++stage) {
        stages.push_back(StageSummary(stage, runs));
    }
    summary["stages"] = stages;
    return summary;
}

}  // namespace

SimSummary::Rate SimSummary::WinRate(int won, int tried) {
    if (tried <= 0) {
        return {};
    }
    const double n = tried;
    const double p = won / n;
    const double z2 = kZ95 * kZ95;
    // For 5 wins of 10 the centre is 0.5 and the half width about 0.263, giving 0.237 to 0.763.
    // For 0 of 10 the interval is about 0 to 0.278, not a single point.
    const double centre = (p + z2 / (2.0 * n)) / (1.0 + z2 / n);
    const double half = kZ95 * std::sqrt(p * (1.0 - p) / n + z2 / (4.0 * n * n)) / (1.0 + z2 / n);
    // Rounding can push a bound just past 0 or 1 when no run or every run is won, hence the
    // clamps.
    return {p, std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

Json SimSummary::Spread(std::vector<double> values) {
    if (values.empty()) {
        return {{"n", 0},        {"median", nullptr}, {"q1", nullptr},
                {"q3", nullptr}, {"min", nullptr},    {"max", nullptr}};
    }
    std::sort(values.begin(), values.end());
    return {{"n", values.size()},
            {"median", Rounded(Quantile(values, 0.5))},
            {"q1", Rounded(Quantile(values, 0.25))},
            {"q3", Rounded(Quantile(values, 0.75))},
            {"min", Rounded(values.front())},
            {"max", Rounded(values.back())}};
}

Json SimSummary::Of(const std::vector<Json>& runs) {
    // The map's ordering lists levels by ascending number, whatever order the runs finished in.
    std::map<int, std::vector<const Json*>> byLevel;
    for (const Json& run : runs) {
        byLevel[run["level"].get<int>()].push_back(&run);
    }
    Json levels = Json::array();
    for (const auto& [level, list] : byLevel) {
        levels.push_back(LevelSummary(level, list));
    }
    return {{"runs", runs.size()}, {"levels", levels}};
}

}  // namespace Tilefleet::Sim
