/*
 * Plays a controller's state machine: each layer moves play heads through its states' clips, and
 * parameters shared by all layers decide which transitions are taken. Binding turns the
 * controller's names into indices kept in run data, which must match the bound controller.
 * Requests are only stored when made. The update then takes the layers in order, request first and
 * time second, mixes the poses from the resulting play heads and calls event handlers last. That
 * order lets a handler call back in, even to exchange the controller, without changing the layers
 * while they are being walked.
 */
#include "platform/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace ch {

using Type = AnimatorController::ParameterType;
using Mode = AnimatorController::ConditionMode;

// Compares the qualified form in place, without building a string. The size test comes first, so
// the index of the dot is in range: "Base.Run" has 8 characters, 4 + 1 + 3.
bool AnimatorStateInfo::isName(std::string_view n) const {
    if (!valid) return false;
    if (n == name) return true;
    // "Layer.State"
    return n.size() == layerName.size() + 1 + name.size() && n.substr(0, layerName.size()) == layerName &&
           n[layerName.size()] == '.' && n.substr(layerName.size() + 1) == name;
}

Animator::Animator() {
    setEngineFlags(kAnimates);
}

// ---------------------------------------------------------------------------------------------------
// Binding

void Animator::bindController() {
    // Holding the shared pointer keeps the old controller's data alive until this point and the
    // new one's from here on; the compiled transitions point into it.
    bound_ = controller;
    layers_.clear();
    params_.clear();
    poses_.bind(bound_.get(), transform(), poseModel());
    if (!bound_) return;
    // Values are stored in the controller's parameter order, so one index serves both lists.
    for (const auto& p : bound_->parameters)
        params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    layers_.resize(bound_->layers.size());
    for (size_t li = 0; li < bound_->layers.size(); ++li) {
        const auto& layer = bound_->layers[li];
        for (const auto& t : layer.transitions) {
            CompiledTransition c;
            c.from = t.from == AnimatorController::kAnyState ? -1 : layer.stateIndex(t.from);
            c.to = layer.stateIndex(t.to);
            // A negative source index means "any state" once compiled, so an unknown source name
            // must be dropped here or it would turn into an any-state transition. An unknown
            // target is dropped as well, which lets the code that takes transitions rely on a
            // valid one.
            if ((c.from < 0 && t.from != AnimatorController::kAnyState) || c.to < 0) continue;
            c.source = &t;
            // Kept parallel to the source's conditions. An unknown parameter stays in the list as
            // a negative index, and the transition is then never taken.
            for (const auto& cond : t.conditions)
                c.conditionParams.push_back(bound_->parameterIndex(cond.parameter));
            layers_[li].transitions.push_back(std::move(c));
        }
    }
    restartLayers();
}

// Compares pointers, so only assigning a different controller object causes a new binding, which
// also resets the parameters.
void Animator::bindIfChanged() {
    if (controller != bound_) bindController();
}

// Resets what plays but leaves the compiled transitions and the parameters alone, so it also
// serves a restart under the same controller.
void Animator::restartLayers() {
    for (size_t li = 0; li < layers_.size(); ++li) {
        LayerRun& run = layers_[li];
        run.current = Playhead{bound_->layers[li].defaultStateIndex(), 0.0, true};
        run.next = Playhead{};
        run.inTransition = false;
        run.transition = -1;
        run.transitionTime = run.transitionDuration = 0.0;
        run.request = Request{};
    }
}

Transform* Animator::resolveBone(const std::string& path, Transform& base) const {
    if (path.empty()) return nullptr;
    // The path as written wins; the search by first name only runs when it leads nowhere.
    if (Transform* t = base.find(path)) return t;
    // The first name anywhere below the base (depth first), then the rest of the path below it.
    size_t slash = path.find('/');
    std::string_view first = std::string_view(path).substr(0, slash);
    std::string_view rest =
        slash == std::string::npos ? std::string_view{} : std::string_view(path).substr(slash + 1);
    // Children go on the stack in reverse so that the first child is popped first. This keeps the
    // search in hierarchy order, which decides between several objects of the same name.
    std::vector<Transform*> stack(base.children().rbegin(), base.children().rend());
    while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        // A match on the first name alone is not enough: for "Hips/Spine", a "Hips" without a
        // "Spine" below it is passed over and the search goes on, also among its own children.
        if (t->object().name() == first) {
            if (rest.empty()) return t;
            if (Transform* found = t->find(rest)) return found;
        }
        stack.insert(stack.end(), t->children().rbegin(), t->children().rend());
    }
    return nullptr;
}

