#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/AnimatorController.h"
#include "platform/anim/Avatar.h"
#include "platform/anim/PoseMixer.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace ch {

/// A layer's state as queries report it.
struct AnimatorStateInfo {
    bool valid = false;  // false without a controller or for a layer that does not exist
    std::string name;
    std::string layerName;
    /// Clip time over clip length, unwrapped: a looping state counts its loops in the whole part, a
    /// finished non-looping state stays at 1 or above.
    float normalizedTime = 0.0f;
    float length = 0.0f;  // clip seconds
    float speed = 1.0f;   // the state's own speed
    bool loop = false;

    /// Matches the state name, or "Layer.State".
    bool isName(std::string_view n) const;
};

/// The transition a layer is in, if any.
struct AnimatorTransitionInfo {
    bool valid = false;  // false when the layer is not in a transition
    /// "From -> To" of an authored transition; empty for a cross-fade requested by code.
    std::string name;
    float normalizedTime = 0.0f;  // progress 0..1
    float duration = 0.0f;        // seconds
    bool anyState = false;

    bool isName(std::string_view n) const { return valid && !name.empty() && name == n; }
};

/// Runs an `AnimatorController` on its object (step 6 of the frame).
///
/// - Requests (`play`, `crossFade`) take effect at the animator's next update; until then queries
///   report the state as it was. A later request for a layer in the same frame replaces an earlier one.
/// - `play` continues a state that is already playing (the current state, or the target of the
///   transition under way) and starts any other from its start; a given normalised time overrides.
///   It cancels a transition under way.
/// - `crossFade` blends over a fraction of the target state's length (above 1 too). Without an offset,
///   a cross-fade to the current state outside a transition changes nothing; with one it restarts the
///   state through a transition into itself. A cross-fade during a transition first completes it.
///   Cross-fades are transitions without a name.
/// - An update applies the request, advances the states (and a transition's progress) by
///   deltaTime x speed x state speed, completes finished transitions, then, outside a transition,
///   looks for an authored transition to take (transitions are not interrupted, and one update takes
///   at most one). A transition of duration 0 completes in the update that starts it.
///   During a transition the current state is the source and the next state the target; events of
///   both clips fire.
/// - Events fire once per crossing of their clip time (an event at the time a state starts from
///   fires in its first update), in the update that crosses it, after the update, on every component of the
///   object (switched off ones too); a component answers whether it has the method (see `AnimationEvents`).
///   An update does not fire events while the animator or its object is off, and stops firing when a handler
///   switches it off.
/// - Switching the animator (or its object) on rebinds and restarts every layer in its default state,
///   keeping the parameters and dropping requests made while it was off. A new controller binds, with
///   its parameters' defaults, at the next update, or at once when a request or parameter write
///   needs it.
/// - Poses: after each update the poses of every layer's states are sampled at their normalised times
///   and written to the bones they name (found by name below the animator's object, below the model of
///   the bound hips first, as bound at the last switch-on or controller change), a transition
///   blending its source into its target over its progress (see `PoseMixer`). Events fire after the
///   bones have moved.
/// - Unknown states, layers and parameters, and parameters of another type, are ignored.
class Animator : public Component {
    CH_COMPONENT(Animator)

  public:
    /// "Not given" for a normalised time or offset.
    static constexpr float kUnset = -std::numeric_limits<float>::infinity();

    Animator();

    std::shared_ptr<const AnimatorController> controller;
    /// Playback speed of the whole state machine (negative plays backwards).
    float speed = 1.0f;
    /// Recorded for the viewer; the headless run moves nothing by animation.
    bool applyRootMotion = false;

    bool hasController() const { return controller != nullptr; }
    bool isHuman() const { return avatar_ && avatar_->isHuman(); }
    const std::shared_ptr<const Avatar>& avatar() const { return avatar_; }
    /// Exchanges (or clears, with null) the avatar. Its bones bind at the next bone query, and again
    /// whenever the animator is switched on (so renaming bones takes effect at the next switch-on).
    void setAvatar(std::shared_ptr<const Avatar> avatar);

    // Requests; layer -1 means the first layer that has the state.
    void play(std::string_view stateName, int layer = -1, float normalizedTime = kUnset);
    void crossFade(std::string_view stateName, float normalizedDuration, int layer = -1,
                   float normalizedOffset = kUnset);

