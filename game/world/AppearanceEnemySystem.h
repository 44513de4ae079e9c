#pragma once
#include "engine/scene/Component.h"

namespace Voral::World {

class Sounder;

// Warns the player that an enemy ship has come into the sea: a warning pulse and the first sound
// of the Sounder on the same object, on the ship's first frame.
class AppearanceEnemySystem : public Engine::Component {
public:
    // Throws std::logic_error when the object has no Sounder.
    void Start() override;

private:
    Sounder* _sounder = nullptr;
};

}  // namespace Voral::World
