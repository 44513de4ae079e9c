#pragma once
#include <string>
#include <string_view>

#include "engine/scene/Template.h"

namespace Engine {

// Every template of the game by name ("Effects/Explosion", "Rafts/Raft", ...). Content registers
// its templates at start-up through static Registration objects.
class TemplateLibrary {
public:
    // Adds or replaces a template.
    static void Register(std::string name, Template::Builder builder);
    static bool Has(std::string_view name);
    // Throws "No template named '<name>'" when there is none.
    static const Template& Get(std::string_view name);
    static void Remove(std::string_view name);

    struct Registration {
        Registration(std::string name, Template::Builder builder) {
            Register(std::move(name), std::move(builder));
        }
    };
};

}  // namespace Engine
