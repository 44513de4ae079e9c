#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace Tests {

// Records the contact callbacks its object receives, as "name.Enter(other)", "name.Stay(other)",
// "name.Exit(other)" and "name.Collision(other)", where other is the other collider's object name.
class ContactProbe : public Engine::Component {
public:
    ContactProbe(std::vector<std::string>& journal, std::string name)
        : _journal(journal), _name(std::move(name)) {}

    void OnTriggerEnter(Engine::Collider& other) override {
        Record("Enter", other);
        if (onEnter) {
            onEnter(other);
        }
    }
    void OnTriggerStay(Engine::Collider& other) override { Record("Stay", other); }
    void OnTriggerExit(Engine::Collider& other) override { Record("Exit", other); }
    void OnCollisionEnter(Engine::Collision& collision) override {
        Record("Collision", *collision.collider);
        lastCollision = collision;
    }

    // Runs after a trigger enter has been recorded, to act on the scene from inside a callback.
    std::function<void(Engine::Collider& other)> onEnter;
    Engine::Collision lastCollision;

private:
    void Record(const char* what, Engine::Collider& other) {
        _journal.push_back(_name + "." + what + "(" + other.GetGameObject().Name() + ")");
    }

    std::vector<std::string>& _journal;
    std::string _name;
};

}  // namespace Tests
