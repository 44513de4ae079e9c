#include "game/world/WaterBob.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Voral::World {

void WaterBob::Awake() {
    offset = 1.0f - 2.0f * Engine::Random::Value();
}

// Not on creation: the stage makes its pick-ups under its own object and only then puts them
// down where they float.
void WaterBob::Start() {
    initialPosition = GetTransform().Position();
}

void WaterBob::Update() {
    const float phase = (static_cast<float>(Engine::Time::Elapsed()) + offset) * period;
    GetTransform().SetPosition(initialPosition -
                               Engine::Vector3(0.0f, 1.0f, 0.0f) * height * std::sin(phase));
}

}  // namespace Voral::World
