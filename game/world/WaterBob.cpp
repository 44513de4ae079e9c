#include "game/world/WaterBob.h"

#include <cmath>

#include "engine/math/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace Voral::World {

void WaterBob::Awake() {
    initialPosition = GetTransform().Position();
    offset = 1.0f - 2.0f * Engine::Random::Value();
}

void WaterBob::Update() {
    const float phase = (static_cast<float>(Engine::Time::Elapsed()) + offset) * period;
    GetTransform().SetPosition(initialPosition -
                               Engine::Vector3(0.0f, 1.0f, 0.0f) * height * std::sin(phase));
}

}  // namespace Voral::World
