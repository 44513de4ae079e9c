#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Tilefleet::Sim {

// report.html: one self-contained page of a sweep's summary with four charts (win rate per stage,
// time to the level's boss, the ship's growth over the stages, money per stage), drawn by Chart.js
// from Debian's libjs-chart.js, whose script is copied into the page, so it opens with no network.
// Once drawn the page marks its body data-drawn="yes"; a script error marks it data-error.
class SimReportPage {
public:
    static constexpr const char* kChartJs = "/usr/share/javascript/chart.js/chart.min.js";

    // False, with `error` saying why, when Chart.js cannot be read or the page cannot be written.
    static bool Write(const std::filesystem::path& file, const nlohmann::ordered_json& summary,
                      std::string& error);
};

}  // namespace Tilefleet::Sim
