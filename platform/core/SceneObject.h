#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace ch {

class Component;
class World;
// Defined with `Component`.
template <class T>
bool componentIs(const Component& c);
template <class T>
T* componentAs(Component& c);

/// The tag of an object that nobody tagged.
inline constexpr const char* kUntaggedTag = "Untagged";

/// An object of the scene (or a template outside it): name, tag, layer, active flag, transform and
/// components. Owned by its world; other code holds it through `Ref<SceneObject>`.
class SceneObject final : public Object {
  public:
    SceneObject(World& world, std::string name, bool isTemplate, std::shared_ptr<ObjectLife> life = nullptr);
    ~SceneObject() override;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;

    World& world() const { return world_; }
    uint64_t id() const { return id_; }

    const std::string& name() const { return name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    /// Layer 0..31; other values are refused.
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    /// Switches the object's own active flag; components below get switch-on / switch-off at once.
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    bool isTemplate() const { return isTemplate_; }
    /// Removal requested; the object goes at the end of the frame.
    bool removalPending() const { return removalPending_; }
    /// When an ancestor is removed this object is moved to the scene root (keeping its world pose)
    /// instead of going with it.
    bool survivesAncestorRemoval() const { return survivesAncestorRemoval_; }
    void setSurvivesAncestorRemoval(bool on) { survivesAncestorRemoval_ = on; }
    /// Kept when a scene loads (only counts for root objects).
    bool survivesSceneLoad() const { return survivesSceneLoad_; }
    void setSurvivesSceneLoad(bool on) { survivesSceneLoad_ = on; }

    // Components.
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    /// Adds a component configured before its creation step runs (as the scene editor's values are).
    template <class T, class Setup>
    T& addComponentWith(Setup&& setup) {
        auto owned = std::make_unique<T>();
        setup(*owned);
        T& ref = *owned;
        attach(std::move(owned));
        return ref;
    }
    /// Removal at the end of the frame.
    void removeComponent(Component& component);
    /// The contact callbacks any of its components has had (`Component::ContactHook` bits); it never
    /// shrinks, so it may name a receiver that has since gone.
    uint32_t contactHooks() const { return contactHooks_; }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (componentIs<T>(*c) && !componentGone(*c)) return componentAs<T>(*c);
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (componentIs<T>(*c) && !componentGone(*c)) out.push_back(componentAs<T>(*c));
        return out;
    }
    /// Self first, then descendants depth first; inactive descendants only when asked.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->object().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    /// Self first, then ancestors.
    template <class T>
    T* getComponentInParent() const {
        for (const Transform* t = &transform_; t; t = t->parent())
            if (T* c = t->object().getComponent<T>()) return c;
        return nullptr;
    }
    /// Component by its class name (each class registers its own).
    Component* getComponentByName(std::string_view className) const;

    /// Engine use: colliders and bodies count themselves here so that only their objects report moves
    /// to the physics.
    void addPhysicsUser(int delta) { physicsUsers_ += delta; }
    int physicsUsers() const { return physicsUsers_; }

  private:
    friend class World;
    friend class Transform;
    friend class PhysicsWorld;
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
        for (T* t : getComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_.children())
            child->object().collectInChildren<T>(out, includeInactive);
    }
    static bool componentGone(const Component& c);
    void attach(std::unique_ptr<Component> component);
    void refreshActiveInHierarchy();
    void expireObject() { expire(); }

    World& world_;
    uint64_t id_ = 0;
    std::string name_;
    std::string tag_ = kUntaggedTag;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool isTemplate_ = false;
    bool removalPending_ = false;
    bool survivesAncestorRemoval_ = false;
    bool survivesSceneLoad_ = false;
    int physicsUsers_ = 0;  // colliders and bodies on this object
    int physicsSlot_ = -1;  // the physics world's entry for this object, or -1
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    uint32_t contactHooks_ = 0;
};

}  // namespace ch