// Rebuilds the whole cache, so bones that no longer resolve become null. It is const because bone
// queries call it when they find the cache out of date.
void Animator::bindBones() const {
    bonesDirty_ = false;
    bones_.assign(static_cast<size_t>(HumanBone::Count), Ref<SceneObject>{});
    if (!avatar_) return;
    Transform& root = transform();
    // The hips come first because the other bones are looked up below them before the whole object
    // is tried. With two rigs sharing bone names, this favours the one the hips belong to.
    Transform* hips = resolveBone(avatar_->bonePath(HumanBone::Hips), root);
    if (hips) bones_[static_cast<size_t>(HumanBone::Hips)] = &hips->object();
    for (size_t i = 1; i < bones_.size(); ++i) {
        const std::string& path = avatar_->bonePath(static_cast<HumanBone>(i));
        Transform* t = hips ? resolveBone(path, *hips) : nullptr;
        if (!t) t = resolveBone(path, root);
        if (t) bones_[i] = &t->object();
    }
}

void Animator::setAvatar(std::shared_ptr<const Avatar> avatar) {
    avatar_ = std::move(avatar);
    // Only marks the cache; poses already bound keep their bones until the controller changes or
    // the animator is bound again.
    bonesDirty_ = true;
}

void Animator::rebind() {
    // Must run before the poses are bound, since they start from the parent of the hips found
    // here.
    bindBones();
    if (controller != bound_) {
        bindController();
    } else if (bound_) {
        // With the same controller the parameter values are kept, but the poses are bound again
        // because the bones may have changed.
        poses_.bind(bound_.get(), transform(), poseModel());
        restartLayers();
    }
}

void Animator::onSwitchOn() {
    rebind();
}

// ---------------------------------------------------------------------------------------------------
// Requests and parameters

void Animator::resolveRequestLayer(std::string_view stateName, int& layer, int& state) const {
    // The layer is both input and output: a negative one is replaced by the first layer that has
    // the state. The state stays -1 on any failure, and callers must test it before they index
    // with the layer, which is in range only on success.
    state = -1;
    if (!bound_) return;
    if (layer < 0) {
        for (size_t li = 0; li < bound_->layers.size(); ++li) {
            state = bound_->layers[li].stateIndex(stateName);
            if (state >= 0) {
                layer = static_cast<int>(li);
                return;
            }
        }
        return;
    }
    if (const auto* l = layerData(layer)) state = l->stateIndex(stateName);
}

void Animator::play(std::string_view stateName, int layer, float normalizedTime) {
    bindIfChanged();
    int state = -1;
    resolveRequestLayer(stateName, layer, state);
    if (state < 0) return;
    // Replaces a request still waiting on this layer. The time is stored unchecked; any value that
    // is not finite, the unset one included, is read as "not given" when the request is applied.
    layers_[static_cast<size_t>(layer)].request = Request{true, false, state, normalizedTime, 0.0f};
}

void Animator::crossFade(std::string_view stateName, float normalizedDuration, int layer,
                         float normalizedOffset) {
    bindIfChanged();
    int state = -1;
    resolveRequestLayer(stateName, layer, state);
    if (state < 0) return;
    // A negative or non-finite duration becomes 0, which makes the cross-fade an immediate switch
    // at the next update.
    float duration = std::isfinite(normalizedDuration) ? std::max(0.0f, normalizedDuration) : 0.0f;
    layers_[static_cast<size_t>(layer)].request = Request{true, true, state, normalizedOffset, duration};
}

Animator::ParamValue* Animator::param(std::string_view name, Type type) {
    // Writes bind first, so a value set right after a new controller is assigned lands in that
    // controller's parameters and is not wiped by a later binding. Reads do not bind and still see
    // the old controller until then.
    bindIfChanged();
    return const_cast<ParamValue*>(std::as_const(*this).param(name, type));
}

const Animator::ParamValue* Animator::param(std::string_view name, Type type) const {
    if (!bound_) return nullptr;
    int i = bound_->parameterIndex(name);
    if (i < 0 || static_cast<size_t>(i) >= params_.size()) return nullptr;
    // A name with another type counts as missing, so a write cannot touch a field that the
    // conditions would not read.
    if (bound_->parameters[static_cast<size_t>(i)].type != type) return nullptr;
    return &params_[static_cast<size_t>(i)];
}

