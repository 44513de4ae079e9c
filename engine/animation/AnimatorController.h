#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class AnimatorParameterType { Bool, Trigger, Float, Int };

struct AnimatorParameter {
    std::string name{};
    AnimatorParameterType type = AnimatorParameterType::Bool;
    // The starting value: for Bool and Trigger, non-zero is set.
    float defaultValue = 0.0f;
};

// One test of a transition. If / IfNot test a bool or trigger; Greater, Less, Equals and NotEqual
// compare a float or int parameter with the threshold.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter{};
    Mode mode = Mode::If;
    float threshold = 0.0f;
};

// A way from one state (or, with an empty `from`, from any state) to another, taken when all its
// conditions hold and, with an exit time, once the state has played that fraction of its length.
// Taking it uses up the triggers its conditions test.
struct AnimatorTransition {
    std::string from{};
    std::string to{};
    std::vector<AnimatorCondition> conditions{};
    bool hasExitTime = false;
    float exitTime = 1.0f;
    // For transitions from any state: whether one may restart the state it leads to.
    bool canTransitionToSelf = false;
};

struct AnimatorState {
    std::string name{};
    // Seconds, for normalized time and exit times.
    float length = 1.0f;
    bool loop = false;
    float speed = 1.0f;
};

struct AnimatorLayer {
    std::string name{};
    std::vector<AnimatorState> states{};
    // Empty: the first state.
    std::string defaultState{};
    // In priority order: transitions from any state are tried before the current state's own.
    std::vector<AnimatorTransition> transitions{};
};

// The shared description of an animation state machine: its parameters and layers. Built in code
// or read from JSON; an Animator plays it.
struct AnimatorController {
    std::string name{};
    std::vector<AnimatorParameter> parameters{};
    std::vector<AnimatorLayer> layers{};

    const AnimatorParameter* FindParameter(std::string_view parameterName) const;
    // Throws std::logic_error naming the fault: a layer without states, a default state, transition
    // or condition naming something that does not exist, or a condition that does not fit its
    // parameter's type.
    void Validate() const;

    // Reads {"name", "parameters": [{"name", "type": "bool"|"trigger"|"float"|"int", "default"}],
    // "layers": [{"name", "defaultState", "states": [{"name", "length", "loop", "speed"}],
    // "transitions": [{"from", "to", "hasExitTime", "exitTime", "canTransitionToSelf",
    // "conditions": [{"parameter", "mode": "if"|"ifNot"|"greater"|"less"|"equals"|"notEqual",
    // "threshold"}]}]}]}. Malformed or invalid data is logged and gives null.
    static std::shared_ptr<const AnimatorController> FromJson(std::string_view text);
};

}  // namespace Engine
