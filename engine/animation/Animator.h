#pragma once
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace Engine {

// Plays an AnimatorController's state machine, on scaled time times `Speed`, while enabled. Game
// code drives it through named parameters; each frame every layer takes at most one transition
// whose conditions hold, and taking it uses up the triggers it tests. A trigger stays set until a
// transition uses it or it is reset.
// Without a controller the animator still keeps parameters (made when first set) and the state
// named by Play, so headless content can go without state machines. With one, a parameter or state
// the controller does not have is logged as an error (once per name) and ignored.
class Animator : public Component {
public:
    // For Play: keep the time if the state is already playing, else start it from the beginning.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    // Throws std::logic_error when the controller is invalid. Parameters and states start afresh.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    bool HasParameter(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;

    // Jumps to a state of a layer at a normalized time (0 its start, 1 its end).
    void Play(std::string_view stateName, int layer = 0, float normalizedTime = kKeepTime);
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // The layer's current state; empty without a controller until Play names one.
    const std::string& CurrentStateName(int layer = 0) const;
    bool IsInState(std::string_view stateName, int layer = 0) const {
        return CurrentStateName(layer) == stateName;
    }
    // Time in the state over its length; grows past 1 as the state plays on.
    float NormalizedTime(int layer = 0) const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    void Update() override;
    // One animator step of `seconds`: times move on, then each layer may take a transition.
    void Advance(float seconds);

private:
    struct Parameter {
        std::string name;
        AnimatorParameterType type;
        float value;
    };
    struct LayerState {
        std::string state;
        const AnimatorState* definition = nullptr;
        float time = 0.0f;
    };

    const Parameter* Find(std::string_view name, AnimatorParameterType type) const;
    // The parameter to write; made on the spot without a controller. Null (logged) when unusable.
    Parameter* Writable(std::string_view name, AnimatorParameterType type);
    void ReportOnce(const std::string& fault) const;
    const LayerState& Layer(int layer) const;
    const AnimatorLayer* LayerDefinition(int layer) const;
    void Enter(LayerState& layer, const AnimatorState& state, float time);
    bool Holds(const AnimatorTransition& transition, const LayerState& layer) const;
    void TakeTransitions(int layer);

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<Parameter> _parameters;
    std::vector<LayerState> _layers{LayerState{}};
    float _speed = 1.0f;
    mutable std::vector<std::string> _reported;
};

}  // namespace Engine
