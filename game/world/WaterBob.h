#pragma once
#include "engine/math/Vector.h"
#include "engine/scene/Component.h"

namespace Voral::World {

// Bobs a floating object up and down by `height` around where it rests, each object in its own
// phase.
class WaterBob : public Engine::Component {
public:
    float height = 0.1f;
    float period = 1.0f;
    // Where it rests: taken at its first frame; whatever puts the object down later writes it.
    Engine::Vector3 initialPosition{0.0f};
    float offset = 0.0f;

    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace Voral::World
