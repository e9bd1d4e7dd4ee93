#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace ch {

class SceneObject;
class Transform;
class World;
class Collider;
struct Collision;
struct CharacterHit;

/// Declares the class name (used by look-ups by name) and the copy used when an object is spawned.
/// Put it at the top of every concrete component class.
#define CH_COMPONENT(Class)                                                                           \
  public:                                                                                             \
    const char* className() const override {                                                          \
        return #Class;                                                                                \
    }                                                                                                 \
    std::unique_ptr<::ch::Component> clone() const override {                                         \
        return std::make_unique<Class>(*this);                                                        \
    }                                                                                                 \
    uint32_t stepHooks() const override {                                                             \
        return ::ch::Component::hooksOf(&Class::onPhysicsStep, &Class::onFrame, &Class::onLateFrame); \
    }                                                                                                 \
    int classId() const override {                                                                    \
        /* a subclass without the macro of its own has no number of its own */                        \
        if (typeid(*this) != typeid(Class)) return -1;                                                \
        static const int id = ::ch::Component::newClassId();                                          \
        return id;                                                                                    \
    }                                                                                                 \
    uint32_t contactHooks() const override {                                                          \
        /* a subclass without the macro of its own may override any of them */                        \
        if (typeid(*this) != typeid(Class)) return ::ch::Component::contactHooks();                   \
        return ::ch::Component::contactHooksOf(&Class::onTriggerEnter, &Class::onTriggerStay,         \
                                               &Class::onTriggerLeave, &Class::onCollisionEnter,      \
                                               &Class::onCollisionStay, &Class::onCollisionLeave);    \
    }                                                                                                 \
    ::ch::Component::StepCalls stepCalls() const override {                                           \
        /* a subclass without the macro of its own keeps the virtual calls */                         \
        if (typeid(*this) != typeid(Class)) return ::ch::Component::stepCalls();                      \
        return {[](::ch::Component& c) { static_cast<Class&>(c).Class::onPhysicsStep(); },            \
                [](::ch::Component& c) { static_cast<Class&>(c).Class::onFrame(); },                  \
                [](::ch::Component& c) { static_cast<Class&>(c).Class::onLateFrame(); }};             \
    }                                                                                                 \
                                                                                                      \
  private:

/// A behaviour attached to a scene object. The engine calls its steps; a component that is switched
/// off, or whose object is inactive, runs none of them but keeps its fields readable and writable.
class Component : public Object {
  public:
    Component() = default;
    Component(const Component& original);
    ~Component() override;

    virtual const char* className() const = 0;
    virtual std::unique_ptr<Component> clone() const = 0;
    /// Order within each step (lower first, then creation order).
    virtual int executionOrder() const { return 0; }
    /// Engine classes without start, frame, physics or late steps say so, so that a city of colliders
    /// and renderers costs the frame loop nothing.
    virtual bool hasSteps() const { return true; }
    /// The frame loop's steps that the class overrides (`StepHook` bits): a component is visited only
    /// by the steps it has. `CH_COMPONENT` works it out from the class.
    virtual uint32_t stepHooks() const { return kPhysicsHook | kFrameHook | kLateHook; }
    enum StepHook : uint32_t { kPhysicsHook = 1u << 0, kFrameHook = 1u << 1, kLateHook = 1u << 2 };
    /// The class's own physics, frame and late steps as plain functions: the step lists call them
    /// without a look into the component's virtual table. `CH_COMPONENT` names the class's steps;
    /// without it (or for a subclass without its own) the calls are virtual.
    using StepCall = void (*)(Component&);
    struct StepCalls {
        StepCall physics, frame, late;
    };
    virtual StepCalls stepCalls() const {
        return {[](Component& c) { c.onPhysicsStep(); }, [](Component& c) { c.onFrame(); },
                [](Component& c) { c.onLateFrame(); }};
    }
    /// A step counts as overridden when its member pointer no longer names `Component`'s own.
    template <class P, class F, class L>
    static constexpr uint32_t hooksOf(P, F, L) {
        using Base = void (Component::*)();
        return (std::is_same_v<P, Base> ? 0u : kPhysicsHook) | (std::is_same_v<F, Base> ? 0u : kFrameHook) |
               (std::is_same_v<L, Base> ? 0u : kLateHook);
    }

    /// A small number for the class (from 0, in order of first use), or -1 for a class without a
    /// `CH_COMPONENT` of its own: component look-ups remember per class what it is.
    virtual int classId() const { return -1; }
    static int newClassId();

