/*
 * Turns JSON text into a checked state machine description. FromJson parses the text and hands
 * each part down to the Read helpers, which build parameters, layers, states, transitions and
 * conditions by value. Validate then runs once over the finished whole, because transitions and
 * conditions refer to states and parameters by name and those names can only be resolved when
 * everything is read. Faults at any stage travel as exceptions and meet in FromJson's single
 * catch, which logs them and returns null. Code that builds a controller by hand can call Validate
 * itself and gets the exception.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/log/Log.h"

namespace Engine {

namespace {

using Json = nlohmann::json;

// The result points into layer.states, so it lasts only until that vector changes. When two states
// share a name, the first one is found.
const AnimatorState* FindState(const AnimatorLayer& layer, std::string_view name) {
    const auto found = std::find_if(layer.states.begin(), layer.states.end(),
                                    [name](const AnimatorState& state) { return state.name == name; });
    return found == layer.states.end() ? nullptr : &*found;
}

// Bools and triggers are the types tested as set or not set; Validate pairs this with IsSwitchMode
// to match conditions to parameters.
bool IsSwitch(AnimatorParameterType type) {
    return type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
}

bool IsSwitchMode(AnimatorCondition::Mode mode) {
    return mode == AnimatorCondition::Mode::If || mode == AnimatorCondition::Mode::IfNot;
}

// Being noreturn lets Validate use a pointer after its null check without a further branch.
[[noreturn]] void Fail(const std::string& controller, const std::string& fault) {
    throw std::logic_error("Animator controller '" + controller + "': " + fault);
}

// Looks a JSON word up in a table of name and value pairs, whose size N is deduced from the array.
// The match is exact and case-sensitive, so "Bool" is not "bool". An unknown word throws, and
// `what` tells the reader of the log which kind of word was wrong.
template <class Enum, std::size_t N>
Enum Named(const std::string& text, const std::pair<const char*, Enum> (&names)[N], const char* what) {
    for (const auto& [name, value] : names) {
        if (text == name) {
            return value;
        }
    }
    throw std::invalid_argument(std::string("unknown ") + what + " '" + text + "'");
}

// `name` and `type` are required: at() throws when either is missing. The default is optional and
// starts at 0.
AnimatorParameter ReadParameter(const Json& json) {
    static constexpr std::pair<const char*, AnimatorParameterType> kTypes[] = {
        {"bool", AnimatorParameterType::Bool},
        {"trigger", AnimatorParameterType::Trigger},
        {"float", AnimatorParameterType::Float},
        {"int", AnimatorParameterType::Int}};
    AnimatorParameter parameter;
    parameter.name = json.at("name").get<std::string>();
    parameter.type = Named(json.at("type").get<std::string>(), kTypes, "parameter type");
    const Json& value = json.value("default", Json(0.0));
    // All parameter types share one float, so true is stored as 1 and false as 0. Anything that is
    // neither a boolean nor a number makes get throw.
    parameter.defaultValue = value.is_boolean() ? (value.get<bool>() ? 1.0f : 0.0f) : value.get<float>();
    return parameter;
}

// Only the parameter name is required. Without a mode the condition is "if", which Validate
// accepts for a bool or trigger but refuses for a float or int.
AnimatorCondition ReadCondition(const Json& json) {
    using Mode = AnimatorCondition::Mode;
    static constexpr std::pair<const char*, Mode> kModes[] = {
        {"if", Mode::If},     {"ifNot", Mode::IfNot},   {"greater", Mode::Greater},
        {"less", Mode::Less}, {"equals", Mode::Equals}, {"notEqual", Mode::NotEqual}};
    AnimatorCondition condition;
    condition.parameter = json.at("parameter").get<std::string>();
    condition.mode = Named(json.value("mode", std::string("if")), kModes, "condition mode");
    condition.threshold = json.value("threshold", 0.0f);
    return condition;
}

// Only `to` is required; a missing `from` stays empty and so means any state. A key that is
// present with the wrong type throws instead of falling back to its default.
AnimatorTransition ReadTransition(const Json& json) {
    AnimatorTransition transition;
    transition.from = json.value("from", std::string());
    transition.to = json.at("to").get<std::string>();
    transition.hasExitTime = json.value("hasExitTime", false);
    transition.exitTime = json.value("exitTime", 1.0f);
    transition.canTransitionToSelf = json.value("canTransitionToSelf", false);
    for (const Json& condition : json.value("conditions", Json::array())) {
        transition.conditions.push_back(ReadCondition(condition));
    }
    return transition;
}

// A layer must have a "states" key, but an empty array passes here and is refused later by
// Validate. States and transitions keep their order in the file, which matters because the first
// state is the fallback default and transitions are ranked by position.
AnimatorLayer ReadLayer(const Json& json) {
    AnimatorLayer layer;
    layer.name = json.value("name", std::string("Base Layer"));
    layer.defaultState = json.value("defaultState", std::string());
    for (const Json& state : json.at("states")) {
        layer.states.push_back(AnimatorState{state.at("name").get<std::string>(), state.value("length", 1.0f),
                                             state.value("loop", false), state.value("speed", 1.0f)});
    }
    for (const Json& transition : json.value("transitions", Json::array())) {
        layer.transitions.push_back(ReadTransition(transition));
    }
    return layer;
}

}  // namespace

// Null when no parameter has the name. The pointer goes into `parameters` and is invalidated when
// that vector is changed.
const AnimatorParameter* AnimatorController::FindParameter(std::string_view parameterName) const {
    const auto found =
        std::find_if(parameters.begin(), parameters.end(),
                     [parameterName](const AnimatorParameter& p) { return p.name == parameterName; });
    return found == parameters.end() ? nullptr : &*found;
}

// Stops at the first fault found, so a controller with several faults reports them one at a time.
// The checks run layer by layer, and a controller with no layers passes.
void AnimatorController::Validate() const {
    for (const AnimatorLayer& layer : layers) {
        if (layer.states.empty()) {
            Fail(name, "layer '" + layer.name + "' has no state");
        }
        // An empty default is allowed because the check above has made sure there is a first state
        // to fall back on.
        if (!layer.defaultState.empty() && FindState(layer, layer.defaultState) == nullptr) {
            Fail(name, "layer '" + layer.name + "' starts in the unknown state '" + layer.defaultState + "'");
        }
        for (const AnimatorTransition& transition : layer.transitions) {
            // Empty ends are skipped here: an empty `from` is legal, and an empty `to` gets its
            // own clearer message below.
            for (const std::string& end : {transition.from, transition.to}) {
                if (!end.empty() && FindState(layer, end) == nullptr) {
                    Fail(name, "a transition names the unknown state '" + end + "'");
                }
            }
            if (transition.to.empty()) {
                Fail(name, "a transition leads nowhere");
            }
            for (const AnimatorCondition& condition : transition.conditions) {
                const AnimatorParameter* parameter = FindParameter(condition.parameter);
                if (parameter == nullptr) {
                    Fail(name, "a condition tests the unknown parameter '" + condition.parameter + "'");
                }
                // The two sides must agree. A float with "greater" gives false and false and
                // passes; a bool with "greater" gives true and false and fails.
                if (IsSwitch(parameter->type) != IsSwitchMode(condition.mode)) {
                    Fail(name,
                         "a condition does not fit the type of parameter '" + condition.parameter + "'");
                }
            }
        }
    }
}

// Catches every std::exception, so parse errors, missing keys, wrong types, unknown words and
// Validate's faults all end in one logged line and null. The controller is changeable only inside
// this function and is handed out as const after it has passed.
std::shared_ptr<const AnimatorController> AnimatorController::FromJson(std::string_view text) {
    try {
        const Json json = Json::parse(text);
        auto controller = std::make_shared<AnimatorController>();
        controller->name = json.value("name", std::string());
        for (const Json& parameter : json.value("parameters", Json::array())) {
            controller->parameters.push_back(ReadParameter(parameter));
        }
        for (const Json& layer : json.at("layers")) {
            controller->layers.push_back(ReadLayer(layer));
        }
        controller->Validate();
        return controller;
    } catch (const std::exception& error) {
        Log::Error(std::string("Animator controller not read: ") + error.what());
        return nullptr;
    }
}

}  // namespace Engine
