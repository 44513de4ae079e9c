#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class SceneManager;
class Settings;
}  // namespace Engine

namespace Tilefleet {

// The tilefleet command line.
class CommandLine {
public:
    struct Options {
        bool help = false;
        bool version = false;
        bool headless = false;
        // The autopilot steers the player's ship (in every kind of run).
        bool autopilot = false;
        // The run begins in the game scene instead of the start-up scene and its notices.
        bool skipStartup = false;
        // "json": the run's report goes to stdout at its end; empty: progress lines on stderr.
        std::string report;
        std::optional<double> seconds;
        std::optional<long> frames;
        std::optional<std::uint32_t> seed;
        // The run ends once this many levels have been won.
        std::optional<int> levels;
        std::filesystem::path dataDir;       // empty: the default data directory
        std::filesystem::path settingsFile;  // empty: data/settings.json
        std::filesystem::path screenshot;    // set: render offscreen and write the last frame here
        std::filesystem::path record;        // set: record the window's run here, to replay headless
        // The language the game's texts are shown in ("English"); empty: the settings' or the device's.
        std::string language;
    };

    // Fills `out` from the arguments (without the program name); on a fault `error` says which
    // argument is wrong and why, or which two cannot go together.
    static bool Parse(const std::vector<std::string>& arguments, Options& out, std::string& error);
    static std::string Usage();
    // Why the settings' scene list cannot start a run, naming the member ("scenes[1] names the
    // unknown scene 'X'"); empty when it can.
    static std::string SceneListFault(const Engine::Settings& settings);
    // The build index the run begins with: the start-up scene, or "Gameplay" with --skip-startup.
    static int FirstScene(const Options& options, const Engine::SceneManager& scenes);

private:
    static bool Consistent(const Options& options, std::string& error);
};

}  // namespace Tilefleet
