/*
 * Turns the argument list into Options and answers the start-up questions that depend on them.
 * Parse walks the list through Arguments, which splits names from values, and checks each value on
 * its own; Consistent then judges the combination once everything is read. The scene helpers check
 * the settings' scene list and pick the scene to begin with. Faults come back as text for the
 * caller to show, and nothing here prints or exits.
 */
#include "app/CommandLine.h"

#include <charconv>

#include "engine/scene/SceneManager.h"
#include "engine/settings/Settings.h"

namespace Tilefleet {

namespace {

// The bounds of the options that count: at least one frame, at most what a run can use (about
// eleven days of simulated play, a thousand levels), so no count overflows on its way to frames.
constexpr double kLeastSeconds = 0.02;
// At 60 frames a second this comes to 60,000,000 frames, the same as kMostFrames.
constexpr double kMostSeconds = 1e6;
// Fits a 32-bit long too, whose largest value is 2,147,483,647.
constexpr long kMostFrames = 60'000'000;
// At the 30 simulated minutes a level that the help text gives, 1000 levels are 1,800,000 seconds,
// or 108,000,000 frames at 60 a second, still within 32 bits.
constexpr int kMostLevels = 1000;

// Accepts the text only if the whole of it is one number that fits the type. from_chars skips no
// leading blanks, takes no plus sign and ignores the locale, so " 5" and "+5" are refused
// everywhere alike.
template <class Number>
bool ParseNumber(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [rest, fault] = std::from_chars(text.data(), end, out);
    // "12x" parses as 12 but stops at the x, so rest differs from end. Empty text and numbers too
    // large for the type set the fault instead. out may have been written even when the answer is
    // false, so callers parse into a local first.
    return fault == std::errc() && rest == end;
}

// Hands out the value of an option given as "--name value" or "--name=value".
class Arguments {
public:
    explicit Arguments(const std::vector<std::string>& list) : _list(list) {}

    // Moves to the next argument and splits it at its first '=': "--seed=7" gives "--seed" and
    // "7", and "--record=a=b" keeps "a=b" as the value. False means the list is used up.
    bool Next(std::string& name, std::optional<std::string>& inlineValue) {
        if (_index >= _list.size()) {
            return false;
        }
        const std::string& argument = _list[_index++];
        const std::size_t equals = argument.find('=');
        // Without an '=' the position is npos, and substr then returns the whole argument.
        name = argument.substr(0, equals);
        inlineValue.reset();
        // rfind from position 0 can match only at the start, so this tests for the leading dashes.
        // "--data-dir=" yields an empty inline value, which is not the same as having none.
        if (argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = argument.substr(equals + 1);
        }
        return true;
    }

