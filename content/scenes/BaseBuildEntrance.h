#pragma once

namespace Engine {
class Button;
}

namespace Tilefleet::Content {

// The base button of the start screen as the base wants it: a marker while the player has the
// crystals data/base.json asks for, and a button that opens once they have had them.
class BaseBuildEntrance {
public:
    BaseBuildEntrance() = delete;

    static void Attach(Engine::Button& baseButton);
};

}  // namespace Tilefleet::Content
