/*
 * Builds the report from three fixed pieces of HTML with two inserts between them: the text of
 * Chart.js and the summary as JSON. The pieces do not stand alone: kHead ends inside an open
 * script element, which kBody closes before it opens another that breaks off after "const summary
 * = ", and kScript goes on from there. Ids and field names tie them together, as kScript finds the
 * canvases and the table by their ids in kBody and reads the summary's members by name.
 */
#include "app/sim/SimReportPage.h"

#include <fstream>
#include <sstream>

namespace Tilefleet::Sim {

namespace {

// A script's text may not hold "</" inside the page's <script> element.
std::string Inlinable(std::string text) {
    // Puts a backslash into each match, so "a</b" becomes "a<\/b", which a script string reads as
    // the same text. Stepping by 3 passes the characters just written.
    for (std::size_t at = 0; (at = text.find("</", at)) != std::string::npos; at += 3) {
        text.replace(at, 2, "<\\/");
    }
    return text;
}

// The error handler stands in a script element of its own before the rest, so it is already set
// when the drawing code runs. Text added to this literal may not hold a closing parenthesis
// followed by a double quote, which would end it.
constexpr const char* kHead = R"(<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Tilefleet balance sweep</title>
<style>
body { font-family: sans-serif; margin: 24px; background: #f4f7fa; color: #18304a; }
h1 { font-size: 22px; } .charts { display: grid; grid-template-columns: 1fr 1fr; gap: 18px; }
.chart { background: #fff; border-radius: 8px; padding: 12px; } canvas { width: 100%; height: 300px; }
table { border-collapse: collapse; margin-top: 18px; background: #fff; }
td, th { padding: 4px 10px; border-bottom: 1px solid #dde4ea; text-align: right; }
</style>
<script>window.onerror = function (message) { document.body.dataset.error = String(message); };</script>
<script>)";

// The table's six headings match the six cells kScript puts in each row, in the same order.
constexpr const char* kBody = R"(</script></head>
<body data-drawn="no">
<h1>Tilefleet balance sweep</h1>
<p id="totals"></p>
<div class="charts">
<div class="chart"><canvas id="winRate"></canvas></div>
<div class="chart"><canvas id="timeToBoss"></canvas></div>
<div class="chart"><canvas id="growth"></canvas></div>
<div class="chart"><canvas id="money"></canvas></div>
</div>
<table id="levels"><tr><th>level</th><th>runs</th><th>won</th><th>95 % interval</th><th>median time to boss (s)</th><th>median money</th></tr></table>
<script>
const summary = )";

// fit has to run before the charts are made, for responsive is off and they take the canvas's
// size; the 24 is the chart box's padding of 12 on both sides. The palette starts again after 12
// levels. A rate of 0.62 shows as "62 %", and a null median as "-".
constexpr const char* kScript = R"(;
const palette = ['#1f77b4', '#ff7f0e', '#2ca02c', '#d62728', '#9467bd', '#8c564b', '#e377c2', '#7f7f7f',
                 '#bcbd22', '#17becf', '#393b79', '#637939'];
const stageLabels = ['stage 1', 'stage 2', 'stage 3', 'stage 4', 'stage 5'];
Chart.defaults.animation = false;
function perStage(figure, field) {
  return summary.levels.map((level, i) => ({
    label: 'level ' + level.level, borderColor: palette[i % palette.length],
    backgroundColor: palette[i % palette.length],
    data: level.stages.map(stage => field ? stage[figure][field] : stage[figure])
  }));
}
function lineChart(id, title, datasets, max) {
  new Chart(document.getElementById(id), {
    type: 'line', data: { labels: stageLabels, datasets: datasets },
    options: { responsive: false, plugins: { title: { display: true, text: title } },
               scales: { y: { beginAtZero: true, max: max } } }
  });
}
function fit(canvas) { canvas.width = canvas.parentElement.clientWidth - 24; canvas.height = 300; }
document.querySelectorAll('canvas').forEach(fit);
lineChart('winRate', 'Win rate per stage (of the runs that reached it)', perStage('winRate', 'rate'), 1);
new Chart(document.getElementById('timeToBoss'), {
  type: 'bar',
  data: { labels: summary.levels.map(level => 'level ' + level.level),
          datasets: [{ label: 'median', backgroundColor: '#1f77b4',
                       data: summary.levels.map(level => level.timeToBoss.median) },
                     { label: 'upper quartile', backgroundColor: '#aec7e8',
                       data: summary.levels.map(level => level.timeToBoss.q3) }] },
  options: { responsive: false, plugins: { title: { display: true, text: 'Seconds from the first stage to the level boss' } } }
});
lineChart('growth', 'Rafts on the ship at each stage end (median)', perStage('rafts', 'median'));
lineChart('money', 'Money earned per stage (median)', perStage('money', 'median'));
document.getElementById('totals').textContent = summary.runs + ' runs';
const table = document.getElementById('levels');
for (const level of summary.levels) {
  const row = table.insertRow();
  const rate = level.winRate;
  for (const cell of [level.level, level.runs, (100 * rate.rate).toFixed(0) + ' %',
                      (100 * rate.low).toFixed(0) + ' - ' + (100 * rate.high).toFixed(0) + ' %',
                      level.timeToBoss.median, level.money.median]) {
    row.insertCell().textContent = cell === null ? '-' : cell;
  }
}
document.body.dataset.drawn = 'yes';
</script>
</body></html>
)";

}  // namespace

bool SimReportPage::Write(const std::filesystem::path& file, const nlohmann::ordered_json& summary,
                          std::string& error) {
    // Chart.js is read before the page is opened, so when it is missing an earlier report stays as
    // it was and is not cut to nothing.
    std::ifstream chart(kChartJs, std::ios::binary);
    if (!chart) {
        error = std::string("cannot read ") + kChartJs +
                " (Debian's libjs-chart.js; scripts/bootstrap installs it)";
        return false;
    }
    std::ostringstream script;
    script << chart.rdbuf();
    std::ofstream page(file, std::ios::binary | std::ios::trunc);
    page << kHead << Inlinable(script.str()) << kBody << Inlinable(summary.dump()) << kScript;
    // One test after the chain covers the open as well, as a stream that has failed stays failed.
    if (!page) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace Tilefleet::Sim