void Animator::setFloat(std::string_view name, float value) {
    // A value that is not finite is dropped and the earlier one stays in force.
    if (!std::isfinite(value)) return;
    if (ParamValue* p = param(name, Type::Float)) p->f = value;
}

void Animator::setInteger(std::string_view name, int value) {
    if (ParamValue* p = param(name, Type::Int)) p->i = value;
}

void Animator::setBool(std::string_view name, bool value) {
    if (ParamValue* p = param(name, Type::Bool)) p->b = value;
}

void Animator::setTrigger(std::string_view name) {
    // Stays set until a transition that names it is taken, it is reset, or a new controller is
    // bound.
    if (ParamValue* p = param(name, Type::Trigger)) p->b = true;
}

void Animator::resetTrigger(std::string_view name) {
    if (ParamValue* p = param(name, Type::Trigger)) p->b = false;
}

float Animator::getFloat(std::string_view name) const {
    const ParamValue* p = param(name, Type::Float);
    return p ? p->f : 0.0f;
}

int Animator::getInteger(std::string_view name) const {
    const ParamValue* p = param(name, Type::Int);
    return p ? p->i : 0;
}

bool Animator::getBool(std::string_view name) const {
    const ParamValue* p = param(name, Type::Bool);
    // A trigger reads as a bool as well: true while it is set and not yet consumed.
    if (!p) p = param(name, Type::Trigger);
    return p ? p->b : false;
}

bool Animator::hasParameter(std::string_view name) const {
    return bound_ && bound_->parameterIndex(name) >= 0;
}

// ---------------------------------------------------------------------------------------------------
// Queries

int Animator::layerCount() const {
    // Counts the bound layers, so a newly assigned controller shows only after it is bound.
    return static_cast<int>(layers_.size());
}

int Animator::getLayerIndex(std::string_view layerName) const {
    return bound_ ? bound_->layerIndex(layerName) : -1;
}

const AnimatorController::Layer* Animator::layerData(int layer) const {
    // Checks both lists, so a non-null result also proves that the layer's run data can be
    // indexed; the queries use it as their range check.
    if (!bound_ || layer < 0 || static_cast<size_t>(layer) >= bound_->layers.size() ||
        static_cast<size_t>(layer) >= layers_.size())
        return nullptr;
    return &bound_->layers[static_cast<size_t>(layer)];
}

const AnimatorController::State* Animator::stateData(int layer, int state) const {
    const auto* l = layerData(layer);
    // A play head without a state holds -1 and ends here as null, so callers need only one test.
    if (!l || state < 0 || static_cast<size_t>(state) >= l->states.size()) return nullptr;
    return &l->states[static_cast<size_t>(state)];
}

AnimatorStateInfo Animator::stateInfo(int layer, const Playhead& p) const {
    AnimatorStateInfo info;
    const auto* s = stateData(layer, p.state);
    if (!s) return info;
    info.valid = true;
    info.name = s->name;
    info.layerName = layerData(layer)->name;
    info.normalizedTime = s->clip.normalizedTime(p.time);
    info.length = s->clip.safeLength();
    info.speed = s->speed;
    info.loop = s->clip.loop;
    return info;
}

