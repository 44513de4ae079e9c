/*
 * Keeps the process-wide table of templates by name, created on first use so that static
 * Registration objects can fill it in any order.
 */
#include "engine/scene/TemplateLibrary.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace Engine {

namespace {
// Templates are handed out by reference, so they live in stable storage.
std::map<std::string, std::unique_ptr<Template>, std::less<>>& Templates() {
    static std::map<std::string, std::unique_ptr<Template>, std::less<>> templates;
    return templates;
}
}  // namespace

void TemplateLibrary::Register(std::string name, Template::Builder builder) {
    // The name is copied here because it is still needed as the key below. Replacing an entry
    // destroys the old Template, so references obtained earlier from Get become invalid; the same
    // holds after Remove.
    auto made = std::make_unique<Template>(name, std::move(builder));
    Templates()[std::move(name)] = std::move(made);
}

bool TemplateLibrary::Has(std::string_view name) {
    return Templates().find(name) != Templates().end();
}

const Template& TemplateLibrary::Get(std::string_view name) {
    auto it = Templates().find(name);
    if (it == Templates().end()) {
        throw std::logic_error("No template named '" + std::string(name) + "'");
    }
    return *it->second;
}

void TemplateLibrary::Remove(std::string_view name) {
    auto it = Templates().find(name);
    if (it != Templates().end()) {
        Templates().erase(it);
    }
}

}  // namespace Engine
