#pragma once

namespace Voral::Core {

// Something that is set up as part of a ship and taken down again: rafts, their sides, units.
class IObjectInitable {
public:
    virtual ~IObjectInitable() = default;

    virtual bool IsInit() const = 0;
    virtual void Init() = 0;
    virtual void Disable() = 0;
};

}  // namespace Voral::Core