AnimatorStateInfo Animator::getCurrentAnimatorStateInfo(int layer) const {
    if (!layerData(layer)) return {};
    return stateInfo(layer, layers_[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::getNextAnimatorStateInfo(int layer) const {
    if (!isInTransition(layer)) return {};
    return stateInfo(layer, layers_[static_cast<size_t>(layer)].next);
}

AnimatorTransitionInfo Animator::getAnimatorTransitionInfo(int layer) const {
    AnimatorTransitionInfo info;
    if (!isInTransition(layer)) return info;
    const LayerRun& run = layers_[static_cast<size_t>(layer)];
    info.valid = true;
    // A cross-fade has index -1 and keeps the empty name.
    if (run.transition >= 0 && static_cast<size_t>(run.transition) < run.transitions.size()) {
        const CompiledTransition& t = run.transitions[static_cast<size_t>(run.transition)];
        info.name = t.source->name();
        info.anyState = t.from < 0;
    }
    info.duration = static_cast<float>(run.transitionDuration);
    // Progress is elapsed over total seconds, so 0.1 of 0.4 gives 0.25. A duration of 0 reports 1
    // instead of dividing by zero.
    info.normalizedTime = run.transitionDuration > 0.0
                              ? static_cast<float>(std::min(1.0, run.transitionTime / run.transitionDuration))
                              : 1.0f;
    return info;
}

bool Animator::isInTransition(int layer) const {
    return layerData(layer) && layers_[static_cast<size_t>(layer)].inTransition;
}

Transform* Animator::poseModel() const {
    // The bound hips' parent holds the model the avatar binds to ("Armature" of a rig).
    const Transform* hips = getBoneTransform(HumanBone::Hips);
    return hips ? hips->parent() : nullptr;
}

Transform* Animator::getBoneTransform(HumanBone bone) const {
    // Binds on demand after the avatar was exchanged. Before any binding the list is empty and
    // every bone is null.
    if (bonesDirty_) bindBones();
    size_t i = static_cast<size_t>(bone);
    if (i >= bones_.size()) return nullptr;
    SceneObject* o = bones_[i].get();
    return o ? &o->transform() : nullptr;
}

Transform* Animator::findBone(std::string_view name) const {
    return transform().findDeep(name);
}

// ---------------------------------------------------------------------------------------------------
// Update

void Animator::onAnimate(float deltaTime) {
    bindIfChanged();
    if (!bound_) return;
    // Gathers the events of all layers, lower layers first. The pointers lead into the bound
    // controller's clips, so nothing may rebind before their names are copied.
    std::vector<const AnimationClip::Event*> crossed;
    for (size_t li = 0; li < layers_.size(); ++li) {
        applyRequest(static_cast<int>(li), layers_[li]);
        advance(static_cast<int>(li), layers_[li], deltaTime, crossed);
    }
    mixPoses();
    if (!crossed.empty())
        AnimationClip::fire(*this, AnimationClip::methodsOf(crossed), eventsFired_, unhandledEvents_);
}

float Animator::poseParameter(const std::string& name) const {
    const int i = bound_ ? bound_->parameterIndex(name) : -1;
    // Unlike the typed getters this accepts any type and turns it into a number: an unknown name
    // gives 0, a set flag or trigger 1.
    if (i < 0 || static_cast<size_t>(i) >= params_.size()) return 0.0f;
    const ParamValue& v = params_[static_cast<size_t>(i)];
    switch (bound_->parameters[static_cast<size_t>(i)].type) {
        case Type::Float:
            return v.f;
        case Type::Int:
            return static_cast<float>(v.i);
        case Type::Bool:
        case Type::Trigger:
            break;
    }
    return v.b ? 1.0f : 0.0f;
}

void Animator::addPoses(int layer, const Playhead& p, float weight) {
    const auto* s = stateData(layer, p.state);
    // Written as a negated comparison so that a NaN weight is rejected too.
    if (!s || !(weight > 0.0f)) return;
    const float t = s->clip.normalizedTime(p.time);
    const bool loop = s->clip.loop;
    // All poses of a blend are sampled at the state's one normalised time, so they stay in step
    // whatever their weights are.
    if (s->blend) {
        s->blend->weigh([this](const std::string& name) { return poseParameter(name); }, weight,
                        [&](const ClipPose& pose, float w) { poses_.add(&pose, t, loop, w); });
    } else {
        poses_.add(s->clip.pose.get(), t, loop, weight);
    }
}

void Animator::mixPoses() {
    if (poses_.empty()) return;
    for (size_t li = 0; li < layers_.size(); ++li) {
        const LayerRun& run = layers_[li];
        const int layer = static_cast<int>(li);
        // The two states' weights add up to 1: 0.1 seconds into a transition of 0.4, the source
        // gets 0.75 and the target 0.25. Outside a transition the current state has the full
        // weight.
        const double progress = run.inTransition && run.transitionDuration > 0.0
                                    ? std::clamp(run.transitionTime / run.transitionDuration, 0.0, 1.0)
                                    : 0.0;
        poses_.beginLayer();
        addPoses(layer, run.current, static_cast<float>(1.0 - progress));
        if (run.inTransition) addPoses(layer, run.next, static_cast<float>(progress));
        // The first layer always counts in full, whatever weight the controller gives it.
        const float weight = li == 0 ? 1.0f : std::clamp(bound_->layers[li].weight, 0.0f, 1.0f);
        poses_.endLayer(weight, li == 0);
    }
    poses_.apply();
}

void Animator::applyRequest(int layer, LayerRun& run) {
    Request r = run.request;
    // Cleared before it is checked, so a request that cannot be applied is dropped and not tried
    // again at each update.
    run.request = Request{};
    const auto* target = stateData(layer, r.state);
    if (!r.pending || !target) return;
    const double length = target->clip.safeLength();
    const bool timeGiven = std::isfinite(r.time);
    // A given time always restarts the state. Otherwise the target of a running transition takes
    // over with its own play head, so its motion does not jump, and a state that is already
    // current just goes on.
    if (!r.crossFade) {
        if (timeGiven)
            run.current = Playhead{r.state, r.time * length, true};
        else if (run.inTransition && r.state == run.next.state && r.state != run.current.state)
            run.current = run.next;
        else if (r.state != run.current.state)
            run.current = Playhead{r.state, 0.0, true};
        run.inTransition = false;
        run.transition = -1;
        return;
    }
    // Must come before the comparison below, which then tests against the state that the running
    // transition was leading to.
    if (run.inTransition) completeTransition(run);
    if (!timeGiven && r.state == run.current.state) return;
    // The duration is a fraction of the target's length: 0.25 of a clip of 2 seconds fades for 0.5
    // seconds.
    startTransition(layer, run, -1, r.state, r.duration * length, timeGiven ? r.time : 0.0f);
    // An immediate switch is finished here, before time is advanced, so the new state already
    // moves in this update.
    if (run.transitionDuration <= 0.0) completeTransition(run);
}

void Animator::advancePlayhead(int layer, Playhead& p, double seconds,
                               std::vector<const AnimationClip::Event*>& events) {
    const auto* s = stateData(layer, p.state);
    if (!s) return;
    // May be negative, which plays the clip backwards. A blend scales the step further by a rate
    // that depends on the current parameters.
    double step = seconds * static_cast<double>(s->speed);
    if (s->blend)
        step *= static_cast<double>(s->blend->rate(
            [this](const std::string& name) { return poseParameter(name); }, s->clip.safeLength()));
    // One bad step would otherwise stay in the play head's time for good.
    if (!std::isfinite(step)) step = 0.0;
    double to = p.time + step;
    // Only the lower end is held. Past the end of a non-looping clip the time keeps growing, which
    // lets exit times above 1 be reached, while its events are not crossed again.
    if (!s->clip.loop && to < 0.0) to = 0.0;
    s->clip.crossedEvents(p.time, to, p.fresh, events);
    p.time = to;
    p.fresh = false;
}

void Animator::advance(int layer, LayerRun& run, float deltaTime,
                       std::vector<const AnimationClip::Event*>& events) {
    double seconds = static_cast<double>(deltaTime) * static_cast<double>(speed);
    if (!std::isfinite(seconds)) seconds = 0.0;
    const auto* s = stateData(layer, run.current.state);
    // Read before the play head moves; the exit time test needs both ends of this update's step.
    double fromNorm = s ? s->clip.normalizedTime(run.current.time) : 0.0;
    advancePlayhead(layer, run.current, seconds, events);
    if (run.inTransition) {
        advancePlayhead(layer, run.next, seconds, events);
        // Uses the size of the step, so a transition also finishes when playing backwards. The
        // states' own speeds do not change how long it lasts.
        run.transitionTime += std::fabs(seconds);
        if (run.transitionTime >= run.transitionDuration) completeTransition(run);
        // Returns even when the transition has just finished, so the new current state is first
        // checked for transitions at the next update.
        return;
    }
    takeTransitions(layer, run, fromNorm);
}

bool Animator::conditionsHold(const CompiledTransition& t) const {
    // All conditions must hold, and a transition without conditions passes. A mode that does not
    // fit the parameter's type fails, such as a comparison on a bool.
    const auto& conds = t.source->conditions;
    for (size_t i = 0; i < conds.size(); ++i) {
        int pi = t.conditionParams[i];
        if (pi < 0 || static_cast<size_t>(pi) >= params_.size()) return false;
        const ParamValue& v = params_[static_cast<size_t>(pi)];
        const Type type = bound_->parameters[static_cast<size_t>(pi)].type;
        const float thr = conds[i].threshold;
        const bool isFloat = type == Type::Float;
        const bool isInt = type == Type::Int;
        const bool isFlag = type == Type::Bool || type == Type::Trigger;
        bool ok = false;
        switch (conds[i].mode) {
            case Mode::If:
                ok = isFlag && v.b;
                break;
            case Mode::IfNot:
                ok = isFlag && !v.b;
                break;
            case Mode::Greater:
                ok = (isFloat && v.f > thr) || (isInt && static_cast<float>(v.i) > thr);
                break;
            case Mode::Less:
                ok = (isFloat && v.f < thr) || (isInt && static_cast<float>(v.i) < thr);
                break;
            case Mode::Equals:
                ok = (isFloat && v.f == thr) || (isInt && static_cast<float>(v.i) == thr);
                break;
            case Mode::NotEqual:
                ok = (isFloat && v.f != thr) || (isInt && static_cast<float>(v.i) != thr);
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::exitTimeReached(const CompiledTransition& t, const AnimationClip& clip, double fromNorm,
                               double toNorm) const {
    const double exit = t.source->exitTime;
    // These cases hold from the exit time onwards, so conditions may come true later. The time is
    // unwrapped: an exit time of 2.5 on a looping clip means halfway through its third loop.
    if (!clip.loop || exit >= 1.0) return toNorm >= exit;
    // A looping source leaves each time it passes exit + n during this update.
    double lo = std::min(fromNorm, toNorm), hi = std::max(fromNorm, toNorm);
    // Gives the last passing at or before the end of the step. With exit time 0.75, a step from
    // 1.70 to 1.80 gives floor(1.05) + 0.75 = 1.75, which lies inside, so it leaves. The next
    // step, from 1.80 to 1.90, gives 1.75 again and has to wait for 2.75.
    double passed = std::floor(hi - exit) + exit;
    return passed >= 0.0 && passed > lo && passed <= hi;
}

void Animator::takeTransitions(int layer, LayerRun& run, double fromNorm) {
    const auto* s = stateData(layer, run.current.state);
    if (!s) return;
    const double toNorm = s->clip.normalizedTime(run.current.time);
    // Any-state transitions are tried first, then those of the current state, each in the
    // controller's order; the first that fits wins.
    for (int pass = 0; pass < 2; ++pass) {
        const bool anyPass = pass == 0;
        for (size_t i = 0; i < run.transitions.size(); ++i) {
            const CompiledTransition& t = run.transitions[i];
            if (anyPass ? t.from >= 0 : t.from != run.current.state) continue;
            // Without this, an any-state transition whose conditions stay true would restart its
            // own target again and again.
            if (anyPass && t.to == run.current.state) continue;
            if (!conditionsHold(t)) continue;
            if (t.source->hasExitTime && !exitTimeReached(t, s->clip, fromNorm, toNorm)) continue;
            // Triggers are consumed only once the transition is certain to be taken. As layers
            // share the parameters, a later layer no longer sees the trigger in this update.
            for (size_t c = 0; c < t.conditionParams.size(); ++c) {
                size_t pi = static_cast<size_t>(t.conditionParams[c]);
                if (bound_->parameters[pi].type == Type::Trigger) params_[pi].b = false;
            }
            const auto* target = stateData(layer, t.to);
            double duration =
                static_cast<double>(std::max(0.0f, t.source->duration)) * target->clip.safeLength();
            startTransition(layer, run, static_cast<int>(i), t.to, std::isfinite(duration) ? duration : 0.0,
                            t.source->offset);
            // The switch happens after this update's advance, so the new state stands at its start
            // until the next one, when events at that start fire.
            if (run.transitionDuration <= 0.0) completeTransition(run);
            return;
        }
    }
}

void Animator::startTransition(int layer, LayerRun& run, int transition, int to, double duration,
                               float offset) {
    const auto* target = stateData(layer, to);
    double length = target ? target->clip.safeLength() : AnimationClip::kMinLength;
    // The offset is a fraction of the target's length: 0.5 on a clip of 2 seconds starts it at 1
    // second.
    double start = std::isfinite(offset) ? static_cast<double>(offset) * length : 0.0;
    run.next = Playhead{to, start, true};
    run.inTransition = true;
    run.transition = transition;
    run.transitionTime = 0.0;
    run.transitionDuration = std::isfinite(duration) ? std::max(0.0, duration) : 0.0;
}

void Animator::completeTransition(LayerRun& run) {
    // The target keeps its time and its fresh flag, so it goes on without a jump and events at its
    // start are not lost if it has not advanced yet.
    run.current = run.next;
    run.next = Playhead{};
    run.inTransition = false;
    run.transition = -1;
    run.transitionTime = run.transitionDuration = 0.0;
}

}  // namespace ch
