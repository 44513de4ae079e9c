#pragma once

namespace Voral::Core {
class SystemConsumer;
}

namespace Voral::Skins {

class SkinSystem;

class ShipSkin {
public:
    ShipSkin() = delete;
    // The ship's SkinSystem; throws "No such system in ship" without one.
    static SkinSystem& GetSkin(const Core::SystemConsumer& ship);
    // The ship's SkinSystem, or null without a ship or without one.
    static SkinSystem* Find(const Core::SystemConsumer* ship);
};

}  // namespace Voral::Skins
