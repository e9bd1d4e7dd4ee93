/*
 * Runs the scene frame by frame and owns its objects, templates and services. A frame takes input,
 * starts new components, runs the fixed physics steps, then frame steps, routines, animation and
 * late steps, and finally frees what was removed and loads a requested scene. A component attached
 * to an active object is created at once or, inside a build, when the outermost build ends; a
 * later merge gives it its place in the order and lets it start. Removal marks and queues first,
 * so pointers in the work lists stay valid until processRemovals purges those lists and frees the
 * memory.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/AdService.h"
#include "platform/ads/SimulatedAdService.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/present/DebugDraw.h"
#include "platform/present/Presentation.h"
#include "platform/store/MemoryStore.h"

namespace ch {

namespace {
template <class V, class Pred>
void eraseIf(V& v, Pred pred) {
    v.erase(std::remove_if(v.begin(), v.end(), pred), v.end());
}
}  // namespace

World::World(uint64_t seed)
    : random_(seed),
      store_(std::make_unique<MemoryStore>()),
      physics_(std::make_unique<PhysicsWorld>(*this)),
      ads_(std::make_unique<SimulatedAdService>()),
      presentation_(std::make_unique<Presentation>(&log_)),
      debugDraw_(std::make_unique<DebugDraw>()) {}

World::~World() {
    // Objects go before the services their components may still touch while being destroyed; the
    // physics then only frees what they registered, without bookkeeping.
    physics_->beginShutdown();
    // The lists free objects one by one, so all links are cut first; otherwise ~Transform would
    // follow a parent or child that is already freed.
    for (auto* list : {&objects_, &templates_})
        for (auto& o : *list) {
            o->expireObject();
            o->transform_.parent_ = nullptr;
            o->transform_.children_.clear();
        }
    objects_.clear();
    templates_.clear();
    physics_.reset();
}

void World::setStore(std::unique_ptr<KeyValueStore> store) {
    // Null is ignored, so store_ can be used without a check; ads_ may be set to null and is
    // tested before use.
    if (store) store_ = std::move(store);
}

void World::setAdService(std::unique_ptr<AdService> ads) {
    ads_ = std::move(ads);
}

void World::setTimeScale(float scale) {
    // Zero is allowed: scaled time and physics stop while unscaled time and the frame steps go on.
    if (!std::isfinite(scale) || scale < 0.0f) return;
    timeScale_ = std::min(scale, 100.0f);
}

// ---------------------------------------------------------------------------------------------------
// The frame

void World::frame(float dt) {
    if (!std::isfinite(dt) || dt < 0.0f) dt = 0.0f;
    inFrame_ = true;
    ++frameCount_;
    unscaledDeltaTime_ = dt;
    unscaledTime_ += dt;
    // The cap applies after scaling and bounds how many physics steps one frame can add;
    // unscaledDeltaTime_ is not capped.
    deltaTime_ = std::min(dt * timeScale_, kMaxDeltaTime);
    time_ += deltaTime_;
    debugDraw_->beginFrame(dt);

    // 1. Input.
    inputFrame_.clear();
    if (inputSource_) inputSource_->fill(inputFrame_, *this);
    input_.beginFrame(inputFrame_);
    if (ads_) ads_->deliverPending();

    // 2. Start.
    mergePending();
    runStarts();

    // 3. Physics steps.
    physicsAccumulator_ += deltaTime_;
    // The remainder carries over: if a step were 0.02, a deltaTime_ of 0.05 on an empty
    // accumulator would run two steps and leave 0.01. The tolerance admits a sum that rounding
    // left just short of a step, which can take the accumulator slightly below zero, hence the
    // reset after the loop.
    while (physicsAccumulator_ + 1e-7 >= static_cast<double>(kFixedDeltaTime)) {
        physicsAccumulator_ -= static_cast<double>(kFixedDeltaTime);
        runPhysicsStep();
    }
    if (physicsAccumulator_ < 0.0) physicsAccumulator_ = 0.0;

    // 4. Frame steps.
    runPass(frameSteps_);

    // 5. Routines.
    resumeRoutines(Routine::Wait::Frame);

    // 6. Animation.
    for (size_t i = 0; i < animated_.size(); ++i) {
        // Asks for runnable but not started_, so a component switched on during this frame may
        // animate before its onStart.
        Component* c = animated_[i];
        if (runnable(*c)) c->onAnimate(deltaTime_);
    }

    // 7. Late steps.
    runPass(lateSteps_);

    // 8. End of frame.
    endOfFrame();
    inFrame_ = false;
}

// The components' steps run before simulate, so what they write counts for this step; contacts and
// waiting routines come after it and see its result.
void World::runPhysicsStep() {
    inPhysicsStep_ = true;
    ++physicsStepCount_;
    fixedTime_ += kFixedDeltaTime;
    runPass(physicsSteps_);
    physics_->simulate(kFixedDeltaTime);
    physics_->dispatchContacts();
    resumeRoutines(Routine::Wait::PhysicsStep);
    inPhysicsStep_ = false;
}

bool World::runnable(const Component& c) const {
    return c.enabled_ && c.created_ && !c.removed_ && c.object_->activeInHierarchy_;
}

void World::runPass(StepPass& pass) {
    pass.running = true;
    // The cursor is signed because eraseStep takes it to -1 when the first entry is removed during
    // its own call; the increment then returns it to 0. The size is read anew each turn, so
    // entries inserted after the cursor still run in this pass.
    for (pass.cursor = 0; pass.cursor < static_cast<std::ptrdiff_t>(pass.list.size()); ++pass.cursor) {
        // A copy: the call may insert into the list.
        const StepEntry e = pass.list[static_cast<size_t>(pass.cursor)];
        e.call(*e.component);
    }
    pass.running = false;
}

/// Step order: execution order, then creation.
bool World::stepLess(const Component* a, const Component* b) {
    // The step lists are sorted by this and eraseStep searches by it, so order_ and id_ must not
    // change while a component is listed.
    return a->order_ != b->order_ ? a->order_ < b->order_ : a->id_ < b->id_;
}

bool World::entryBefore(const StepEntry& e, const Component* c) {
    return stepLess(e.component, c);
}

void World::insertStep(StepPass& pass, Component& c, Component::StepCall call) {
    auto pos = std::lower_bound(pass.list.begin(), pass.list.end(), &c, entryBefore);
    std::ptrdiff_t at = pos - pass.list.begin();
    pass.list.insert(pos, StepEntry{&c, call});
    // An entry inserted at or before the running one pushes that one up, so the cursor follows and
    // nothing runs twice: cursor 2 and insertion at 1 make it 3. The new entry waits for the next
    // pass.
    if (pass.running && at <= pass.cursor) ++pass.cursor;
}

void World::eraseStep(StepPass& pass, Component& c) {
    auto pos = std::lower_bound(pass.list.begin(), pass.list.end(), &c, entryBefore);
    if (pos == pass.list.end() || pos->component != &c) return;
    std::ptrdiff_t at = pos - pass.list.begin();
    pass.list.erase(pos);
    // Steps back so that the entry sliding into the gap is not skipped: in [A, B, C] with B
    // running, erasing B sets the cursor to 0 and the increment reaches C at 1.
    if (pass.running && at <= pass.cursor) --pass.cursor;
}

// Brings the step lists in line with the component's flags. It acts only when the wanted state
// differs from listed_, so it can be called after any change and more than once.
void World::refreshSteps(Component& c) {
    bool want = c.merged_ && c.hooks_ != 0 && c.started_ && runnable(c);
    if (want == c.listed_) return;
    c.listed_ = want;
    const Component::StepCalls calls = want ? c.stepCalls() : Component::StepCalls{};
    auto apply = [&](uint32_t hook, StepPass& pass, Component::StepCall call) {
        if (!(c.hooks_ & hook)) return;
        if (want)
            insertStep(pass, c, call);
        else
            eraseStep(pass, c);
    };
    apply(Component::kPhysicsHook, physicsSteps_, calls.physics);
    apply(Component::kFrameHook, frameSteps_, calls.frame);
    apply(Component::kLateHook, lateSteps_, calls.late);
}

// Fixes order_ and hooks_ before a component can enter a step list; refreshSteps refuses
// components that are not merged_. What is attached later in the frame waits for the next merge.
void World::mergePending() {
    if (pending_.empty()) return;
    std::vector<Component*> batch;
    batch.swap(pending_);
    eraseIf(batch, [](Component* c) { return c->removed_; });
    for (Component* c : batch) {
        c->order_ = c->executionOrder();
        c->merged_ = true;
        c->hooks_ = c->hasSteps() ? c->stepHooks() : 0;
        if (!c->hasSteps()) c->started_ = true;  // nothing to start; kept out of the step lists
    }
    auto less = stepLess;
    std::stable_sort(batch.begin(), batch.end(), less);
    for (Component* c : batch)
        if (c->engineFlags_ & Component::kAnimates) animated_.push_back(c);
    std::stable_sort(animated_.begin(), animated_.end(), less);
    eraseIf(batch, [](Component* c) { return !c->hasSteps(); });
    // The step lists take each component once it has started (see refreshSteps).
    toStart_.insert(toStart_.end(), batch.begin(), batch.end());
}

void World::runStarts() {
    size_t count = toStart_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = toStart_[i];
        if (c->removed_ || c->started_) continue;
        // Stays in toStart_ and is tried again each frame until it is runnable.
        if (!runnable(*c)) continue;
        // Set before the call, so a refreshSteps triggered from onStart can already list the
        // component.
        c->started_ = true;
        c->onStart();
        refreshSteps(*c);
    }
    eraseIf(toStart_, [](Component* c) { return c->removed_ || c->started_; });
}

void World::resumeRoutines(Routine::Wait kind) {
    // The count is fixed first, so owners registered by a resumed routine wait for the next round.
    size_t count = routineOwners_.size();
    for (size_t i = 0; i < count; ++i) {
        Component* c = routineOwners_[i];
        // enabled_ is not asked: a disabled component keeps its routines going, whereas switching
        // its object off stops them in activeChanged.
        if (c->removed_ || c->routines_.empty() || !c->object_->activeInHierarchy_) continue;
        c->resumeRoutines(kind);
    }
    eraseIf(routineOwners_, [](Component* c) {
        bool drop = c->removed_ || c->routines_.empty();
        if (drop) c->inRoutineOwners_ = false;
        return drop;
    });
}

void World::routineOwnerAdded(Component& c) {
    if (c.inRoutineOwners_) return;
    c.inRoutineOwners_ = true;
    routineOwners_.push_back(&c);
}

// ---------------------------------------------------------------------------------------------------
// Component life cycle

void World::componentAttached(Component& c) {
    pending_.push_back(&c);
    // During a build onCreate waits for endBuild, so it finds the whole tree or scene in place.
    if (buildDepth_ > 0) {
        c.buildQueued_ = true;
        buildQueue_.push_back(&c);
    } else {
        runCreate(c);
    }
}

void World::endBuild() {
    if (--buildDepth_ > 0) return;
    std::vector<Component*> queue;
    queue.swap(buildQueue_);
    // All flags go down before the first onCreate, because runCreate refuses queued components and
    // one onCreate may activate the object of another. That one is then created early, and its own
    // turn finds created_ set.
    for (Component* c : queue)
        c->buildQueued_ = false;
    for (Component* c : queue)
        if (!c->removed_) runCreate(*c);
}

// Components of an inactive object stay uncreated until activeChanged calls this again. onCreate
// does not need enabled_, but onSwitchOn does; runnable is read after onCreate because that call
// may have disabled or removed the component.
void World::runCreate(Component& c) {
    if (c.removed_ || c.buildQueued_ || !c.object_->activeInHierarchy_) return;
    if (!c.created_) {
        c.created_ = true;
        c.onCreate();
    }
    if (runnable(c)) switchOn(c);
    refreshSteps(c);
}

void World::switchOn(Component& c) {
    if (c.switchedOn_) return;
    // Flipped before the callback, so calls made from inside it cannot switch on twice, and on and
    // off stay paired.
    c.switchedOn_ = true;
    c.onSwitchOn();
}

void World::switchOff(Component& c) {
    if (!c.switchedOn_) return;
    c.switchedOn_ = false;
    c.onSwitchOff();
}

void World::componentEnabledChanged(Component& c) {
    // On disabling, this takes the component out of the step lists before onSwitchOff; the call at
    // the end picks up whatever the callbacks changed.
    refreshSteps(c);
    if (c.enabled_) {
        if (runnable(c)) switchOn(c);
    } else {
        switchOff(c);
    }
    refreshSteps(c);
}

void World::activeChanged(SceneObject& o, bool nowActive) {
    auto& comps = o.components_;
    for (size_t i = 0; i < comps.size(); ++i) {
        Component& c = *comps[i];
        if (nowActive) {
            runCreate(c);
        } else {
            refreshSteps(c);
            switchOff(c);
            c.stopAllRoutines();
        }
        refreshSteps(c);
        if (!o.activeInHierarchy_ && nowActive) break;  // a step switched the object off again
    }
    if (o.physicsUsers_ > 0) physics_->markChanged(o);
}

// Expects the new name in o.name_ already. Each name list is kept in id order, so find prefers the
// lowest id: giving object 5 a name held by 3 and 9 makes the list 3, 5, 9.
void World::objectRenamed(SceneObject& o, const std::string& oldName) {
    auto it = byName_.find(oldName);
    if (it != byName_.end()) {
        eraseIf(it->second, [&](SceneObject* p) { return p == &o; });
        if (it->second.empty()) byName_.erase(it);
    }
    auto& list = byName_[o.name_];
    auto pos = std::lower_bound(list.begin(), list.end(), &o,
                                [](const SceneObject* a, const SceneObject* b) { return a->id_ < b->id_; });
    list.insert(pos, &o);
}

void World::poseChanged(SceneObject& o) {
    if (o.physicsUsers_ > 0 && !o.isTemplate_) physics_->markChanged(o);
}

// ---------------------------------------------------------------------------------------------------
// Objects

SceneObject& World::createObject(std::string name, Transform* parent) {
    // setParent refuses to mix templates and live objects, so a part made under a template becomes
    // a template too and gets no byName_ entry.
    if (parent && parent->object().isTemplate_) {
        SceneObject& part = createTemplate(std::move(name));
        part.transform_.setParent(parent, false);
        return part;
    }
    auto owned = std::make_unique<SceneObject>(*this, std::move(name), false);
    SceneObject& o = *owned;
    objects_.push_back(std::move(owned));
    byName_[o.name_].push_back(&o);
    if (parent) o.transform_.setParent(parent, false);
    return o;
}

SceneObject& World::createTemplate(std::string name) {
    auto owned = std::make_unique<SceneObject>(*this, std::move(name), true);
    SceneObject& o = *owned;
    templates_.push_back(std::move(owned));
    return o;
}

SceneObject* World::findTemplate(std::string_view name) const {
    for (const auto& t : templates_)
        if (t->name_ == name && !t->transform_.parent()) return t.get();
    return nullptr;
}

SceneObject* World::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return nullptr;
    for (SceneObject* o : it->second)
        if (o->activeInHierarchy_) return o;
    return nullptr;
}

std::vector<SceneObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag_ == tag) out.push_back(o.get());
    return out;
}

SceneObject* World::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_)
        if (o->activeInHierarchy_ && o->tag_ == tag) return o.get();
    return nullptr;
}

// Visits the same objects and components as copyTree before any copy exists, so ctx knows every
// part of the tree when the first component is cloned.
void World::reserveLives(const SceneObject& original, CloneContext& ctx) {
    ctx.reserve(original.life());
    for (const auto& c : original.components_)
        if (!c->removed_) ctx.reserve(c->life());
    for (const Transform* child : original.transform_.children())
        reserveLives(child->object(), ctx);
}

SceneObject& World::copyTree(const SceneObject& original, Transform* parent, CloneContext& ctx,
                             std::vector<Component*>& created) {
    auto owned = std::make_unique<SceneObject>(*this, original.name_, false, ctx.reserve(original.life()));
    SceneObject& o = *owned;
    objects_.push_back(std::move(owned));
    byName_[o.name_].push_back(&o);
    o.tag_ = original.tag_;
    o.layer_ = original.layer_;
    o.activeSelf_ = original.activeSelf_;
    o.survivesAncestorRemoval_ = original.survivesAncestorRemoval_;
    o.survivesSceneLoad_ = original.survivesSceneLoad_;
    // Written straight to the fields: a new transform starts dirty, so there is no cached pose to
    // invalidate.
    o.transform_.localPosition_ = original.transform_.localPosition_;
    o.transform_.localRotation_ = original.transform_.localRotation_;
    o.transform_.localScale_ = original.transform_.localScale_;
    if (parent) o.transform_.setParent(parent, false);
    o.activeInHierarchy_ = o.activeSelf_ && (!parent || parent->object().activeInHierarchy_);
    for (const auto& c : original.components_) {
        if (c->removed_) continue;
        std::unique_ptr<Component> copy = c->clone();
        created.push_back(copy.get());
        o.attach(std::move(copy));
    }
    for (const Transform* child : original.transform_.children())
        copyTree(child->object(), &o.transform_, ctx, created);
    return o;
}

SceneObject& World::spawn(const SceneObject& original, Transform* parent) {
    // Holds back every onCreate until the copy has its final pose and parent.
    BuildScope scope(*this);
    SceneObject* copy = nullptr;
    {
        CloneContext ctx;
        reserveLives(original, ctx);
        std::vector<Component*> created;
        copy = &copyTree(original, nullptr, ctx, created);
    }
    // A live original keeps its world pose in the copy; a template's local pose is placed under the parent.
    if (!original.isTemplate_ && original.transform_.parent()) {
        // The copy is still a root, so its local pose is its world pose. An original at local
        // (2,0,0) under an unrotated, unscaled parent at (3,0,0) gives (5,0,0), which setParent
        // below then keeps.
        copy->transform_.setLocalPosition(original.transform_.position());
        copy->transform_.setLocalRotation(original.transform_.rotation());
        copy->transform_.setLocalScale(original.transform_.lossyScale());
    }
    if (parent && !parent->object().isTemplate_) copy->transform_.setParent(parent, !original.isTemplate_);
    return *copy;
}

SceneObject& World::spawn(const SceneObject& original, Vector3 position, Quaternion rotation,
                          Transform* parent) {
    // Keeps the build open after the inner spawn returns, so onCreate sees this position and not
    // the original's.
    BuildScope scope(*this);
    SceneObject& copy = spawn(original, parent);
    copy.transform_.setPositionAndRotation(position, rotation);
    return copy;
}

// Until the end of the frame the object stays active and keeps stepping; a second request does
// nothing.
void World::remove(SceneObject& object) {
    if (object.isTemplate_ || object.removalPending_) return;
    object.removalPending_ = true;
    removals_.push_back(&object);
}

// Unlike an object, a component stops at once: it is switched off and leaves the step lists here,
// while onRemove and the freeing wait for processRemovals.
void World::remove(Component& component) {
    if (component.removed_ || !component.object_ || component.object_->isTemplate_) return;
    componentRemovals_.push_back(&component);
    switchOff(component);
    component.removed_ = true;
    refreshSteps(component);
    component.stopAllRoutines();
}

void World::endOfFrame() {
    processRemovals();
    if (scenePending_) {
        // Cleared before loading, so a loadScene made by the builder stays requested until the
        // next frame ends.
        scenePending_ = false;
        std::string name;
        name.swap(pendingScene_);
        doSceneLoad(name);
    }
}

void World::processRemovals() {
    // Callbacks below may ask for further removals, so rounds go on until both queues are empty.
    while (!removals_.empty() || !componentRemovals_.empty()) {
        std::vector<Component*> comps;
        comps.swap(componentRemovals_);
        for (Component* c : comps)
            c->onRemove();

        std::vector<SceneObject*> roots;
        roots.swap(removals_);
        std::vector<SceneObject*> doomed;
        // Collect every subtree; children that survive their ancestors move to the root first.
        std::vector<SceneObject*> stack(roots.begin(), roots.end());
        while (!stack.empty()) {
            SceneObject* o = stack.back();
            stack.pop_back();
            if (std::find(doomed.begin(), doomed.end(), o) != doomed.end()) continue;
            o->removalPending_ = true;
            doomed.push_back(o);
            // A copy, since setParent edits the child list.
            std::vector<Transform*> kids = o->transform_.children();
            for (Transform* k : kids) {
                SceneObject& child = k->object();
                if (child.survivesAncestorRemoval_ && !child.removalPending_)
                    child.transform_.setParent(nullptr, true);
                else
                    stack.push_back(&child);
            }
        }
        // All doomed components are switched off before the doomed objects' onRemove calls begin,
        // and nothing expires until those are done, so an onRemove can still reach the other
        // doomed objects.
        for (SceneObject* o : doomed)
            for (auto& c : o->components_) {
                switchOff(*c);
                c->stopAllRoutines();
            }
        for (SceneObject* o : doomed)
            for (auto& c : o->components_)
                if (!c->removed_) {
                    c->removed_ = true;
                    refreshSteps(*c);
                    c->onRemove();
                }
        for (Component* c : comps)
            c->expire();
        for (SceneObject* o : doomed) {
            for (auto& c : o->components_)
                c->expire();
            o->expireObject();
        }
        destroyObjectsAndComponents(doomed, comps);
    }
}

void World::destroyObjectsAndComponents(std::vector<SceneObject*>& doomed, std::vector<Component*>& comps) {
    auto gone = [](Component* c) { return c->removed_; };
    // The work lists hold plain pointers and removed_ is read through them, so they are purged
    // before anything is freed.
    for (StepPass* pass : {&physicsSteps_, &frameSteps_, &lateSteps_})
        eraseIf(pass->list, [](const StepEntry& e) { return e.component->removed_; });
    eraseIf(pending_, gone);
    eraseIf(toStart_, gone);
    eraseIf(animated_, gone);
    eraseIf(buildQueue_, gone);
    eraseIf(routineOwners_, gone);
    for (Component* c : comps) {
        SceneObject* o = c->object_;
        if (!o || o->removalPending_) continue;  // goes with its object below
        eraseIf(o->components_, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
    }
    for (SceneObject* o : doomed) {
        auto it = byName_.find(o->name_);
        if (it != byName_.end()) {
            eraseIf(it->second, [o](SceneObject* p) { return p == o; });
            if (it->second.empty()) byName_.erase(it);
        }
        o->transform_.detachFromParent();
        for (Transform* k : o->transform_.children_)
            k->parent_ = nullptr;
        o->transform_.children_.clear();
    }
    eraseIf(objects_, [](const std::unique_ptr<SceneObject>& o) {
        // A pending object whose life has not expired was requested during this round and waits
        // for the next.
        return o->removalPending_ && o->life()->ptr == nullptr;
    });
}

// ---------------------------------------------------------------------------------------------------
// Scenes

void World::registerScene(std::string name, SceneBuilder builder) {
    scenes_[std::move(name)] = std::move(builder);
}

bool World::hasScene(std::string_view name) const {
    return scenes_.find(name) != scenes_.end();
}

// The last request wins. The name is checked only when the frame ends; an unknown one is logged
// and the current scene stays.
void World::loadScene(std::string name) {
    pendingScene_ = std::move(name);
    scenePending_ = true;
}

bool World::loadSceneNow(const std::string& name) {
    // Inside a frame the passes may still be walking component lists, so objects cannot be torn
    // down here.
    if (inFrame_ || !hasScene(name)) {
        if (!hasScene(name)) log_.line("scene \"" + name + "\" is not registered");
        return false;
    }
    doSceneLoad(name);
    return true;
}

void World::doSceneLoad(const std::string& name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end()) {
        log_.line("scene \"" + name + "\" is not registered");
        return;
    }
    store_->flush();
    // remove only queues, so objects_ does not change under this loop. A child goes with its root
    // unless it survives ancestor removal; it then becomes a root and stays on into the new scene.
    for (const auto& o : objects_)
        if (!o->transform_.parent() && !o->survivesSceneLoad_) remove(*o);
    processRemovals();
    // Changed after the removals, so onRemove callbacks still run under the old scene name.
    sceneName_ = name;
    ++sceneLoads_;
    SceneBuilder builder = it->second;  // a builder may register scenes itself
    BuildScope scope(*this);
    builder(*this);
}

}  // namespace ch