    // Belongs right after the Next that returned this name: it uses up the inline value or,
    // failing that, the following argument.
    bool Value(const std::string& name, std::optional<std::string>& inlineValue, std::string& value,
               std::string& error) {
        if (inlineValue) {
            value = *inlineValue;
            inlineValue.reset();
            return true;
        }
        if (_index >= _list.size()) {
            error = "option " + name + " needs a value";
            return false;
        }
        // Taken as it stands, even if it begins with dashes. "--frames -5" therefore reaches the
        // range check, and "--data-dir --headless" names a folder "--headless".
        value = _list[_index++];
        return true;
    }

private:
    // A reference, so the list has to outlive this object; in Parse both last for the one call.
    const std::vector<std::string>& _list;
    std::size_t _index = 0;
};

}  // namespace

// Stops at the first fault, with the options before it already written to out, so out is
// meaningful only when the result is true. A repeated option overwrites the earlier one: "--seed 1
// --seed 2" leaves 2.
bool CommandLine::Parse(const std::vector<std::string>& arguments, Options& out, std::string& error) {
    Arguments args(arguments);
    std::string name;
    std::optional<std::string> inlineValue;
    std::string value;
    while (args.Next(name, inlineValue)) {
        // Must name every option whose branch below reads value. One left out would see the text
        // of an earlier option, and its own value would be taken for the next option.
        const bool takesValue = name == "--seconds" || name == "--frames" || name == "--seed" ||
                                name == "--levels" || name == "--data-dir" || name == "--settings" ||
                                name == "--screenshot" || name == "--report" || name == "--language" ||
                                name == "--record";
        // This comes before the names are matched, so an unknown "--foo=1" is reported here as
        // taking no value, while a plain "--foo" falls through to the last branch.
        if (!takesValue && inlineValue) {
            error = "option " + name + " takes no value";
            return false;
        }
        if (takesValue && !args.Value(name, inlineValue, value, error)) {
            return false;
        }
        if (name == "--help" || name == "-h") {
            out.help = true;
        } else if (name == "--version") {
            out.version = true;
        } else if (name == "--headless") {
            out.headless = true;
        } else if (name == "--autopilot") {
            out.autopilot = true;
        } else if (name == "--skip-startup") {
            out.skipStartup = true;
        } else if (name == "--report") {
            if (value != "json") {
                error = "--report knows only the format 'json', not '" + value + "'";
                return false;
            }
            out.report = value;
        } else if (name == "--seconds") {
            double seconds = 0.0;
            // from_chars also reads "nan" and "inf". NaN fails both comparisons, so the negated
            // range refuses it, where testing for below or above the bounds would let it through.
            if (!ParseNumber(value, seconds) || !(seconds >= kLeastSeconds && seconds <= kMostSeconds)) {
                error = "--seconds needs a number of seconds from 0.02 to 1000000, not '" + value + "'";
                return false;
            }
            out.seconds = seconds;
        } else if (name == "--frames") {
            long frames = 0;
            if (!ParseNumber(value, frames) || frames <= 0 || frames > kMostFrames) {
                error = "--frames needs a whole number from 1 to 60000000, not '" + value + "'";
                return false;
            }
            out.frames = frames;
        } else if (name == "--seed") {
            std::uint32_t seed = 0;
            // The type sets the range: 4294967296 overflows 32 bits, and a minus sign is not
            // accepted for an unsigned number.
            if (!ParseNumber(value, seed)) {
                error = "--seed needs a whole number from 0 to 4294967295, not '" + value + "'";
                return false;
            }
            out.seed = seed;
        } else if (name == "--levels") {
            int levels = 0;
            if (!ParseNumber(value, levels) || levels <= 0 || levels > kMostLevels) {
                error = "--levels needs a whole number from 1 to 1000, not '" + value + "'";
                return false;
            }
            out.levels = levels;
        } else if (name == "--data-dir") {
            // An empty folder would silently mean the player's own one.
            if (value.empty()) {
                error = "--data-dir needs a folder";
                return false;
            }
            out.dataDir = value;
        } else if (name == "--settings") {
            if (value.empty()) {
                error = "--settings needs a file name";
                return false;
            }
            out.settingsFile = value;
        } else if (name == "--screenshot") {
            if (value.empty()) {
                error = "--screenshot needs a file name";
                return false;
            }
            out.screenshot = value;
        } else if (name == "--record") {
            if (value.empty()) {
                error = "--record needs a file name";
                return false;
            }
            out.record = value;
        } else if (name == "--language") {
            if (value.empty()) {
                error = "--language needs the name of a language, such as English or ChineseSimplified";
                return false;
            }
            out.language = value;
        } else {
            error = "unknown option '" + name + "'";
            return false;
        }
    }
    // Left until the whole list is read, so the order of the options does not matter: "--levels 3
    // --headless" is as good as the reverse.
    return Consistent(out, error);
}

// Reports only the first conflict it meets, so a command line with several is corrected one
// message at a time.
bool CommandLine::Consistent(const Options& options, std::string& error) {
    if (options.levels && !options.headless) {
        error = "--levels ends a headless run; add --headless";
        return false;
    }
    if (!options.record.empty() && options.headless) {
        error = "--record records a window or a --screenshot run; 'tilefleet sim --record' records headless";
        return false;
    }
    // The remaining rules concern screenshot runs alone, so other runs are accepted here.
    if (options.screenshot.empty()) {
        return true;
    }
    if (options.headless) {
        error = "--screenshot draws the game (offscreen, no display needed), so it cannot run --headless";
        return false;
    }
    if (!options.report.empty()) {
        error = "--report is for headless runs; a --screenshot run writes its picture instead";
        return false;
    }
    return true;
}

// Returns an empty string when the list can be used, otherwise a phrase that begins with the
// setting's name. Presence and type are checked before the list is read, so each mistake gets its
// own wording.
std::string CommandLine::SceneListFault(const Engine::Settings& settings) {
    if (!settings.Has("scenes")) {
        return "scenes is missing";
    }
    if (!settings.IsStringList("scenes")) {
        return "scenes must be a list of scene names";
    }
    const std::string fault = Engine::SceneManager::BuildListFault(settings.GetStringList("scenes"));
    // front() below needs at least one character, so the empty answer has to leave first.
    if (fault.empty()) {
        return fault;
    }
    // "scenes[1] names ...", "scenes is empty".
    return fault.front() == '[' ? "scenes" + fault : "scenes " + fault;
}

// Gives an index into the build list. With "Gameplay" at index 2, skipping the start-up gives 2
// and a normal start gives 0; if the list has no such scene, the negative index is turned into 0
// as well.
int CommandLine::FirstScene(const Options& options, const Engine::SceneManager& scenes) {
    const int gameplay = scenes.BuildIndexOf("Gameplay");
    return options.skipStartup && gameplay >= 0 ? gameplay : 0;
}

// The limits in this text are typed out by hand, as they are in Parse's messages, so a change to
// the constants above has to be made in all three places. Adjacent literals join into one string,
// so each line needs its own line break.
std::string CommandLine::Usage() {
    return "Usage: tilefleet [options]\n"
           "\n"
           "  --headless        run without a window, as fast as the machine allows\n"
           "  --autopilot       let the autopilot sail the player's ship (in a headless run, a\n"
           "                    window or a screenshot run): it gathers loose rafts, swimmers and\n"
           "                    chests, rams weaker enemies, keeps clear of stronger ones and of\n"
           "                    barrels, and answers the menus (see the README)\n"
           "  --report json     at the end of a headless run print one JSON object with the run's\n"
           "                    figures to stdout (without it: a progress line every simulated\n"
           "                    10 s on stderr)\n"
           "  --seconds N       stop after N seconds, 0.02 to 1000000 (headless default: 60 simulated\n"
           "                    seconds)\n"
           "  --frames N        stop after N frames, 1 to 60000000\n"
           "  --levels N        stop once N levels (1 to 1000) have been won (headless; without\n"
           "                    --seconds or --frames the run is bounded at 30 simulated minutes\n"
           "                    a level)\n"
           "  --seed S          seed the game's random generator (0 to 4294967295)\n"
           "  --data-dir D      keep saved progress in folder D (not empty)\n"
           "                    (default: $XDG_DATA_HOME/tilefleet or ~/.local/share/tilefleet)\n"
           "  --settings F      read the build settings from F instead of data/settings.json\n"
           "  --screenshot F    render offscreen (no display needed) on the simulated clock and\n"
           "                    write the last frame to F as a PNG (default: 2 seconds); not with\n"
           "                    --headless or --report\n"
           "  --record F        record the run in the window (or --screenshot) to F, from fresh\n"
           "                    progress in the game scene on 1/60 s frames, for 'tilefleet sim\n"
           "                    --replay F'\n"
           "  --language NAME   show the game's texts in language NAME (English, ChineseSimplified)\n"
           "                    instead of the device's; the settings' \"language\" sets it too\n"
           "  --skip-startup    begin in the game scene, past the start-up scene and its notices\n"
           "  --version         print the version and exit\n"
           "  --help            print this help and exit\n"
           "\n"
           "  tilefleet sim --help   balance sweeps of autopiloted levels and replays (see the README)\n"
           "\n"
           "Without a display, or with one that no display server answers, the game says so and\n"
           "runs 60 s of headless autopilot.\n"
           "\n"
           "Exit status: 0 when the run ends normally, 1 when a screenshot cannot be made, 2 for a bad\n"
           "option, options that cannot go together, or settings that cannot be used (unreadable, not a\n"
           "regular file, larger than 4 MB, or without a list of known scenes).\n";
}

}  // namespace Tilefleet