    // Parameters.
    void setFloat(std::string_view name, float value);
    void setInteger(std::string_view name, int value);
    void setBool(std::string_view name, bool value);
    void setTrigger(std::string_view name);
    void resetTrigger(std::string_view name);
    float getFloat(std::string_view name) const;
    int getInteger(std::string_view name) const;
    bool getBool(std::string_view name) const;
    bool hasParameter(std::string_view name) const;

    // Queries.
    int layerCount() const;
    /// -1 when there is no such layer.
    int getLayerIndex(std::string_view layerName) const;
    AnimatorStateInfo getCurrentAnimatorStateInfo(int layer) const;
    /// The target of the transition under way (invalid outside a transition).
    AnimatorStateInfo getNextAnimatorStateInfo(int layer) const;
    AnimatorTransitionInfo getAnimatorTransitionInfo(int layer) const;
    bool isInTransition(int layer) const;

    // Bones.
    /// The bound humanoid bone, or null (no avatar, unmapped or not found at binding).
    Transform* getBoneTransform(HumanBone bone) const;
    /// First transform of that name below the animator's object (depth first), or null.
    Transform* findBone(std::string_view name) const;
    /// Binds the bones again and restarts the default states (what switching on does).
    void rebind();

    /// Events crossed that no component answered.
    uint64_t unhandledEvents() const { return unhandledEvents_; }
    uint64_t eventsFired() const { return eventsFired_; }

    void onSwitchOn() override;
    void onAnimate(float deltaTime) override;

  private:
    struct Playhead {
        int state = -1;
        double time = 0.0;  // clip seconds, unwrapped
        bool fresh = true;  // no advance yet since it started: an event at its start time still fires
    };
    struct Request {
        bool pending = false;
        bool crossFade = false;
        int state = -1;
        float time = kUnset;  // normalised start time or offset
        float duration = 0.0f;
    };
    struct CompiledTransition {
        int from = -1;  // -1: any state
        int to = -1;
        const AnimatorController::Transition* source = nullptr;
        std::vector<int> conditionParams;
    };
    struct LayerRun {
        Playhead current;
        Playhead next;  // valid while in transition
        bool inTransition = false;
        int transition = -1;  // index into `transitions`; -1 for a cross-fade
        double transitionTime = 0.0;
        double transitionDuration = 0.0;
        Request request;
        std::vector<CompiledTransition> transitions;
    };
    struct ParamValue {
        float f = 0.0f;
        int i = 0;
        bool b = false;
    };

    void bindController();
    void bindIfChanged();
    void bindBones() const;
    /// Where the poses look for their bones first: the model of the bound hips, or null.
    Transform* poseModel() const;
    Transform* resolveBone(const std::string& path, Transform& base) const;
    void restartLayers();
    void resolveRequestLayer(std::string_view stateName, int& layer, int& state) const;
    const AnimatorController::Layer* layerData(int layer) const;
    const AnimatorController::State* stateData(int layer, int state) const;
    AnimatorStateInfo stateInfo(int layer, const Playhead& p) const;
    ParamValue* param(std::string_view name, AnimatorController::ParameterType type);
    const ParamValue* param(std::string_view name, AnimatorController::ParameterType type) const;

    void applyRequest(int layer, LayerRun& run);
    void advance(int layer, LayerRun& run, float deltaTime, std::vector<const AnimationClip::Event*>& events);
    void advancePlayhead(int layer, Playhead& p, double seconds,
                         std::vector<const AnimationClip::Event*>& events);
    void takeTransitions(int layer, LayerRun& run, double fromNormalized);
    bool conditionsHold(const CompiledTransition& t) const;
    bool exitTimeReached(const CompiledTransition& t, const AnimationClip& clip, double fromNorm,
                         double toNorm) const;
    void startTransition(int layer, LayerRun& run, int transition, int to, double duration, float offset);
    void completeTransition(LayerRun& run);
    void fireEvents(const std::vector<const AnimationClip::Event*>& events);
    void mixPoses();
    void addPoses(int layer, const Playhead& p, float weight);
    float poseParameter(const std::string& name) const;

    std::shared_ptr<const AnimatorController> bound_;  // the controller the runtime state was built for
    std::shared_ptr<const Avatar> avatar_;
    std::vector<LayerRun> layers_;
    std::vector<ParamValue> params_;
    mutable std::vector<Ref<SceneObject>> bones_;  // by HumanBone, bound objects
    mutable bool bonesDirty_ = false;
    PoseMixer poses_;
    uint64_t unhandledEvents_ = 0;
    uint64_t eventsFired_ = 0;
};

}  // namespace ch
