/*
 * Runs a component's coroutines and its enabled state against the world that holds it.
 * startRoutine takes over a coroutine's frame and runs it to its first wait; the wait leaves its
 * conditions in the promise, and resumeRoutines later resumes the routines that are due. After
 * each resume the slot is looked up again by id, since the resumed code can start or stop routines
 * and so shift the vector.
 */
#include "platform/core/Component.h"

#include <atomic>

#include "platform/core/SceneObject.h"
#include "platform/core/World.h"

namespace ch {

int Component::newClassId() {
    static std::atomic<int> next{0};
    return next++;
}

namespace detail {
double worldTime(const World& w) {
    return w.time_;
}
uint64_t worldFrameCount(const World& w) {
    return w.frameCount();
}
uint64_t worldPhysicsStepCount(const World& w) {
    return w.physicsStepCount();
}
}  // namespace detail

// Only the enabled state and the engine flags carry over: the copy starts with no object, no
// routines and its creation step not yet run.
Component::Component(const Component& original)
    : Object(original), enabled_(original.enabled_), engineFlags_(original.engineFlags_) {}

Component::~Component() {
    // A coroutine handle does not own its frame, so clearing the slots alone would leak the
    // frames.
    for (auto& slot : routines_)
        if (slot.handle) slot.handle.destroy();
    routines_.clear();
}

Transform& Component::transform() const {
    return object_->transform();
}

World& Component::world() const {
    return object_->world();
}

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (object_ && !object_->isTemplate() && created_) object_->world().componentEnabledChanged(*this);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !removed_ && object_ && object_->activeInHierarchy();
}

RoutineId Component::startRoutine(Routine routine) {
    // As with the engine's objects, an inactive or removed object runs no routine.
    if (!object_ || removed_ || !object_->activeInHierarchy()) return 0;
    Routine::Handle h = routine.release();
    if (!h) return 0;
    // Must be set before the first resume: the waits read the current time and counts through it,
    // and would count from 0 without it.
    h.promise().world = &world();
    RoutineId id = nextRoutineId_++;
    // On wrap-around the counter skips 0, which callers get when nothing was started.
    if (nextRoutineId_ == 0) nextRoutineId_ = 1;
    routines_.push_back(RoutineSlot{id, h, true, false});
    world().routineOwnerAdded(*this);
    h.resume();
    size_t i = findRoutine(id);
    if (i < routines_.size()) {
        routines_[i].running = false;
        if (h.done() || routines_[i].stopRequested) destroyRoutine(i);
    }
    return id;
}

void Component::stopRoutine(RoutineId id) {
    size_t i = findRoutine(id);
    if (i == routines_.size()) return;
    if (routines_[i].running)
        routines_[i].stopRequested = true;  // it is on the stack: finish it when it yields
    else
        destroyRoutine(i);
}

void Component::stopAllRoutines() {
    for (size_t i = routines_.size(); i-- > 0;) {
        if (routines_[i].running)
            routines_[i].stopRequested = true;
        else
            destroyRoutine(i);
    }
}

void Component::destroyRoutine(size_t index) {
    if (index >= routines_.size()) return;
    if (routines_[index].handle) routines_[index].handle.destroy();
    routines_.erase(routines_.begin() + static_cast<long>(index));
}

void Component::resumeRoutines(Routine::Wait kind) {
    const World& w = world();
    // Routines started while others resume wait for the next pass.
    std::vector<RoutineId> ids;
    ids.reserve(routines_.size());
    for (const auto& slot : routines_)
        ids.push_back(slot.id);
    for (RoutineId id : ids) {
        size_t i = findRoutine(id);
        if (i == routines_.size()) continue;
        RoutineSlot& slot = routines_[i];
        if (slot.running || slot.stopRequested) continue;
        const auto& p = slot.handle.promise();
        bool due = false;
        // A PhysicsStep pass resumes only physics waits; a pass of another kind serves both frame
        // and seconds waits. For example, seconds(0.5f) begun at time 2.0 in frame 10 is due once
        // the frame count is at least 11 and the time has reached 2.5, with 1e-9 allowed for
        // rounding.
        if (kind == Routine::Wait::PhysicsStep)
            due = p.wait == Routine::Wait::PhysicsStep && w.physicsStepCount() > p.afterCount;
        else if (p.wait == Routine::Wait::Frame)
            due = w.frameCount() > p.afterCount;
        else if (p.wait == Routine::Wait::Seconds)
            due = w.frameCount() > p.afterCount && detail::worldTime(w) + 1e-9 >= p.resumeAt;
        if (!due) continue;
        // Resumed through a copy, because a routine started meanwhile can reallocate the vector
        // and leave `slot` dangling.
        Routine::Handle h = slot.handle;
        slot.running = true;
        h.resume();
        i = findRoutine(id);  // the list may have changed while it ran
        if (i == routines_.size()) continue;
        routines_[i].running = false;
        if (h.done() || routines_[i].stopRequested) destroyRoutine(i);
        if (!object_->activeInHierarchy() || removed_) return;
    }
}

size_t Component::findRoutine(RoutineId id) const {
    for (size_t i = 0; i < routines_.size(); ++i)
        if (routines_[i].id == id) return i;
    return routines_.size();
}

}  // namespace ch