    /// The contact callbacks the class overrides (`ContactHook` bits): contacts are delivered only
    /// to objects that have a receiver of their kind. `CH_COMPONENT` works it out from the class.
    enum ContactHook : uint32_t { kTriggerHooks = 1u << 0, kCollisionHooks = 1u << 1 };
    virtual uint32_t contactHooks() const { return kTriggerHooks | kCollisionHooks; }
    template <class TE, class TS, class TL, class CE, class CS, class CL>
    static constexpr uint32_t contactHooksOf(TE, TS, TL, CE, CS, CL) {
        using Trigger = void (Component::*)(Collider&);
        using Contact = void (Component::*)(const Collision&);
        bool triggers =
            !std::is_same_v<TE, Trigger> || !std::is_same_v<TS, Trigger> || !std::is_same_v<TL, Trigger>;
        bool collisions =
            !std::is_same_v<CE, Contact> || !std::is_same_v<CS, Contact> || !std::is_same_v<CL, Contact>;
        return (triggers ? kTriggerHooks : 0u) | (collisions ? kCollisionHooks : 0u);
    }

    SceneObject& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;

    bool enabled() const { return enabled_; }
    /// Switch-on / switch-off run at once when this changes the component's running state.
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool removed() const { return removed_; }

    // Engine-called steps.
    virtual void onCreate() {}
    virtual void onSwitchOn() {}
    virtual void onStart() {}
    virtual void onFrame() {}
    virtual void onPhysicsStep() {}
    virtual void onLateFrame() {}
    virtual void onSwitchOff() {}
    virtual void onRemove() {}
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerLeave(Collider&) {}
    virtual void onCollisionEnter(const Collision&) {}
    virtual void onCollisionStay(const Collision&) {}
    virtual void onCollisionLeave(const Collision&) {}
    virtual void onCharacterHit(const CharacterHit&) {}
    /// An animation event naming a method; returns whether this class has a method of that name.
    virtual bool onAnimationEvent(std::string_view method) {
        (void)method;
        return false;
    }
    /// Engine-internal step 6 of the frame, for components that animate (see `kAnimates`).
    virtual void onAnimate(float deltaTime) { (void)deltaTime; }

    // Routines.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();
    size_t runningRoutines() const { return routines_.size(); }

    /// Engine flags a component class sets in its constructor.
    enum EngineFlag : uint32_t { kAnimates = 1u << 0 };
    uint32_t engineFlags() const { return engineFlags_; }

  protected:
    void setEngineFlags(uint32_t flags) { engineFlags_ = flags; }

  private:
    friend class World;
    friend class SceneObject;
    struct RoutineSlot {
        RoutineId id = 0;
        Routine::Handle handle;
        bool running = false;
        bool stopRequested = false;
    };
    void resumeRoutines(Routine::Wait kind);
    void destroyRoutine(size_t index);
    size_t findRoutine(RoutineId id) const;

    SceneObject* object_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;      // creation step has run
    bool started_ = false;      // start step has run
    bool switchedOn_ = false;   // switch-on ran without a matching switch-off
    bool removed_ = false;      // removal requested or done
    bool buildQueued_ = false;  // waiting for the open build scope to close
    int order_ = 0;             // execution order, cached when merged into the step list
    uint32_t engineFlags_ = 0;
    uint32_t hooks_ = 0;   // step hooks, cached when merged into the step lists
    bool merged_ = false;  // merged into the world's step order
    bool listed_ = false;  // in the step lists of its hooks (started and runnable)
    uint64_t id_ = 0;
    RoutineId nextRoutineId_ = 1;
    std::vector<RoutineSlot> routines_;
    bool inRoutineOwners_ = false;
};

/// Whether a component is a T. The answer is worked out once per class: a cast compares type names
/// letter by letter, which costs more than all the rest of a component look-up.
template <class T>
bool componentIs(const Component& c) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return true;
    } else {
        int id = c.classId();
        if (id < 0) return dynamic_cast<const T*>(&c) != nullptr;
        thread_local std::vector<int8_t> known;  // by class: 0 not yet asked, 1 no, 2 yes
        size_t at = static_cast<size_t>(id);
        if (at >= known.size()) known.resize(at + 1, 0);
        if (known[at] == 0) known[at] = dynamic_cast<const T*>(&c) ? 2 : 1;
        return known[at] == 2;
    }
}

/// The component as a T, once `componentIs<T>` said it is one.
template <class T>
T* componentAs(Component& c) {
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(&c);
    else
        return dynamic_cast<T*>(&c);
}

}  // namespace ch
