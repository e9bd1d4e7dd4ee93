/*
 * Holds a scene object's components, name, layer and active state, and tells the world or the
 * physics when one of them changes. Templates go through the same methods but send no such
 * notices. Activity is cached per object and pushed down the tree, each child combining its own
 * flag with its parent's cached result.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Component.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsWorld.h"

namespace ch {

SceneObject::SceneObject(World& world, std::string name, bool isTemplate, std::shared_ptr<ObjectLife> life)
    : Object(std::move(life)),
      world_(world),
      id_(world.nextId()),
      name_(std::move(name)),
      activeInHierarchy_(!isTemplate),
      isTemplate_(isTemplate),
      transform_(*this) {}

SceneObject::~SceneObject() {
    // Components go first: their destructors may still read the object.
    components_.clear();
}

void SceneObject::setName(std::string name) {
    if (name == name_) return;
    std::string old = std::move(name_);
    name_ = std::move(name);
    if (!isTemplate_) world_.objectRenamed(*this, old);
}

void SceneObject::setLayer(int layer) {
    // Layers run from 0 to 31; a value outside is ignored, not clamped, so 32 leaves the old
    // layer.
    if (layer < 0 || layer > 31 || layer == layer_) return;
    layer_ = layer;
    if (!isTemplate_ && physicsUsers_ > 0) world_.physics().markChanged(*this);
}

void SceneObject::setActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    refreshActiveInHierarchy();
}

void SceneObject::refreshActiveInHierarchy() {
    // A template keeps the inactive state it was built with.
    if (isTemplate_) return;
    const Transform* p = transform_.parent();
    bool now = activeSelf_ && (!p || p->object().activeInHierarchy_);
    // An unchanged result also ends the walk: below a child that is itself switched off, nothing
    // can change.
    if (now == activeInHierarchy_) return;
    // Stored before the world is told and the children are visited, as both may read it.
    activeInHierarchy_ = now;
    world_.activeChanged(*this, now);
    // Steps run above may re-parent children; walk a snapshot.
    std::vector<Transform*> kids = transform_.children();
    for (Transform* c : kids)
        if (c->parent() == &transform_) c->object().refreshActiveInHierarchy();
}

void SceneObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // The owner and id are set first, so the world receives a component that can already reach its
    // object.
    c.object_ = this;
    c.id_ = world_.nextId();
    contactHooks_ |= c.contactHooks();
    components_.push_back(std::move(component));
    if (!isTemplate_) world_.componentAttached(c);
}

void SceneObject::removeComponent(Component& component) {
    if (&component.object() != this) return;
    world_.remove(component);
}

bool SceneObject::componentGone(const Component& c) {
    return c.removed();
}

Component* SceneObject::getComponentByName(std::string_view className) const {
    for (const auto& c : components_)
        if (!c->removed() && className == c->className()) return c.get();
    return nullptr;
}

}  // namespace ch
