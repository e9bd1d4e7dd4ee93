/*
 * Builds and searches the state machine's data by name. States and transitions go to the layer
 * added last, so content code adds a layer and fills it before adding the next. Lookups scan in
 * order and take the first match in a list, so a later duplicate name is stored but not found by
 * them.
 */
#include "platform/anim/AnimatorController.h"

#include <utility>

namespace ch {

const AnimatorController::State* AnimatorController::Layer::findState(std::string_view stateName) const {
    int i = stateIndex(stateName);
    return i >= 0 ? &states[static_cast<size_t>(i)] : nullptr;
}

int AnimatorController::Layer::stateIndex(std::string_view stateName) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == stateName) return static_cast<int>(i);
    return -1;
}

// An empty list gives -1. A defaultState that names no state falls back to index 0, so a layer
// with states always has a start.
int AnimatorController::Layer::defaultStateIndex() const {
    if (states.empty()) return -1;
    int i = defaultState.empty() ? 0 : stateIndex(defaultState);
    return i >= 0 ? i : 0;
}

AnimatorController::Layer& AnimatorController::addLayer(std::string layerName) {
    layers.push_back(Layer{});
    layers.back().name = std::move(layerName);
    return layers.back();
}

AnimatorController::Layer& AnimatorController::lastLayer() {
    if (layers.empty()) addLayer("Base Layer");
    return layers.back();
}

// The clip takes the state's name, copied before stateName is moved from. The returned reference
// points into the vector and is good only until the layer's next state is added.
AnimatorController::State& AnimatorController::addState(std::string stateName, float length, bool loop,
                                                        float speed) {
    Layer& layer = lastLayer();
    State s;
    s.clip.name = stateName;
    s.clip.length = length;
    s.clip.loop = loop;
    s.name = std::move(stateName);
    s.speed = speed;
    layer.states.push_back(std::move(s));
    return layer.states.back();
}

// Neither name is checked here, so a transition may be added before the states it joins.
AnimatorController::Transition& AnimatorController::addTransition(std::string from, std::string to) {
    Layer& layer = lastLayer();
    Transition t;
    t.from = std::move(from);
    t.to = std::move(to);
    layer.transitions.push_back(std::move(t));
    return layer.transitions.back();
}

// Searches from the last layer back, so with "Idle" in layers 0 and 2 the event goes to layer 2
// alone. An unknown state drops the event.
void AnimatorController::addEvent(std::string_view stateName, float time, std::string method) {
    for (auto it = layers.rbegin(); it != layers.rend(); ++it) {
        int i = it->stateIndex(stateName);
        if (i < 0) continue;
        it->states[static_cast<size_t>(i)].clip.events.push_back({time, std::move(method)});
        return;
    }
}

void AnimatorController::addFloat(std::string paramName, float value) {
    parameters.push_back({std::move(paramName), ParameterType::Float, value, 0, false});
}

void AnimatorController::addInt(std::string paramName, int value) {
    parameters.push_back({std::move(paramName), ParameterType::Int, 0.0f, value, false});
}

void AnimatorController::addBool(std::string paramName, bool value) {
    parameters.push_back({std::move(paramName), ParameterType::Bool, 0.0f, 0, value});
}

void AnimatorController::addTrigger(std::string paramName) {
    parameters.push_back({std::move(paramName), ParameterType::Trigger, 0.0f, 0, false});
}

int AnimatorController::parameterIndex(std::string_view paramName) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].name == paramName) return static_cast<int>(i);
    return -1;
}

int AnimatorController::layerIndex(std::string_view layerName) const {
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i].name == layerName) return static_cast<int>(i);
    return -1;
}

}  // namespace ch
