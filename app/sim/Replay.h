#pragma once
#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/PlayerShip.h"
#include "app/sim/LevelPlay.h"
#include "app/sim/WorldHash.h"
#include "engine/input/InputTape.h"

namespace Tilefleet::Sim {

// A recorded run, to play it again bit for bit: how it was set up (level, seed, autopilot, the
// overrides), the data files' hashes, the input of every frame (InputTape) and a hash of the world
// once a simulated second. The file is JSON lines: the set-up first, then frames and seconds.
struct ReplayFile {
    // The pixel size of the surface a window drew on: device events are in its pixels, and the
    // cameras and canvases had its size. A headless recording has none.
    struct ScreenSize {
        int width = 0;
        int height = 0;
        bool operator==(const ScreenSize&) const = default;
    };

    LevelPlay::Setup setup;
    std::optional<ScreenSize> screen;
    std::vector<std::string> overrides;
    std::map<std::string, std::string> dataHashes;
    Engine::InputTape tape;
    std::vector<WorldHash> seconds;  // seconds[i] is taken after second i + 1

    bool Save(const std::filesystem::path& file, std::string& error) const;
    static bool Load(const std::filesystem::path& file, ReplayFile& out, std::string& error);
};

// Records a LevelPlay while it runs: device events as they are queued, the steering written to the
// player's ship and the controls the autopilot presses, and the world's hash each second. Call
// Step in place of the play's own.
class ReplayRecorder {
public:
    ReplayRecorder(LevelPlay& play, const LevelPlay::Setup& setup);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    void Step();
    const ReplayFile& File() const { return _file; }

private:
    void CloseFrame();

    LevelPlay& _play;
    ReplayFile _file;
    PlayerShip _player;
    std::optional<Engine::Vector3> _lastSteer;
};

// Plays a recording back headless and compares the world's hash at every recorded second; a
// window's recording is played on a screen of the window's size. The
// game's overrides must be those of the recording (plus any the caller adds) before it starts.
class ReplayPlayer {
public:
    struct Outcome {
        int secondsCompared = 0;
        std::optional<int> firstDifferent;     // the simulated second, from 1
        std::string differences;               // what differs at that second
        std::vector<std::string> dataChanges;  // "levels.json: recorded ..., now ..."
        bool Matched() const { return !firstDifferent && dataChanges.empty(); }
        std::string Text() const;
    };

    // The data files that differ from those the recording was made with, one line each.
    static std::vector<std::string> DataChanges(const ReplayFile& file);
    static Outcome Play(ReplayFile file);
};

}  // namespace Tilefleet::Sim
