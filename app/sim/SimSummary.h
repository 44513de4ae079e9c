#pragma once
#include <nlohmann/json.hpp>
#include <vector>

namespace Tilefleet::Sim {

// The figures of a sweep, per level and per stage, from its runs (SimRun's objects): the win rate
// with its 95 % confidence interval (Wilson's score interval, which stays inside 0..1 for few runs
// and rates near the ends), and the median and quartiles of every figure.
class SimSummary {
public:
    struct Rate {
        double rate = 0.0;
        double low = 0.0;
        double high = 0.0;
    };

    static Rate WinRate(int won, int tried);
    // {"n", "median", "q1", "q3", "min", "max"}; the quartiles interpolate between ranks; null
    // figures without values.
    static nlohmann::ordered_json Spread(std::vector<double> values);
    static nlohmann::ordered_json Of(const std::vector<nlohmann::ordered_json>& runs);
};

}  // namespace Tilefleet::Sim
