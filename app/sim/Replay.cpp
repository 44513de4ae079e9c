/*
 * Records a game as its inputs plus a world hash for every full second, and plays it back to see
 * whether the same hashes come out. The recorder collects queued events, button presses and
 * steering on a tape, which the file stores as lines of JSON behind a header. The player feeds the
 * tape through the same LevelPlay input hook the recorder closes its frames in. Both sides number
 * frames by LevelPlay::FramesPlayed and hash after every 60th step, so these two must stay in line
 * for a comparison to mean anything.
 */
#include "app/sim/Replay.h"

#include <fstream>

#include "app/MenuPilot.h"
#include "app/sim/ObjectPath.h"
#include "content/DataOverrides.h"
#include "engine/input/InputState.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/window/ScreenSync.h"
#include "game/core/MovementSystem.h"
#include "game/core/Ship.h"

namespace Tilefleet::Sim {

namespace {

// Written to the header and required by Load, which refuses a file with another number.
constexpr int kFormat = 1;
// Ties a hash to a count of frames, not to the clock, so it has to agree with the headless frame
// length of 1/60 s.
constexpr int kFramesPerSecond = 60;

// Null when there is no ship or it has no movement system, so callers can ask in any frame, also
// before the ship exists.
Voral::Core::MovementSystem* MovementOf(Voral::Core::Ship* ship) {
    return ship != nullptr && ship->HasSystem<Voral::Core::MovementSystem>()
               ? &ship->GetSystem<Voral::Core::MovementSystem>()
               : nullptr;
}

// Compares bit patterns instead of values: 0.0 and -0.0 are equal as floats but count as a change
// of steering here, so the replay gets exactly what was recorded.
bool SameBits(Engine::Vector3 a, Engine::Vector3 b) {
    using Engine::InputTape;
    return InputTape::Bits(a.x) == InputTape::Bits(b.x) && InputTape::Bits(a.y) == InputTape::Bits(b.y) &&
           InputTape::Bits(a.z) == InputTape::Bits(b.z);
}

}  // namespace

bool ReplayFile::Save(const std::filesystem::path& file, std::string& error) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    Engine::JsonValue header = Engine::JsonValue::MakeObject();
    header.Set("replay", kFormat);
    header.Set("level", setup.level);
    // Widened because a 32-bit unsigned seed such as 4294967295 does not fit a signed int; Load
    // narrows it back.
    header.Set("seed", static_cast<std::int64_t>(setup.seed));
    header.Set("autopilot", setup.autopilot);
    if (screen) {
        Engine::JsonValue size = Engine::JsonValue::MakeArray();
        size.Append(screen->width);
        size.Append(screen->height);
        header.Set("screen", std::move(size));
    }
    Engine::JsonValue sets = Engine::JsonValue::MakeArray();
    for (const std::string& assignment : overrides) {
        sets.Append(assignment);
    }
    header.Set("sets", std::move(sets));
    Engine::JsonValue data = Engine::JsonValue::MakeObject();
    for (const auto& [name, hash] : dataHashes) {
        data.Set(name, hash);
    }
    header.Set("data", std::move(data));
    out << header.ToText() << '\n';
    // Frames and seconds in the order they happened.
    std::size_t second = 0;
    for (const Engine::InputTape::Frame& frame : tape.Frames()) {
        // Second n is hashed after frame 60n - 1, so its line goes ahead of frame 60n. With second
        // 0 and a frame of index 60, 1 * 60 <= 60 writes second 1 first; a frame of index 59 would
        // come before it.
        for (; second < seconds.size() &&
               static_cast<std::int64_t>(second + 1) * kFramesPerSecond <= frame.index;
             ++second) {
            out << seconds[second].Json(static_cast<int>(second + 1)).ToText() << '\n';
        }
        out << tape.FrameJson(frame).ToText() << '\n';
    }
    // Seconds that ended after the last frame on the tape, as when no input came for a while.
    for (; second < seconds.size(); ++second) {
        out << seconds[second].Json(static_cast<int>(second + 1)).ToText() << '\n';
    }
    // A file that could not be opened shows up here too, since writes to a failed stream do
    // nothing.
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

// Fills `out` as it reads and appends to its lists, so it expects a fresh ReplayFile, and after a
// false return `out` may hold part of the recording.
bool ReplayFile::Load(const std::filesystem::path& file, ReplayFile& out, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    std::string line;
    std::getline(in, line);
    const Engine::JsonParseResult header = Engine::JsonValue::Parse(line);
    std::int64_t seed = 0;
    if (!header.Ok() || header.value.GetInt("replay") != kFormat || !header.value["seed"].TryGet(seed) ||
        !header.value["level"].TryGet(out.setup.level)) {
        error = file.string() + " is not a tilefleet recording (format " + std::to_string(kFormat) + ")";
        return false;
    }
    out.setup.seed = static_cast<std::uint32_t>(seed);
    out.setup.autopilot = header.value.GetBool("autopilot");
    // The size is optional: without it the replay leaves the screen alone.
    if (header.value.Has("screen")) {
        const std::vector<Engine::JsonValue>& size = header.value["screen"].Elements();
        ReplayFile::ScreenSize read;
        if (size.size() != 2 || !size[0].TryGet(read.width) || !size[1].TryGet(read.height) ||
            read.width <= 0 || read.height <= 0) {
            error = file.string() + ": the screen size must be two whole numbers of pixels above 0";
            return false;
        }
        out.screen = read;
    }
    for (const Engine::JsonValue& assignment : header.value["sets"].Elements()) {
        out.overrides.push_back(assignment.AsString());
    }
    for (const Engine::JsonMember& member : header.value["data"].Members()) {
        out.dataHashes[member.name] = member.value.AsString();
    }
    for (int number = 2; std::getline(in, line); ++number) {
        const Engine::JsonParseResult record = Engine::JsonValue::Parse(line);
        bool read = record.Ok();
        // Only hash lines have a "second" key; any other valid JSON goes to the tape, which
        // decides whether it is a frame.
        if (read && record.value.Has("second")) {
            const std::optional<WorldHash> hash = WorldHash::FromJson(record.value);
            read = hash.has_value();
            if (read) {
                out.seconds.push_back(*hash);
            }
        } else if (read) {
            read = out.tape.AddFrameJson(record.value);
        }
        if (!read) {
            error = file.string() + ":" + std::to_string(number) + ": not a frame or a second of a recording";
            return false;
        }
    }
    return true;
}

// Takes the overrides and data hashes as they are at the start. The three callbacks hold `this`,
// so the recorder must stay at its address while they are installed, and `play` must outlive it
// because the destructor still calls it.
ReplayRecorder::ReplayRecorder(LevelPlay& play, const LevelPlay::Setup& setup) : _play(play) {
    _file.setup = setup;
    _file.overrides = Content::DataOverrides::Assignments();
    _file.dataHashes = Content::DataOverrides::Hashes();
    Engine::InputState::Instance().SetEnqueueObserver(
        [this](const Engine::InputState::QueuedEvent& event) { _file.tape.AddEvent(event); });
    MenuPilot::OnPress = [this](Engine::Button& button) {
        _file.tape.AddPress(ObjectPath::Of(button.GetGameObject()));
    };
    _play.SetInputHook([this] { CloseFrame(); });
}

// Empties the three callbacks, which would otherwise go on writing to a destroyed tape.
ReplayRecorder::~ReplayRecorder() {
    Engine::InputState::Instance().SetEnqueueObserver({});
    MenuPilot::OnPress = {};
    _play.SetInputHook({});
}

// The steering as it stands when the fixed steps are about to read it, when it changed.
void ReplayRecorder::CloseFrame() {
    if (const Voral::Core::MovementSystem* movement = MovementOf(_player.Get())) {
        const Engine::Vector3 direction = movement->Direction();
        // The first frame with a ship is noted whatever its direction; after that only changes
        // are, and the player holds the last one in between.
        if (!_lastSteer || !SameBits(*_lastSteer, direction)) {
            _file.tape.SetSteer(direction);
            _lastSteer = direction;
        }
    }
    // The hook runs inside the step, before the count goes up, so the first frame closes as 0, the
    // number Play later looks it up by.
    _file.tape.Close(_play.FramesPlayed());
}

void ReplayRecorder::Step() {
    _play.Step();
    // The count has gone up by now: at 60, frames 0 to 59 are behind and the first hash is taken.
    // A last part of a second gets none.
    if (_play.FramesPlayed() % kFramesPerSecond == 0) {
        _file.seconds.push_back(WorldHash::Now());
    }
}

std::vector<std::string> ReplayPlayer::DataChanges(const ReplayFile& file) {
    std::vector<std::string> changes;
    const std::map<std::string, std::string> now = Content::DataOverrides::Hashes();
    // Finds files that changed or are gone, the latter reported with "missing" as their current
    // hash.
    for (const auto& [name, hash] : file.dataHashes) {
        const auto found = now.find(name);
        const std::string current = found != now.end() ? found->second : "missing";
        if (current != hash) {
            changes.push_back(name + ": recorded with data hash " + hash + ", now " + current);
        }
    }
    // The other direction: files that exist now but that the recording did not know.
    for (const auto& [name, hash] : now) {
        if (!file.dataHashes.contains(name)) {
            changes.push_back(name + ": not in the recording's data set, now " + hash);
        }
    }
    return changes;
}

// Data changes are reported but do not stop the replay. It runs 60 frames for each recorded hash,
// so input after the last full second is not played. The file is taken by value, as the hook reads
// its tape through a reference during every step.
ReplayPlayer::Outcome ReplayPlayer::Play(ReplayFile file) {
    Outcome outcome;
    outcome.dataChanges = DataChanges(file);
    LevelPlay::Setup setup = file.setup;
    setup.autopilot = false;  // the recording steers and presses now
    // As the window did: the screen's size before the game scene loads and before every frame.
    const auto applyScreen = [&file] {
        if (file.screen) {
            Engine::ScreenSync::Apply(file.screen->width, file.screen->height);
        }
    };
    // Has to come before `play` is made, because LevelPlay's constructor loads the game scene.
    applyScreen();
    LevelPlay play(setup);
    PlayerShip player;
    std::optional<Engine::Vector3> steer;
    play.SetInputHook([&] {
        applyScreen();
        if (const Engine::InputTape::Frame* frame = file.tape.At(play.FramesPlayed())) {
            for (const Engine::InputState::QueuedEvent& event : frame->events) {
                Engine::InputState::Instance().Enqueue(event);
            }
            for (const std::string& path : frame->presses) {
                Engine::GameObject* object = ObjectPath::Find(path);
                // A path that leads nowhere, or to an object without a button, is passed over; a
                // resulting difference can then only show in the hashes.
                if (Engine::Button* button =
                        object != nullptr ? object->GetComponent<Engine::Button>() : nullptr) {
                    button->Press();
                }
            }
            // A frame without steering keeps the earlier direction, matching the recorder, which
            // left it out because nothing had changed.
            steer = frame->steer ? frame->steer : steer;
        }
        // Set again in every frame, also those with no tape entry. The ship is looked up each
        // time, so a direction read before there is one waits for it.
        Voral::Core::MovementSystem* movement = MovementOf(player.Get());
        if (movement != nullptr && steer) {
            movement->SetDirection(*steer);
        }
    });
    for (const WorldHash& recorded : file.seconds) {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            play.Step();
        }
        const WorldHash now = WorldHash::Now();
        ++outcome.secondsCompared;
        if (now != recorded) {
            // Already counted up, so the number starts at 1: a mismatch on the third hash gives 3.
            // Later seconds are not compared.
            outcome.firstDifferent = outcome.secondsCompared;
            outcome.differences = now.Differences(recorded);
            break;
        }
    }
    return outcome;
}

std::string ReplayPlayer::Outcome::Text() const {
    std::string text;
    for (const std::string& change : dataChanges) {
        text += "replay: the data set changed since the recording: " + change + "\n";
    }
    if (firstDifferent) {
        text += "replay: second " + std::to_string(*firstDifferent) + " differs: " + differences + "\n";
    } else {
        text += "replay: all " + std::to_string(secondsCompared) + " seconds match\n";
    }
    return text;
}

}  // namespace Tilefleet::Sim
