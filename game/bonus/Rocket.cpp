/*
 * Gives a launched rocket a limited life and, on its first contact, replaces it with a short-lived
 * blast.
 */
#include "game/bonus/Rocket.h"

#include "engine/scene/GameObject.h"

void Rocket::Start() {
    Engine::Object::Destroy(&GetGameObject(), kLifeSeconds);
}

void Rocket::OnCollisionEnter(Engine::Collision& /*collision*/) {
    if (_burst) {
        return;
    }
    _burst = true;
    // Without a template the rocket just disappears.
    if (!Explosion.empty()) {
        Engine::GameObject& blast = Engine::GameObject::Instantiate(Explosion, GetTransform().Position());
        Engine::Object::Destroy(&blast, kExplosionSeconds);
    }
    Engine::Object::Destroy(&GetGameObject());
}
