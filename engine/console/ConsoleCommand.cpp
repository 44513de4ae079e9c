#include "engine/console/ConsoleCommand.h"

#include <algorithm>

namespace Engine {

ConsoleCommand::ConsoleCommand(std::string name, std::string description, ConsoleHandler handler)
    : _name(std::move(name)), _description(std::move(description)), _handler(std::move(handler)) {
    Declarations().push_back(this);
}

ConsoleCommand::~ConsoleCommand() {
    std::erase(Declarations(), this);
}

const std::vector<const ConsoleCommand*>& ConsoleCommand::Declared() {
    return Declarations();
}

std::vector<const ConsoleCommand*>& ConsoleCommand::Declarations() {
    // Made on first use, so before any declaration that uses it and gone only after them all.
    static std::vector<const ConsoleCommand*> declarations;
    return declarations;
}

}  // namespace Engine
