/*
 * Turns the process arguments into one run and its exit status. A first argument that names the
 * simulation command is handed over before any option is parsed. Otherwise the options are parsed,
 * and the settings are loaded, checked and installed; the publisher SDK and the language come
 * after that, because both read the installed settings. A windowed run is tried when a display
 * seems to exist, and a headless run takes over when the window runner gives no status.
 */
#include "app/Game.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/HeadlessRunner.h"
#include "app/WindowedRunner.h"
#include "app/sim/SimCommand.h"
#include "engine/platform/Platform.h"
#include "engine/publisher/SimulatedPublisherSdk.h"
#include "engine/settings/Settings.h"

namespace Tilefleet {

namespace {
// Shared by faulty arguments and unusable settings, and distinct from the 1 of a screenshot run
// that yields no status.
constexpr int kUsageError = 2;

// A variable that is set but empty counts as unset. Only the environment is looked at, so true
// does not promise that a window opens; Main handles that case through the runner's empty result.
bool HasDisplay() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}
}  // namespace

void Game::ApplyLanguage(const CommandLine::Options& options) {
    // The command line's language outdoes the settings', which outdo the device's.
    const std::string language =
        options.language.empty() ? Engine::Settings::Current().GetString("language") : options.language;
    // With both sources empty the platform is left alone, which is how the device's own language
    // stays in force.
    if (!language.empty()) {
        Engine::Platform::SetDeviceLanguage(language);
    }
}

int Game::Main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && arguments.front() == Sim::SimCommand::kName) {
        return Sim::SimCommand::Main({arguments.begin() + 1, arguments.end()});
    }
    CommandLine::Options options;
    std::string error;
    if (!CommandLine::Parse(arguments, options, error)) {
        std::fprintf(stderr, "tilefleet: %s\nTry 'tilefleet --help'.\n", error.c_str());
        return kUsageError;
    }
    if (options.help) {
        std::fputs(CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tilefleet %s\n", TILEFLEET_VERSION);
        return 0;
    }

    const std::filesystem::path settingsFile =
        options.settingsFile.empty() ? Engine::Settings::DefaultFile() : options.settingsFile;
    Engine::Settings settings;
    if (!Engine::Settings::LoadFile(settingsFile, settings, error)) {
        std::fprintf(stderr, "tilefleet: settings: %s\n", error.c_str());
        return kUsageError;
    }
    if (const std::string fault = CommandLine::SceneListFault(settings); !fault.empty()) {
        std::fprintf(stderr, "tilefleet: settings: %s: %s\n", settingsFile.c_str(), fault.c_str());
        return kUsageError;
    }
    Engine::Settings::Install(std::move(settings));
    // The publisher's SDK is simulated on the desktop; the settings can switch it off.
    Engine::SimulatedPublisherSdk::Install(
        Engine::SimulatedPublisherSdk::OptionsFrom(Engine::Settings::Current()));

    ApplyLanguage(options);

    // A screenshot is drawn offscreen, so it needs no display.
    if (!options.screenshot.empty()) {
        // There is no fallback to the headless runner here, since that one writes no picture; a
        // run without a status becomes exit status 1.
        return WindowedRunner(options).Run().value_or(1);
    }
    if (!options.headless) {
        if (!HasDisplay()) {
            std::fputs(
                "tilefleet: no display found (DISPLAY and WAYLAND_DISPLAY are unset); running headless\n",
                stderr);
        } else if (const std::optional<int> status = WindowedRunner(options).Run()) {
            return *status;
        } else {
            std::fputs("tilefleet: running headless instead\n", stderr);
        }
        // Nobody is there to steer: the game plays itself, and says how it goes.
        options.headless = true;
        options.autopilot = true;
    }
    // The runner keeps a reference to the options, so it sees the two flags changed above.
    return HeadlessRunner(options).Run();
}

}  // namespace Tilefleet
