#pragma once

namespace Engine {
class GameObject;
}
namespace Voral::Utility {
class ShipDisplayer;
}

namespace Tilefleet::Content {

// A ship's name plate: the name over a strip with the ship's health and damage, and the far view
// (an arrow and the distance) that replaces the strip while the ship is off screen. Made below
// the ship's root; on its first frame the plate joins the ship and moves onto the HUD's holder.
class ShipPlateBuilder {
public:
    ShipPlateBuilder() = delete;

    static Voral::Utility::ShipDisplayer& Build(Engine::GameObject& shipRoot, bool needShowFarInfo);
};

}  // namespace Tilefleet::Content
