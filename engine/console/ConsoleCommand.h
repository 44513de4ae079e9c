#pragma once
#include <string>
#include <vector>

#include "engine/console/ConsoleHandler.h"

namespace Engine {

// A console command declared where it is written, at namespace scope in some .cpp:
//   const Engine::ConsoleCommand kShowMerd("show.merd", "Show test ads page", [] { ... });
// Every console takes the declared commands when it starts (Console::Start).
class ConsoleCommand {
public:
    ConsoleCommand(std::string name, std::string description, ConsoleHandler handler);
    ~ConsoleCommand();
    ConsoleCommand(const ConsoleCommand&) = delete;
    ConsoleCommand& operator=(const ConsoleCommand&) = delete;

    const std::string& Name() const { return _name; }
    const std::string& Description() const { return _description; }
    const ConsoleHandler& Handler() const { return _handler; }

    // Every declaration alive, in declaration order.
    static const std::vector<const ConsoleCommand*>& Declared();

private:
    static std::vector<const ConsoleCommand*>& Declarations();

    std::string _name;
    std::string _description;
    ConsoleHandler _handler;
};

}  // namespace Engine
