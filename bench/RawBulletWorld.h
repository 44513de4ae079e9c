#pragma once
#include <memory>

#include "engine/math/Vector.h"

namespace Engine {
class Rigidbody;
}

// The solid colliders of the running scene rebuilt in a plain Bullet world: every rigidbody's
// solid colliders as one compound body, every collider without a body as a static object, and no
// triggers; the still objects sleep. It is what Bullet alone costs for the same set, the yardstick
// of the physics step.
class RawBulletWorld {
public:
    // Copies the scene as it is now; `ship` names the rigidbody that Step steers.
    explicit RawBulletWorld(const Engine::Rigidbody& ship);
    ~RawBulletWorld();
    RawBulletWorld(const RawBulletWorld&) = delete;
    RawBulletWorld& operator=(const RawBulletWorld&) = delete;

    // Gives the ship `velocity` and runs one stepSimulation(0.02, 0, 0.02).
    void Step(Engine::Vector3 velocity);

private:
    struct Native;
    std::unique_ptr<Native> _native;
};
