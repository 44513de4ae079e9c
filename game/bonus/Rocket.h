#pragma once
#include <string>

#include "engine/scene/Component.h"

// A rocket of the upgraded tower: it bursts on the first thing it hits, leaving its explosion (a
// damage trigger) there for a moment, and is gone after a few seconds if it hits nothing.
class Rocket : public Engine::Component {
public:
    static constexpr float kLifeSeconds = 4.0f;
    static constexpr float kExplosionSeconds = 0.5f;

    // The explosion's template.
    std::string Explosion;

    void Start() override;
    void OnCollisionEnter(Engine::Collision& collision) override;

    bool HasBurst() const { return _burst; }

private:
    // Several contacts of one step burst it once.
    bool _burst = false;
};
