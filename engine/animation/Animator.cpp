/*
 * Runs a controller's state machines, with one current state and clock per layer and one parameter
 * list shared by the layers. SetController copies the parameters and enters each layer's start
 * state; after that, Advance moves each layer's clock and then tests its transitions against the
 * parameters. Without a controller there is a single layer with no definition: parameters come
 * into being on their first write and Play accepts any state name. Layer states point into the
 * controller, which the shared pointer keeps alive.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace Engine {

namespace {
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Bool:
            return "bool";
        case AnimatorParameterType::Trigger:
            return "trigger";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Int:
            return "int";
    }
    return "?";
}

// The time is not wrapped, so 3 seconds in a 2 second state gives 1.5. A state without length
// counts as finished, which lets exit times up to 1 pass at once.
float NormalizedOf(float time, const AnimatorState* state) {
    if (state == nullptr) {
        return 0.0f;
    }
    return state->length > 0.0f ? time / state->length : 1.0f;
}
}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    if (controller) {
        // Comes before any member changes, so an exception here would leave the previous
        // controller running.
        controller->Validate();
    }
    _controller = std::move(controller);
    _parameters.clear();
    // A new controller starts with a fresh record, so a fault seen before can be logged again.
    _reported.clear();
    // Also drops the old layers' pointers into the previous controller, and is the whole setup
    // when the new one is null.
    _layers.assign(1, LayerState{});
    if (!_controller) {
        return;
    }
    for (const AnimatorParameter& parameter : _controller->parameters) {
        _parameters.push_back(Parameter{parameter.name, parameter.type, parameter.defaultValue});
    }
    // At least one layer is kept, so calls on layer 0 work even with a controller that defines
    // none.
    _layers.assign(std::max<std::size_t>(1, _controller->layers.size()), LayerState{});
    for (std::size_t i = 0; i < _controller->layers.size(); ++i) {
        const AnimatorLayer& layer = _controller->layers[i];
        const auto start =
            std::find_if(layer.states.begin(), layer.states.end(), [&](const AnimatorState& state) {
                // With no default named, the first state matches. The result is used unchecked
                // below, so a layer needs at least one state, and a named default must exist.
                return layer.defaultState.empty() || state.name == layer.defaultState;
            });
        Enter(_layers[i], *start, 0.0f);
    }
}

void Animator::ReportOnce(const std::string& fault) const {
    // Parameters may be read or written every frame, so each distinct message is logged once per
    // controller instead of flooding the log.
    if (std::find(_reported.begin(), _reported.end(), fault) != _reported.end()) {
        return;
    }
    _reported.push_back(fault);
    Log::Error("Animator on '" + GetGameObject().Name() + "': " + fault);
}

const Animator::Parameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    const auto found = std::find_if(_parameters.begin(), _parameters.end(),
                                    [name](const Parameter& parameter) { return parameter.name == name; });
    if (found == _parameters.end()) {
        // Without a controller, a parameter nobody has written yet is normal, so reading it is
        // silent and the getters fall back to false or 0.
        if (_controller) {
            ReportOnce("parameter '" + std::string(name) + "' does not exist");
        }
        return nullptr;
    }
    if (found->type != type) {
        ReportOnce("parameter '" + found->name + "' is a " + TypeName(found->type) + ", not a " +
                   TypeName(type));
        return nullptr;
    }
    return &*found;
}

Animator::Parameter* Animator::Writable(std::string_view name, AnimatorParameterType type) {
    const bool known = std::any_of(_parameters.begin(), _parameters.end(),
                                   [name](const Parameter& parameter) { return parameter.name == name; });
    // Only a free-running animator makes parameters, and the first write fixes the type: SetBool
    // followed by SetFloat on one name is reported and the second write ignored. The returned
    // pointer holds only until the next parameter is added.
    if (!known && !_controller) {
        _parameters.push_back(Parameter{std::string(name), type, 0.0f});
        return &_parameters.back();
    }
    // The cast is allowed because this method is not const, so the parameter found is not const
    // either.
    return const_cast<Parameter*>(Find(name, type));
}

bool Animator::HasParameter(std::string_view name) const {
    return std::any_of(_parameters.begin(), _parameters.end(),
                       [name](const Parameter& parameter) { return parameter.name == name; });
}

void Animator::SetBool(std::string_view name, bool value) {
    if (Parameter* parameter = Writable(name, AnimatorParameterType::Bool)) {
        parameter->value = value ? 1.0f : 0.0f;
    }
}

bool Animator::GetBool(std::string_view name) const {
    const Parameter* parameter = Find(name, AnimatorParameterType::Bool);
    return parameter != nullptr && parameter->value != 0.0f;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (Parameter* parameter = Writable(name, AnimatorParameterType::Float)) {
        parameter->value = value;
    }
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = Find(name, AnimatorParameterType::Float);
    return parameter != nullptr ? parameter->value : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (Parameter* parameter = Writable(name, AnimatorParameterType::Int)) {
        // Stored as a float like the other types, so integers are exact only up to 16777216 in
        // size.
        parameter->value = static_cast<float>(value);
    }
}

int Animator::GetInteger(std::string_view name) const {
    const Parameter* parameter = Find(name, AnimatorParameterType::Int);
    return parameter != nullptr ? static_cast<int>(parameter->value) : 0;
}

void Animator::SetTrigger(std::string_view name) {
    if (Parameter* parameter = Writable(name, AnimatorParameterType::Trigger)) {
        // Stays set across frames until a transition naming it is taken or ResetTrigger clears it.
        parameter->value = 1.0f;
    }
}

void Animator::ResetTrigger(std::string_view name) {
    if (Parameter* parameter = Writable(name, AnimatorParameterType::Trigger)) {
        parameter->value = 0.0f;
    }
}

bool Animator::IsTriggerSet(std::string_view name) const {
    const Parameter* parameter = Find(name, AnimatorParameterType::Trigger);
    return parameter != nullptr && parameter->value != 0.0f;
}

const Animator::LayerState& Animator::Layer(int layer) const {
    // Queries throw on a bad layer, whereas Play reports it and carries on.
    if (layer < 0 || layer >= LayerCount()) {
        throw std::logic_error("Animator: layer " + std::to_string(layer) + " does not exist");
    }
    return _layers[static_cast<std::size_t>(layer)];
}

const AnimatorLayer* Animator::LayerDefinition(int layer) const {
    // A negative layer is not tested here, so callers check it first. Null means that the layer
    // has no states to look up.
    if (!_controller || layer >= static_cast<int>(_controller->layers.size())) {
        return nullptr;
    }
    return &_controller->layers[static_cast<std::size_t>(layer)];
}

const std::string& Animator::CurrentStateName(int layer) const {
    return Layer(layer).state;
}

float Animator::NormalizedTime(int layer) const {
    const LayerState& state = Layer(layer);
    return NormalizedOf(state.time, state.definition);
}

void Animator::Enter(LayerState& layer, const AnimatorState& state, float time) {
    layer.state = state.name;
    // Keeps a pointer into the controller's list of states, so that list must not change while the
    // controller is in use.
    layer.definition = &state;
    layer.time = time;
}

void Animator::Play(std::string_view stateName, int layer, float normalizedTime) {
    if (layer < 0 || layer >= LayerCount()) {
        ReportOnce("layer " + std::to_string(layer) + " does not exist");
        return;
    }
    LayerState& current = _layers[static_cast<std::size_t>(layer)];
    // Worked out before the state changes. Asking for the state already current with kKeepTime
    // leaves its clock running, so repeated calls do not restart it.
    const bool keep = normalizedTime == kKeepTime && current.state == stateName;
    const AnimatorLayer* definition = LayerDefinition(layer);
    // No length is known here, so a normalized start time cannot be turned into seconds and the
    // state starts at 0.
    if (definition == nullptr) {
        current.state = stateName;
        current.time = keep ? current.time : 0.0f;
        return;
    }
    const auto state = std::find_if(definition->states.begin(), definition->states.end(),
                                    [stateName](const AnimatorState& s) { return s.name == stateName; });
    if (state == definition->states.end()) {
        ReportOnce("state '" + std::string(stateName) + "' does not exist");
        return;
    }
    // Converts a fraction to seconds: 0.25 of a 4 second state starts at 1. With kKeepTime, a
    // state that was not current starts at 0.
    const float start = normalizedTime == kKeepTime ? 0.0f : normalizedTime * state->length;
    Enter(current, *state, keep ? current.time : start);
}

void Animator::Update() {
    Advance(Time::DeltaTime());
}

void Animator::Advance(float seconds) {
    for (int i = 0; i < LayerCount(); ++i) {
        LayerState& layer = _layers[static_cast<std::size_t>(i)];
        const float stateSpeed = layer.definition != nullptr ? layer.definition->speed : 1.0f;
        // The two speeds multiply: 0.5 seconds at _speed 2 in a state of speed 3 adds 3 seconds.
        layer.time += seconds * _speed * stateSpeed;
        // At most one transition per layer is taken in each call. Layers run in order, so a
        // trigger used up by layer 0 is already clear when layer 1 is tested.
        TakeTransitions(i);
    }
}

bool Animator::Holds(const AnimatorTransition& transition, const LayerState& layer) const {
    // Measured on the current state even for transitions from any state. An exit time of 0.9 in a
    // 2 second state opens at 1.8 seconds and stays open afterwards, loops included.
    if (transition.hasExitTime && NormalizedOf(layer.time, layer.definition) < transition.exitTime) {
        return false;
    }
    // An empty list of conditions holds, so such a transition waits for its exit time alone or,
    // without one, is taken at the next test.
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [this](const AnimatorCondition& condition) {
                           const auto found = std::find_if(_parameters.begin(), _parameters.end(),
                                                           [&](const Parameter& parameter) {
                                                               return parameter.name == condition.parameter;
                                                           });
                           // Used unchecked, so each condition must name a parameter of the
                           // controller.
                           const float value = found->value;
                           using Mode = AnimatorCondition::Mode;
                           switch (condition.mode) {
                               case Mode::If:
                                   // Bools and triggers are stored as 1 or 0, so this one test
                                   // serves both.
                                   return value != 0.0f;
                               case Mode::IfNot:
                                   return value == 0.0f;
                               case Mode::Greater:
                                   return value > condition.threshold;
                               case Mode::Less:
                                   return value < condition.threshold;
                               case Mode::Equals:
                                   return value == condition.threshold;
                               case Mode::NotEqual:
                                   return value != condition.threshold;
                           }
                           return false;
                       });
}

void Animator::TakeTransitions(int layerIndex) {
    const AnimatorLayer* definition = LayerDefinition(layerIndex);
    if (definition == nullptr) {
        return;
    }
    LayerState& layer = _layers[static_cast<std::size_t>(layerIndex)];
    const AnimatorTransition* taken = nullptr;
    // Transitions from any state, marked by an empty from, go before those of the current state;
    // within each group the first in the list that holds wins.
    for (const bool fromAny : {true, false}) {
        for (const AnimatorTransition& transition : definition->transitions) {
            // Unless allowed, a transition to the current state is skipped; otherwise a bool that
            // stays true would restart that state at every call.
            const bool applies = fromAny ? transition.from.empty() && (transition.canTransitionToSelf ||
                                                                       transition.to != layer.state)
                                         : transition.from == layer.state;
            if (applies && Holds(transition, layer)) {
                taken = &transition;
                break;
            }
        }
        if (taken != nullptr) {
            break;
        }
    }
    if (taken == nullptr) {
        return;
    }
    // Triggers are cleared only once a transition is chosen, and only those it names, so one that
    // failed on another condition leaves its trigger set for later. Bools and numbers keep their
    // values.
    for (const AnimatorCondition& condition : taken->conditions) {
        for (Parameter& parameter : _parameters) {
            if (parameter.name == condition.parameter && parameter.type == AnimatorParameterType::Trigger) {
                parameter.value = 0.0f;
            }
        }
    }
    const auto state = std::find_if(definition->states.begin(), definition->states.end(),
                                    [taken](const AnimatorState& s) { return s.name == taken->to; });
    // Time run past the exit point is not carried over. The target is used unchecked, so it must
    // be a state of this layer.
    Enter(layer, *state, 0.0f);
}

}  // namespace Engine
