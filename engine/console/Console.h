#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/console/ConsoleHandler.h"
#include "engine/core/Object.h"
#include "engine/core/Ref.h"

namespace Engine {

struct ConsoleAnswer {
    bool ok = false;
    std::string text;
};

struct ConsoleCommandInfo {
    std::string name;
    std::string description;
    ConsoleArgument argument;
};

// The debug console: commands by name, each with a description and a handler that takes nothing,
// a number or a yes/no value. A typed line is "name" or "name argument"; whatever is typed, the
// console answers with a text and never fails. "help" lists the commands. Every line run and every
// answer goes to the engine log. Commands registered with an owner go when their owner goes, so
// a scene's commands last as long as the scene. Main thread only.
class Console {
public:
    // The game's console.
    static Console& Shared();

    // Adds the commands declared with ConsoleCommand; later calls do nothing.
    void Start();
    bool Started() const { return _started; }

    // False, after logging why, when the name is taken by a live command or cannot be typed
    // (empty, containing blanks, or "help").
    bool Register(std::string name, std::string description, ConsoleHandler handler,
                  Ref<Object> owner = nullptr);
    bool Unregister(std::string_view name);
    bool Has(std::string_view name);
    // By name.
    std::vector<ConsoleCommandInfo> Commands();
    // Removes every command and forgets Start.
    void Clear();

    // Numbers are written as in "-50" or "2.5"; yes/no is any of yes/no, true/false, on/off, 1/0.
    ConsoleAnswer Execute(std::string_view line);
    std::string Help();

private:
    struct Command {
        std::string description;
        ConsoleHandler handler;
        Ref<Object> owner;
        bool hasOwner;
    };

    void DropDeadCommands();
    ConsoleAnswer Run(const std::string& name, const Command& command, const std::vector<std::string>& words);
    ConsoleAnswer HelpFor(const std::vector<std::string>& words);

    std::map<std::string, Command, std::less<>> _commands;
    bool _started = false;
};

}  // namespace Engine
