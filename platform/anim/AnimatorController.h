#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/BlendTree.h"

namespace ch {

/// The state machine an `Animator` runs, as the content authors it: parameters, and layers of named
/// states with transitions between them. It is plain data, shared read-only by every animator that
/// uses it (`std::shared_ptr<const AnimatorController>`); names are resolved when an animator binds.
class AnimatorController {
  public:
    enum class ParameterType { Float, Int, Bool, Trigger };
    struct Parameter {
        std::string name;
        ParameterType type = ParameterType::Float;
        float defaultFloat = 0.0f;
        int defaultInt = 0;
        bool defaultBool = false;
    };

    /// If / IfNot test a bool or trigger; Greater / Less / Equals / NotEqual a float or int. A condition
    /// on a parameter the controller does not have never holds.
    enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };
    struct Condition {
        std::string parameter;
        ConditionMode mode = ConditionMode::If;
        float threshold = 0.0f;
    };

    /// A state plays one clip; `speed` multiplies the animator's playback speed. With a blend tree
    /// the state's poses come from the tree (at the clip's normalised time) instead of the clip's.
    struct State {
        std::string name;
        AnimationClip clip;
        float speed = 1.0f;
        std::shared_ptr<const BlendTree> blend = nullptr;
    };

    /// The source name of transitions that may leave any state. They are tested before the current
    /// state's own transitions and never lead into the state that is already current.
    static constexpr std::string_view kAnyState = "Any State";

    /// Taken when every condition holds and, with an exit time, once the source's normalised time has
    /// reached `exitTime` (a looping source: each time it passes exitTime + n, for exitTime below 1).
    /// `duration` is a fraction of the target state's length; the target starts at `offset`
    /// (normalised). Triggers a transition tests are consumed when it is taken.
    struct Transition {
        std::string from;
        std::string to;
        std::vector<Condition> conditions;
        bool hasExitTime = false;
        float exitTime = 1.0f;
        float duration = 0.0f;
        float offset = 0.0f;

        /// "From -> To", the name transition queries match.
        std::string name() const { return from + " -> " + to; }
    };

    struct Layer {
        std::string name;
        /// Empty: the first state.
        std::string defaultState;
        std::vector<State> states;
        std::vector<Transition> transitions;
        float weight = 1.0f;

        const State* findState(std::string_view stateName) const;
        int stateIndex(std::string_view stateName) const;
        int defaultStateIndex() const;
    };

    std::string name;
    std::vector<Parameter> parameters;
    std::vector<Layer> layers;

    // Authoring helpers (content code builds controllers with these).
    Layer& addLayer(std::string layerName);
    /// Adds to the last layer (a first layer "Base Layer" is made when there is none).
    State& addState(std::string stateName, float length, bool loop = false, float speed = 1.0f);
    Transition& addTransition(std::string from, std::string to);
    void addEvent(std::string_view stateName, float time, std::string method);
    void addFloat(std::string paramName, float value = 0.0f);
    void addInt(std::string paramName, int value = 0);
    void addBool(std::string paramName, bool value = false);
    void addTrigger(std::string paramName);

    int parameterIndex(std::string_view paramName) const;
    int layerIndex(std::string_view layerName) const;

  private:
    Layer& lastLayer();
};

}  // namespace ch
