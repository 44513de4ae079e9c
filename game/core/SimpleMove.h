#pragma once
#include "engine/scene/Component.h"

namespace Voral::Core {
class MovementSystem;
}

namespace Voral::Core::Utility {

// Keyboard steering for development: every frame the ship's Direction is (axis "Horizontal", 0,
// axis "Vertical"). On the ship's object.
class SimpleMove : public Engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    MovementSystem* _movement = nullptr;
};

}  // namespace Voral::Core::Utility
