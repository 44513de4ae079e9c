#pragma once
#include <memory>
#include <string>
#include <typeindex>

namespace Voral::Core {

class IShipSystem;

// A ship-system type as saved vessel data names it: "FullName, Module", e.g.
// "Voral.Core.MovementSystem, Voral.Core", and how to make one.
struct SystemType {
    std::string Name;      // short name, for people
    std::string FullName;  // namespace-qualified, dots between the parts
    std::string Module;
    std::type_index Id;
    std::unique_ptr<IShipSystem> (*Create)();

    // "FullName, Module": the text saved records resolve by.
    std::string Key() const { return FullName + ", " + Module; }
};

}  // namespace Voral::Core
