/*
 * Turns a typed line into a command call and a text answer. Execute splits the line into words,
 * hands help to HelpFor, and otherwise looks the first word up in a map ordered by name and passes
 * the entry to Run, which checks the argument count, converts the text and calls the handler.
 * Start fills the map from the declared commands, and Register adds others. Entries whose owner
 * has gone are swept out lazily, when the map is next listed, added to or executed from.
 */
#include "engine/console/Console.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <exception>
#include <optional>
#include <sstream>

#include "engine/console/ConsoleCommand.h"
#include "engine/log/Log.h"

namespace Engine {

namespace {

constexpr const char* kHelpHint = "Type help to list the commands.";

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Runs of blanks count as one separator, so "  speed   2 " gives "speed" and "2", and a line of
// blanks gives no words. There is no quoting, so an argument cannot contain a blank.
std::vector<std::string> Words(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && IsBlank(line[i])) {
            ++i;
        }
        const std::size_t start = i;
        while (i < line.size() && !IsBlank(line[i])) {
            ++i;
        }
        if (i > start) {
            words.emplace_back(line.substr(start, i - start));
        }
    }
    return words;
}

std::optional<float> ParseNumber(std::string_view text) {
    // from_chars takes no leading plus, so one is stripped first.
    if (text.starts_with('+')) {
        text.remove_prefix(1);
    }
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses trailing text such as "12abc", where parsing stops after 12.
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ParseYesNo(std::string_view text) {
    std::string lowered(text);
    std::ranges::transform(lowered, lowered.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lowered == "yes" || lowered == "true" || lowered == "on" || lowered == "1") {
        return true;
    }
    if (lowered == "no" || lowered == "false" || lowered == "off" || lowered == "0") {
        return false;
    }
    return std::nullopt;
}

// Streams print six significant digits by default, so 1234567 is echoed as 1.23457e+06 although
// the handler got the full float.
std::string NumberText(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

const char* Placeholder(ConsoleArgument argument) {
    switch (argument) {
        case ConsoleArgument::Number:
            return " <number>";
        case ConsoleArgument::YesNo:
            return " <yes/no>";
        case ConsoleArgument::None:
            break;
    }
    return "";
}

std::string Usage(const std::string& name, const std::string& description, ConsoleArgument argument) {
    std::string line = name + Placeholder(argument);
    if (!description.empty()) {
        line += " - " + description;
    }
    return line;
}

ConsoleAnswer Refuse(std::string text) {
    return {false, std::move(text)};
}

}  // namespace

Console& Console::Shared() {
    static Console console;
    return console;
}

// A declaration constructed after this call is not picked up until Clear resets the flag and Start
// runs again. Declared commands are registered without an owner, so they stay until unregistered
// or cleared.
void Console::Start() {
    if (_started) {
        return;
    }
    _started = true;
    for (const ConsoleCommand* declared : ConsoleCommand::Declared()) {
        Register(declared->Name(), declared->Description(), declared->Handler());
    }
}

bool Console::Register(std::string name, std::string description, ConsoleHandler handler, Ref<Object> owner) {
    // Words splits with the same IsBlank, so a name containing a blank could never match a single
    // word, and Execute answers "help" before it looks in the map.
    if (name.empty() || name == "help" || std::ranges::any_of(name, IsBlank)) {
        Log::Error("Console: '" + name + "' cannot be a command name");
        return false;
    }
    // Swept before the duplicate check, so a reloaded scene can reuse its command names once their
    // old owner is gone.
    DropDeadCommands();
    if (_commands.contains(name)) {
        Log::Error("Console: a command named '" + name + "' already exists; the new one is refused");
        return false;
    }
    // A missing owner and a destroyed one both test false later; this flag keeps ownerless
    // commands from being swept as dead.
    const bool hasOwner = owner.Id() != ObjectId{};
    _commands.emplace(std::move(name), Command{std::move(description), std::move(handler), owner, hasOwner});
    return true;
}

bool Console::Unregister(std::string_view name) {
    const auto it = _commands.find(name);
    if (it == _commands.end()) {
        return false;
    }
    _commands.erase(it);
    return true;
}

bool Console::Has(std::string_view name) {
    DropDeadCommands();
    return _commands.find(name) != _commands.end();
}

std::vector<ConsoleCommandInfo> Console::Commands() {
    DropDeadCommands();
    std::vector<ConsoleCommandInfo> commands;
    for (const auto& [name, command] : _commands) {
        commands.push_back({name, command.description, command.handler.Argument()});
    }
    return commands;
}

void Console::Clear() {
    _commands.clear();
    _started = false;
}

void Console::DropDeadCommands() {
    std::erase_if(_commands, [](const auto& entry) { return entry.second.hasOwner && !entry.second.owner; });
}

std::string Console::Help() {
    std::string text = "Commands:";
    for (const ConsoleCommandInfo& command : Commands()) {
        text += "\n  " + Usage(command.name, command.description, command.argument);
    }
    return text;
}

// words[0] is "help" itself, so one word asks for the whole list and two ask for the usage line of
// words[1].
ConsoleAnswer Console::HelpFor(const std::vector<std::string>& words) {
    if (words.size() == 1) {
        return {true, Help()};
    }
    if (words.size() > 2) {
        return Refuse("help takes at most one command name");
    }
    DropDeadCommands();
    const auto it = _commands.find(words[1]);
    if (it == _commands.end()) {
        return Refuse("Unknown command '" + words[1] + "'. " + kHelpHint);
    }
    return {true, Usage(it->first, it->second.description, it->second.handler.Argument())};
}

ConsoleAnswer Console::Execute(std::string_view line) {
    // Logged before the command runs, so whatever the command itself logs falls between the typed
    // line and its answer.
    Log::Info("> " + std::string(line));
    const std::vector<std::string> words = Words(line);
    ConsoleAnswer answer;
    if (words.empty()) {
        answer = Refuse(kHelpHint);
    } else if (words[0] == "help") {
        answer = HelpFor(words);
    } else {
        DropDeadCommands();
        const auto it = _commands.find(words[0]);
        // A copy: the command may unregister itself, or others, while it runs.
        answer = it == _commands.end() ? Refuse("Unknown command '" + words[0] + "'. " + kHelpHint)
                                       : Run(it->first, Command(it->second), words);
    }
    Log::Write(answer.ok ? LogKind::Plain : LogKind::Error, answer.text);
    return answer;
}

// The count checks come first, so the Number and YesNo cases can rely on words[1] being there. For
// a number command, "speed 2 3" has three words and is refused as taking one argument, not 2.
ConsoleAnswer Console::Run(const std::string& name, const Command& command,
                           const std::vector<std::string>& words) {
    const ConsoleArgument argument = command.handler.Argument();
    if (argument == ConsoleArgument::None && words.size() > 1) {
        return Refuse(name + " takes no argument");
    }
    if (argument != ConsoleArgument::None && words.size() == 1) {
        return Refuse(name + " needs " + (argument == ConsoleArgument::Number ? "a number" : "yes or no"));
    }
    if (words.size() > 2) {
        return Refuse(name + " takes one argument, not " + std::to_string(words.size() - 1));
    }
    // A std::exception thrown by the handler becomes a refusal carrying its message; whatever the
    // handler did before throwing stays done.
    try {
        switch (argument) {
            case ConsoleArgument::None:
                command.handler.Run();
                return {true, "Ran " + name};
            case ConsoleArgument::Number: {
                const std::optional<float> value = ParseNumber(words[1]);
                if (!value) {
                    return Refuse(name + ": '" + words[1] + "' is not a number");
                }
                command.handler.Run(*value);
                return {true, "Ran " + name + " " + NumberText(*value)};
            }
            case ConsoleArgument::YesNo: {
                const std::optional<bool> value = ParseYesNo(words[1]);
                if (!value) {
                    return Refuse(name + ": '" + words[1] + "' is not yes or no");
                }
                command.handler.Run(*value);
                return {true, "Ran " + name + (*value ? " yes" : " no")};
            }
        }
    } catch (const std::exception& error) {
        return Refuse(name + " failed: " + error.what());
    }
    // Every case above returns, so only an argument value outside the enum gets here.
    return Refuse(name + " cannot run");
}

}  // namespace Engine
