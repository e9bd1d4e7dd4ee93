#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/SceneObject.h"
#include "platform/input/TouchInput.h"

namespace ch {

class KeyValueStore;
class PhysicsWorld;
class AdService;
class Presentation;
class DebugDraw;

/// Builds the objects of one scene into the world.
using SceneBuilder = std::function<void(World&)>;

/// Everything of one running game: objects, physics, time, input, the save, ads, random numbers and
/// the log. There are no globals; tests make as many worlds as they like.
///
/// `frame(dt)` runs one rendered frame in a fixed order:
///  1. input, 2. start steps, 3. fixed physics steps of 0.02 s (component physics steps, simulation,
///  contact callbacks, routines waiting for the step), 4. frame steps, 5. routines, 6. animation,
///  7. late steps, 8. deferred removals and at most one scene load.
class World {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxDeltaTime = 0.333f;

    explicit World(uint64_t seed = 1);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void frame(float dt);

    // Time.
    /// Scaled frame time; inside a physics step the fixed step.
    float deltaTime() const { return inPhysicsStep_ ? kFixedDeltaTime : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedDeltaTime; }
    float timeScale() const { return timeScale_; }
    void setTimeScale(float scale);
    /// Scaled seconds since the world began (the physics clock inside a physics step).
    double time() const { return inPhysicsStep_ ? fixedTime_ : time_; }
    double unscaledTime() const { return unscaledTime_; }
    uint64_t frameCount() const { return frameCount_; }
    uint64_t physicsStepCount() const { return physicsStepCount_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

    // Objects.
    /// New empty object in the scene (active), optionally under a parent (local pose identity). Under a
    /// template it is a part of that template instead: outside the scene, copied with it by `spawn`.
    SceneObject& createObject(std::string name, Transform* parent = nullptr);
    /// New template object: outside the scene, never stepped, not found by look-ups.
    SceneObject& createTemplate(std::string name);
    SceneObject* findTemplate(std::string_view name) const;
    /// Copies an object (template or live) with its children and components; references inside the
    /// original point inside the copy. The copy's creation and switch-on run now, its start next frame.
    SceneObject& spawn(const SceneObject& original, Transform* parent = nullptr);
    SceneObject& spawn(const SceneObject& original, Vector3 position, Quaternion rotation,
                       Transform* parent = nullptr);
    /// Removes at the end of the frame, with its children.
    void remove(SceneObject& object);
    void remove(Component& component);

    /// First active object of that name (creation order).
    SceneObject* find(std::string_view name) const;
    std::vector<SceneObject*> findAllWithTag(std::string_view tag) const;
    SceneObject* findWithTag(std::string_view tag) const;
    template <class T>
    T* findComponent() const {
        for (const auto& o : objects_)
            if (o->activeInHierarchy() && !o->removalPending())
                if (T* t = o->getComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findComponents() const {
        std::vector<T*> out;
        for (const auto& o : objects_)
            if (o->activeInHierarchy() && !o->removalPending())
                for (T* t : o->getComponents<T>())
                    out.push_back(t);
        return out;
    }
    const std::vector<std::unique_ptr<SceneObject>>& objects() const { return objects_; }
    size_t objectCount() const { return objects_.size(); }

    /// While a build scope is open, creation and switch-on steps wait until it closes, so that a whole
    /// scene (or spawned tree) is in place, with its field values set, before any of it runs.
    class BuildScope {
      public:
        explicit BuildScope(World& w) : world_(w) { ++world_.buildDepth_; }
        ~BuildScope() { world_.endBuild(); }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        World& world_;
    };

    // Scenes.
    void registerScene(std::string name, SceneBuilder builder);
    bool hasScene(std::string_view name) const;
    /// Loads at the end of the frame; a later request in the same frame replaces an earlier one.
    void loadScene(std::string name);
    /// Loads now (used to start a run, never from inside a frame).
    bool loadSceneNow(const std::string& name);
    const std::string& sceneName() const { return sceneName_; }
    uint64_t sceneLoadCount() const { return sceneLoads_; }

    // Services.
    Log& log() { return log_; }
    Random& random() { return random_; }
    TouchInput& input() { return input_; }
    void setInputSource(std::shared_ptr<InputSource> source) { inputSource_ = std::move(source); }
    KeyValueStore& store() { return *store_; }
    void setStore(std::unique_ptr<KeyValueStore> store);
    PhysicsWorld& physics() { return *physics_; }
    AdService* ads() { return ads_.get(); }
    /// World-wide presentation state: render settings, quality level, screen size, links.
    Presentation& presentation() { return *presentation_; }
    /// The debug-draw channel (closed, and free, until the viewer listens).
    DebugDraw& debugDraw() { return *debugDraw_; }
    void setAdService(std::unique_ptr<AdService> ads);

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    /// Counts transform writes refused because they were not finite (should stay 0).
    uint64_t refusedPoseWrites() const { return refusedPoseWrites_; }

  private:
    friend class SceneObject;
    friend class Component;
    friend class Transform;
    friend double detail::worldTime(const World&);

    uint64_t nextId() { return ++idCounter_; }
    void endBuild();
    // Component life cycle.
    void componentAttached(Component& c);
    void runCreate(Component& c);
    void switchOn(Component& c);
    void switchOff(Component& c);
    void activeChanged(SceneObject& root, bool nowActive);
    void componentEnabledChanged(Component& c);
    void routineOwnerAdded(Component& c);
    void objectRenamed(SceneObject& o, const std::string& oldName);
    void poseChanged(SceneObject& o);
    void poseWriteRefused() { ++refusedPoseWrites_; }
    // Frame steps.
    void mergePending();
    void runStarts();
    void runPhysicsStep();
    void resumeRoutines(Routine::Wait kind);
    void endOfFrame();
    void processRemovals();
    void destroyObjectsAndComponents(std::vector<SceneObject*>& doomed, std::vector<Component*>& comps);
    SceneObject& copyTree(const SceneObject& original, Transform* parent, CloneContext& ctx,
                          std::vector<Component*>& created);
    void reserveLives(const SceneObject& original, CloneContext& ctx);
    void doSceneLoad(const std::string& name);

    bool runnable(const Component& c) const;

    /// The components of one step that have it and can run now, in step order. `cursor` is the
    /// index being called while the pass runs: a component switched on behind it waits for the next
    /// pass, one switched on ahead of it runs in this one, as a switched-off one ahead is skipped.
    struct StepEntry {
        Component* component;
        Component::StepCall call;  // the class's own step of this pass
    };
    struct StepPass {
        std::vector<StepEntry> list;
        std::ptrdiff_t cursor = 0;
        bool running = false;
    };
    static void runPass(StepPass& pass);
    /// Brings the component's place in the step lists up to date with its state; called after every
    /// change of its enabled, created, started or removed flag or of its object's active state.
    void refreshSteps(Component& c);
    static bool stepLess(const Component* a, const Component* b);
    static bool entryBefore(const StepEntry& e, const Component* c);
    static void insertStep(StepPass& pass, Component& c, Component::StepCall call);
    static void eraseStep(StepPass& pass, Component& c);

    Log log_;
    Random random_;
    TouchInput input_;
    InputFrame inputFrame_;
    std::shared_ptr<InputSource> inputSource_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<AdService> ads_;
    std::unique_ptr<Presentation> presentation_;
    std::unique_ptr<DebugDraw> debugDraw_;

    uint64_t idCounter_ = 0;
    std::vector<std::unique_ptr<SceneObject>> objects_;
    std::vector<std::unique_ptr<SceneObject>> templates_;
    std::unordered_map<std::string, std::vector<SceneObject*>> byName_;
    StepPass physicsSteps_, frameSteps_, lateSteps_;
    std::vector<Component*> pending_;  // attached since the last merge
    std::vector<Component*> toStart_;
    std::vector<Component*> animated_;
    std::vector<Component*> routineOwners_;
    std::vector<Component*> buildQueue_;
    int buildDepth_ = 0;
    std::vector<SceneObject*> removals_;
    std::vector<Component*> componentRemovals_;

    std::map<std::string, SceneBuilder, std::less<>> scenes_;
    std::string sceneName_;
    std::string pendingScene_;
    bool scenePending_ = false;
    uint64_t sceneLoads_ = 0;

    float timeScale_ = 1.0f;
    float deltaTime_ = 0.0f;
    float unscaledDeltaTime_ = 0.0f;
    double time_ = 0.0;
    double fixedTime_ = 0.0;
    double unscaledTime_ = 0.0;
    double physicsAccumulator_ = 0.0;
    uint64_t frameCount_ = 0;
    uint64_t physicsStepCount_ = 0;
    bool inPhysicsStep_ = false;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    uint64_t refusedPoseWrites_ = 0;
};

}  // namespace ch
