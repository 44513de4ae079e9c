#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace Tests {

// Records every lifecycle call it receives, as "name.Call", into a shared journal.
class Probe : public Engine::Component {
public:
    Probe(std::vector<std::string>& journal, std::string name) : _journal(journal), _name(std::move(name)) {}

    void Awake() override { Record("Awake"); }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override { Record("Start"); }
    void FixedUpdate() override { Record("FixedUpdate"); }
    void Update() override {
        Record("Update");
        if (onUpdate) {
            onUpdate(*this);
        }
    }
    void LateUpdate() override { Record("LateUpdate"); }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override { Record("OnDestroy"); }

    // Runs inside Update, to act on the scene from the middle of a frame.
    std::function<void(Probe&)> onUpdate;

private:
    void Record(const char* call) { _journal.push_back(_name + "." + call); }

    std::vector<std::string>& _journal;
    std::string _name;
};

}  // namespace Tests
